// The atlas of the billboard forest: each tree is modelled, then photographed from the side.

#include "art/base/Finishing.h"
#include "art/base/Generator.h"
#include "art/base/Painter.h"
#include "art/base/Photograph.h"
#include "platform/core/Random.h"

namespace ct::art {
namespace {

// Every tree is modelled two units high and at most two wide; the atlas's table gives its true size.
constexpr int kCellPixels = 256;
// Eight cells, one for each entry of the list in Atlas(). A ninth tree would land at y = 512,
// below the last row, so this has to grow with that list.
constexpr glm::ivec2 kCells{4, 2};
constexpr Color kBark = Color::Hex(0x6f4e36);

// The profile starts 0.05 below the ground, so no gap shows at the foot. It flares to one and a
// half times the radius there and narrows to 0.6 of it at the top.
Shape Trunk(float height, float radius, Color color = kBark) {
    return Lathe({{radius * 1.5f, -0.05f}, {radius, 0.12f}, {radius * 0.6f, height}}, 7).Paint(color);
}

/// Facets of slightly different greens, lighter towards the top.
Shape Leafy(Shape crown, Color color, Random& random) {
    // A face gets a single shade for all its corners, which keeps it flat. At y = 0 the height
    // factor is 0.82 and at y = 2 it is 1.16, before the random 7% either way. The shade reads the
    // final height, so crowns have to be in place before they come here.
    for (Face& face : crown.Smooth(0).faces) {
        const float shade = random.Range(0.93f, 1.07f) * (0.82f + 0.17f * face.Middle().y);
        for (Corner& corner : face.corners) corner.color = color.Shaded(shade);
    }
    return crown;
}

// Stacks cones that shrink as they rise. For five tiers of width 0.6 the last has up = 0.8, so its
// foot is at 1.5 and its radius 0.6 * 0.32 = 0.192. Its tip would reach 2.25 and is held at 1.97,
// inside the picture. The tier count is also the random seed.
Shape Conifer(int tiers, float width, Color color) {
    Random random(tiers);
    Shape crown;
    for (int tier = 0; tier < tiers; ++tier) {
        const float up = static_cast<float>(tier) / static_cast<float>(tiers), foot = 0.3f + 1.5f * up;
        const float radius = width * (1 - 0.85f * up);
        crown += Lathe({{0, foot + 0.08f}, {radius, foot}, {0, std::min(foot + 0.75f, 1.97f)}}, 9)
                     .Turn({0, random.Range(0.f, 40.f), 0});
    }
    // The trunk joins after Leafy, or the bark would be painted green as well.
    return Trunk(1, 0.05f) += Leafy(crown, color, random);
}

/// Clumps of leaves scattered over an ellipsoid.
Shape Crown(Vec3 center, Vec3 radii, float clump, Color color, uint64_t seed) {
    constexpr int kClumps = 34;
    Random random(seed);
    // A solid core fills the middle, so one can't see through between the clumps.
    Shape crown = Sphere(radii, 8).Move(center);
    for (int i = 0; i < kClumps; ++i) {
        // A normalized random point is a direction, and multiplying it by the radii puts the
        // clump's middle on the ellipsoid's surface. The crown therefore reaches up to `clump`
        // beyond `radii`: 0.6 + 0.3 = 0.9 for the widest tree, within the picture's half width of
        // 1.
        crown += Sphere(Vec3{clump * random.Range(0.7f, 1.f)}, 6)
                     .Turn(random.InsideUnitSphere() * 180.f)
                     .Move(center + Normalized(random.InsideUnitSphere()) * radii);
    }
    return Leafy(crown, color, random);
}

Shape Broadleaf(Vec3 radii, float clump, Color leaves, Color bark, uint64_t seed) {
    // Places the crown so that its highest possible clump ends at 1.97. Radii of 0.4 and clumps of
    // 0.3 give a middle at 1.27, which is also the trunk's height.
    const Vec3 center{0, 1.97f - radii.y - clump, 0};
    Shape tree = Trunk(center.y, 0.04f + radii.x * 0.06f, bark);
    // Two boughs leave the trunk at 0.39 and 0.51 and end inside the crown's core, where their
    // tips are hidden.
    for (const float side : {-1.f, 1.f})
        tree +=
            Cylinder({0, 0.45f + 0.06f * side, 0}, center + kRight * (side * radii.x * 0.8f), 0.028f, 5).Paint(bark);
    return tree += Crown(center, radii, clump, leaves, seed);
}

Shape Palm() {
    constexpr int kFronds = 13, kSteps = 6;
    Random random(5);
    const std::array<Vec3, 4> stem{{{0, -0.05f, 0}, {0.07f, 0.6f, 0}, {0.08f, 1.1f, 0}, {0.03f, 1.6f, 0}}};
    Shape fronds;
    for (int frond = 0; frond < kFronds; ++frond) {
        // Three tiers of fronds in turn, with lifts of 0.25, 0.7 and 1.15.
        const float lift = 0.25f + 0.45f * static_cast<float>(frond % 3);
        std::vector<Ring> rings;
        for (int step = 0; step <= kSteps; ++step) {
            const float t = static_cast<float>(step) / kSteps, half = 0.004f + 0.085f * std::sin(t * kPi);
            // An arc that rises and then droops. With a lift of 0.25 the tip hangs 0.425 below the
            // stem's top. With 1.15 it ends 0.205 above, after a peak near 0.35, so the palm stays
            // just under 2.
            const Vec3 at{0, lift * t - (0.6f + lift * 0.3f) * t * t, 0.72f * t};
            rings.push_back({at + Vec3{-half, -half, 0}, at + Vec3{half, -half, 0}, at + kUp * 0.012f});
        }
        fronds += Loft(rings).Turn({0, 360.f * static_cast<float>(frond) / kFronds, 0}).Move(stem.back());
    }
    return Tube(stem, 0.042f, 7).Paint(Color::Hex(0x9a7a52)) += Leafy(fronds, Color::Hex(0x4f9e42), random);
}

ImageData Atlas() {
    const Shape trees[] = {Conifer(5, 0.6f, Color::Hex(0x3f8248)),
                           Conifer(7, 0.48f, Color::Hex(0x33704c)),
                           Broadleaf({0.6f, 0.4f, 0.6f}, 0.3f, Color::Hex(0x5b9e40), kBark, 1),
                           Broadleaf({0.33f, 0.48f, 0.33f}, 0.2f, Color::Hex(0x8dba4c), Color::Hex(0xe2ded2), 2),
                           Broadleaf({0.17f, 0.66f, 0.17f}, 0.17f, Color::Hex(0x4f9244), kBark, 3),
                           Broadleaf({0.5f, 0.42f, 0.5f}, 0.27f, Color::Hex(0xd98e36), kBark, 4),
                           Palm(),
                           Crown({0, 0.6f, 0}, {0.58f, 0.6f, 0.58f}, 0.36f, Color::Hex(0x58a048), 6)};
    ImageData atlas(kCells.x * kCellPixels, kCells.y * kCellPixels);
    for (int kind = 0; kind < static_cast<int>(std::size(trees)); ++kind) {
        Shape tree = trees[kind];
        // The list is const, so a copy takes the baking while the unbaked tree is handed over
        // beside it.
        BakeOcclusion(tree, trees[kind], 0.35f, 0.35f);
        const ImageData picture =
            Photograph(tree, {.size = glm::ivec2(kCellPixels), .yaw = 0, .pitch = 0, .frame = Rect{-1, 0, 2, 2}});
        // Cells fill row by row: kind 5 goes to column 1 of row 1, at pixel (256, 256).
        const glm::ivec2 corner = glm::ivec2(kind % kCells.x, kind / kCells.x) * kCellPixels;
        for (int y = 0; y < kCellPixels; ++y)
            std::copy_n(&picture.At(0, y), kCellPixels, &atlas.At(corner.x, corner.y + y));
    }
    return atlas;
}

ImageData Glow() {
    return Painter(64, 64, kWhite.WithAlpha(0))
        .Shade([](Vec2 uv) { return kWhite.WithAlpha(std::pow(Clamp01(1 - Length(uv * 2.f - 1.f)), 2.5f)); })
        .image;
}

}  // namespace
}  // namespace ct::art

int main(int argc, char** argv) {
    using namespace ct::art;
    return Generator::Main(argc, argv, [](const Generator& out) {
        out.Write("Forest/Atlas", Atlas());
        out.Write("Forest/Glow", Glow());
    });
}
