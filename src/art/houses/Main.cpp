// The four houses with their materials and pictures, the shop and the gym.

#include "art/base/Photograph.h"
#include "art/houses/Houses.h"
#include "platform/core/Fields.h"
#include "platform/core/Format.h"

namespace ct::art {
namespace {

using Roof = HousePlan::Roof;

/// By house id. House n wears finish n of each list until its owner chooses another.
std::vector<HousePlan> Plans() {
    // Rooms are centred on the origin and share their edges exactly: a house 8.5 m wide spans x
    // -4.25 to 4.25, and its rooms meet at x = 1. Doorways repeat such a shared coordinate to the
    // digit, since the interior looks them up by equality. The stairs of the last house end at x =
    // 1.92, which is the face of the wall at x = 2, and lie within one room on each floor.
    return {{.size = {8.5f, 7},
             .floors = 1,
             .rooms = {{0, {-4.25f, -3.5f}, {1, 3.5f}}, {0, {1, -3.5f}, {4.25f, 3.5f}}},
             .doorways = {{0, {1, 1}}},
             .doorX = -0.6f,
             .roof = Roof::GableToFront,
             .roofHeight = 2.5f,
             .porchWidth = 3.4f,
             .door = Color::Hex(0x3f7050)},
            {.size = {11, 8.5f},
             .floors = 1,
             .rooms = {{0, {-5.5f, -4.25f}, {1, 4.25f}}, {0, {1, 0}, {5.5f, 4.25f}}, {0, {1, -4.25f}, {5.5f, 0}}},
             .doorways = {{0, {1, 2}}, {0, {1, -1.5f}}},
             .doorX = -0.7f,
             .roof = Roof::Gable,
             .roofHeight = 3.4f,
             .porchWidth = 3,
             .door = Color::Hex(0x2f6fa5)},
            {.size = {15, 10},
             .floors = 1,
             .rooms = {{0, {-7.5f, -5}, {0, 5}},
                       {0, {0, 0}, {7.5f, 5}},
                       {0, {0, -5}, {4.5f, 0}},
                       {0, {4.5f, -5}, {7.5f, 0}}},
             .doorways = {{0, {0, 2.5f}}, {0, {0, -1.5f}}, {0, {6, 0}}},
             .doorX = -1.9f,
             .roof = Roof::Hipped,
             .roofHeight = 2.4f,
             .porchWidth = 3.6f,
             .door = Color::Hex(0x3a4350)},
            {.size = {15, 11},
             .floors = 2,
             .rooms = {{0, {-7.5f, -5.5f}, {-2, 5.5f}},
                       {0, {-2, -5.5f}, {2, 5.5f}},
                       {0, {2, -5.5f}, {7.5f, 5.5f}},
                       {1, {-7.5f, -5.5f}, {-2, 5.5f}},
                       {1, {-2, -5.5f}, {2, 5.5f}},
                       {1, {2, 0}, {7.5f, 5.5f}},
                       {1, {2, -5.5f}, {7.5f, 0}}},
             .doorways = {{0, {-2, 3}}, {0, {2, 3.6f}}, {1, {-2, 0}}, {1, {2, 3.6f}}, {1, {2, -4.5f}}},
             .doorX = 0,
             .roof = Roof::Hipped,
             .roofHeight = 2.8f,
             .porchWidth = 4.8f,
             .door = Color::Hex(0x9c3a34),
             .stairs = HousePlan::Room{0, {0.55f, -3.5f}, {1.92f, 1.5f}}}};
}

// Photographs the exterior in the finishes the house starts with. It builds its own copy of the
// shape, so what it removes or adds here doesn't reach the written model.
ImageData Portrait(const HousePlan& plan, const ImageData& walls, const ImageData& roof) {
    Shape house = HouseExterior(plan);
    // Called for its effect alone: faces more than 3 m in front of the house are taken out and
    // dropped.
    house.Take([&](const Face& face) { return face.Middle().z > plan.size.y / 2 + 3; });
    house += Slab({0, -1.1f, 0.8f}, {plan.size.x + 2.5f, 1.1f, plan.size.y + 4.4f}, Color::Hex(0x7fb356), 0.2f);
    // Looks up the colour for a point from its material. Anything but walls and roof gets plain
    // white.
    const auto paint = [&](const std::string& material, Vec2 uv, Vec2) {
        if (material != "Walls" && material != "Roof") return kWhite;
        const ImageData& picture = material == "Roof" ? roof : walls;
        // Textures repeat, so only the fraction of the uv counts: 2.25 and -0.75 both give 0.25,
        // which is pixel 63 in a picture 256 wide. The width serves for both axes, so the pictures
        // must be square.
        const glm::ivec2 pixel = glm::fract(uv) * static_cast<float>(picture.width - 1);
        return picture.At(pixel.x, pixel.y).ToColor();
    };
    return Photograph(house, {.size = {320, 256}, .yaw = 208, .pitch = 16, .paint = paint});
}

// Writes the finishes first and keeps them in memory, because each house's portrait samples them
// again.
void WriteHouses(const Generator& generator) {
    std::map<std::string, std::vector<ImageData>> finishes;
    for (const char* list : {"ExteriorWall", "Roof", "InteriorWall", "Floor"}) {
        finishes[list] = Finishes(list);
        // `at` throws if a list has fewer than kFinishesPerList pictures, which stops the run here
        // instead of reading past the end later.
        for (int i = 0; i < kFinishesPerList; ++i)
            generator.Write(Format("Houses/{}{}", list, i), finishes[list].at(i));
    }
    // `id` picks the finish as well as the file name, so there can be no more plans than finishes
    // in a list.
    for (int id = 0; const HousePlan& plan : Plans()) {
        ModelBuilder builder;
        DefineCommonMaterials(builder);
        // The texture is referred to by name, which has to match the path written in the loop
        // above.
        builder.Define({.name = "Walls", .textures = {{"_MainTex", Format("Houses/ExteriorWall{}", id)}}});
        builder.Define({.name = "Roof", .textures = {{"_MainTex", Format("Houses/Roof{}", id)}}});
        // The inner Add runs first, and the node it returns becomes the parent of the collider.
        builder.Add("Collider", HouseExteriorCollider(plan), {}, builder.Add("Exterior", HouseExterior(plan)));
        // An empty node that gathers the floors.
        AddHouseInterior(builder, plan, builder.Node("Interior"));
        builder.model.extras.Set("size", ToJson(plan.size));
        builder.model.extras.Set("doorX", plan.doorX);
        // The model and its portrait share one name and differ in kind.
        generator.Write(Format("Houses/House{}", id), builder.model);
        generator.Write(Format("Houses/House{}", id),
                        Portrait(plan, finishes["ExteriorWall"][id], finishes["Roof"][id]));
        ++id;
    }
}

}  // namespace
}  // namespace ct::art

// Generator::Main gets the work as a callback. The shop and the gym use floor pictures that
// WriteHouses writes, by name, so renaming those affects both.
int main(int argc, char** argv) {
    using namespace ct::art;
    return Generator::Main(argc, argv, [](const Generator& generator) {
        WriteHouses(generator);
        WriteShopAndGym(generator);
    });
}
