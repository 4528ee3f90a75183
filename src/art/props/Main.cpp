// Furniture and garden props with their thumbnails, and the plot on which the menu shows a house.

#include "art/base/Finishing.h"
#include "art/base/Generator.h"
#include "art/base/ModelBuilder.h"
#include "art/base/Painter.h"
#include "art/base/Photograph.h"
#include "art/props/Props.h"

namespace ct::art {
namespace {

void WriteProps(const Generator& generator, const std::string& folder, std::vector<Prop> props) {
    for (Prop& prop : props) {
        const Shape blockers = Slab({0, -0.11f, 0}, {12, 0.1f, 12}, kWhite) += prop.shape;
        Shape glowing = prop.shape.Take([](const Face& face) { return face.material == "Glow"; });
        BakeOcclusion(prop.shape, blockers, 0.35f, 0.3f);
        // Indoors the light comes evenly from all sides, and only this tells one face from the next.
        prop.shape.EachCorner([](Corner& it) {
            it.color = it.color.ToColor().Shaded(0.92f + 0.08f * it.normal.y + 0.05f * it.normal.z);
        });
        prop.shape += glowing;

        ModelBuilder builder;
        builder.Define({"Glow", "Unlit"});
        builder.Add(prop.name, prop.shape);
        builder.model.extras.Set("snapLength", prop.snapLength);
        generator.Write(folder + prop.name, builder.model);
        generator.Write(folder + prop.name, Photograph(prop.shape, {.size = {192, 192}}));
    }
}

/// A rounded patch that fades out within its outer fifth.
ImageData Shadow() {
    return Painter(64, 64, kWhite.WithAlpha(0))
        .Shade([](Vec2 uv) {
            return kWhite.WithAlpha(SmoothStep(1, 0, Length(glm::max(glm::abs(uv - 0.5f) - 0.3f, 0.f)) / 0.19f));
        })
        .image;
}

/// A mown lawn as large as the garden, beside a street at +z, in open country.
ModelData Site() {
    const auto patch = [](Vec2 from, Vec2 to, float y, uint32_t color) {
        Shape shape;
        return shape
            .AddPolygon(
                std::array<Vec3, 4>{{{from.x, y, from.y}, {from.x, y, to.y}, {to.x, y, to.y}, {to.x, y, from.y}}})
            .Paint(Color::Hex(color));
    };
    Shape site = patch({9, -6}, {14.6f, 17}, 0, 0x7d7a76);
    for (int stripe = 0; stripe < 16; ++stripe) {
        const float z = 2.f * static_cast<float>(stripe) - 16;
        site += patch({-14, z}, {8.5f, z + 2}, 0, stripe % 2 ? 0x74a24e : 0x6c9a47);
    }
    for (const float z : {17.f, 29.f}) site += Slab({0, -0.2f, z + 1.5f}, {300, 0.2f, 3}, Color::Hex(0xcdc8be));
    for (float x = -150; x < 150; x += 9) site += patch({x, 24.4f}, {x + 4, 24.6f}, -0.02f, 0xf6f4ea);
    site += patch({-150, 20}, {150, 29}, -0.04f, 0x64676e) += patch(Vec2{-150}, Vec2{150}, -0.08f, 0x5a8840);
    ModelBuilder builder;
    builder.Add("Site", site);
    return builder.model;
}

}  // namespace
}  // namespace ct::art

int main(int argc, char** argv) {
    using namespace ct::art;
    return Generator::Main(argc, argv, [](const Generator& generator) {
        WriteProps(generator, "Props/Furniture/", Furniture());
        WriteProps(generator, "Props/Garden/", GardenProps());
        generator.Write("Props/Shadow", Shadow());
        generator.Write("Props/Site", Site());
    });
}
