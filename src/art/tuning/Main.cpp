// What the tuning screens show besides the car: the gearbox and the brakes, their backdrop, and icons.

#include "art/base/Generator.h"
#include "art/base/ModelBuilder.h"
#include "art/base/Painter.h"
#include "platform/core/Format.h"

namespace ct::art {
namespace {

constexpr Color kAlloy = Color::Hex(0xc4cad2), kIron = Color::Hex(0x4a5059), kHole = Color::Hex(0x15181d);
constexpr Vec3 kFaceCamera{-90, 0, 0};  // Turns +y towards -z.

Vec2 Around(float degrees, float radius) {
    return Vec2{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)} * radius;
}

ModelBuilder MetalModel() {
    ModelBuilder builder;
    builder.Define({.name = "Metal", .floats = {{"_Gloss", 0.45f}}});
    return builder;
}

/// About z.
Shape Gear(float radius, Color color) {
    constexpr float kToothPitch = 0.026f, kToothDepth = 0.008f;
    // Teeth come out at about the same size whatever the radius, so that a pair can mesh: a radius
    // of 0.052 gives 12.57, thus 13 teeth, and its partner of 0.108 gives 26.
    const int teeth = RoundToInt(2 * kPi * radius / kToothPitch);
    Outline outline;
    // Four points a tooth, 90 / teeth degrees apart: two on the outer radius, then two on the
    // inner.
    for (int i = 0; i < 4 * teeth; ++i)
        outline.push_back(Around(90.f * static_cast<float>(i) / static_cast<float>(teeth),
                                 radius + (i % 4 < 2 ? kToothDepth : -kToothDepth)));
    return Extrude(outline, 0.045f).Paint(color);
}

/// Cut open, along x. Its two shafts are the nodes "Upper" and "Lower", and turn about x.
ModelData Gearbox() {
    constexpr float kShaftsApart = 0.16f;
    ModelBuilder builder = MetalModel();
    Shape upper = Cylinder({0, 0, -0.62f}, {0, 0, 0.6f}, 0.02f).Paint(kAlloy),
          lower = Cylinder({0, 0, -0.25f}, {0, 0, 0.3f}, 0.02f).Paint(kAlloy);
    for (int gear = 0; gear < 6; ++gear) {
        // From gear to gear the upper radius grows and the lower one shrinks, and each pair adds
        // up to `kShaftsApart`, as in 0.052 + 0.108 = 0.16. So the pairs meet although the shafts
        // stay parallel.
        const float radius = 0.052f + 0.011f * static_cast<float>(gear), z = 0.082f * static_cast<float>(gear) - 0.18f;
        upper += Gear(radius, Color::Hex(0xe8b34a)).Move({0, 0, z});
        lower += Gear(kShaftsApart - radius, Color::Hex(0x8fa3b8)).Move({0, 0, z});
    }
    // The lower shaft's shape is moved by this and its node gets the same vector, so the two must
    // change together.
    const Vec3 below{0, -kShaftsApart, 0};
    // Gears and shafts are built along z, then turned to lie along x.
    builder.Add("Upper", upper.Turn({0, 90, 0}).Use("Metal"));
    builder.Add("Lower", lower.Turn({0, 90, 0}).Move(below).Use("Metal"), below);

    Shape housing = Lathe({{0, 0.42f},
                           {0.25f, 0.42f},
                           {0.25f, 0.5f},
                           {0.28f, 0.5f},
                           {0.28f, 0.47f},
                           {0.26f, 0.46f},
                           {0.2f, 0.32f},
                           {0.14f, 0.26f}},
                          24)
                        .Flip()
                        .Turn({0, 0, 90})
                        .Paint(kAlloy);
    housing += Lathe({{0.12f, 0.3f}, {0.07f, 0.42f}, {0.05f, 0.55f}, {0, 0.55f}}, 16).Turn({0, 0, -90}).Paint(kAlloy);
    // The end plates stand at -0.25 and 0.3, which the walls that follow span exactly: 0.55 wide
    // around 0.025.
    for (const float x : {-0.25f, 0.3f})
        housing += Box({0.04f, 0.46f, 0.3f}, 0.015f).Move({x, -0.08f, 0}).Paint(Color::Hex(0xd9483b));
    // Walls stand just at the back, the bottom and the rear half of the top (z from 0 to 0.14), so
    // the gears stay in view from -z.
    housing += Box({0.55f, 0.44f, 0.03f}).Move({0.025f, -0.08f, 0.135f}).Paint(kIron);
    housing += Box({0.55f, 0.03f, 0.28f}).Move({0.025f, -0.29f, 0}).Paint(kAlloy);
    housing += Box({0.55f, 0.03f, 0.14f}).Move({0.025f, 0.135f, 0.07f}).Paint(kAlloy);
    housing += Cylinder({0.18f, 0.14f, 0.06f}, {0.25f, 0.36f, 0.06f}, 0.012f).Paint(kAlloy);
    housing += Sphere(Vec3{0.04f}).Move({0.25f, 0.37f, 0.06f}).Paint(kHole);
    builder.Add("Housing", housing.Use("Metal"));
    return builder.model;
}

/// A disc that faces -z, in its caliper. Each level is larger and more perforated.
ModelData Brake(int level) {
    // One colour for each level, so `level` must be 0 to 3, as in Generate.
    constexpr uint32_t kCalipers[] = {0x70767f, 0x2f78d0, 0xe0362c, 0xf7c11e};
    const float radius = 0.22f + 0.03f * static_cast<float>(level);
    // The profile dips to `radius - 0.02` halfway through the thickness, which makes a groove
    // round the rim.
    Shape disc = Lathe({{0, -0.02f},
                        {radius, -0.02f},
                        {radius, -0.008f},
                        {radius - 0.02f, 0},
                        {radius, 0.008f},
                        {radius, 0.02f},
                        {0.12f, 0.02f}},
                       40, 25)
                     .Paint(level == 3 ? Color::Hex(0x6f747c) : kAlloy);
    disc += Lathe({{0.125f, 0.02f}, {0.11f, 0.065f}, {0.04f, 0.065f}, {0.04f, 0.085f}, {0, 0.085f}}, 24)
                .Paint(level < 2 ? kIron : Color::Hex(0xc9972e));
    for (float angle = 0; angle < 360; angle += 72)
        disc += Cylinder({0.075f, 0.06f, 0}, {0.075f, 0.1f, 0}, 0.009f, 6).Paint(kAlloy).Turn({0, angle, 0});
    // Slots come on levels 1 and 3, holes on 2 and 3, so level 0 is plain and level 3 has both.
    for (float angle = 0; angle < 360; angle += 30) {
        // Slots and holes are dark shapes that rise 0.001 above the face at 0.02, not cuts in it.
        // A slot is tilted about its own middle first, then moved outwards and turned round the
        // disc; after the move, the tilt would swing it round the disc instead.
        if (level % 2 == 1)
            disc += Box({radius - 0.165f, 0.002f, 0.006f})
                        .Turn({0, 30, 0})
                        .Move({radius / 2 + 0.065f, 0.02f, 0})
                        .Paint(kHole)
                        .Turn({0, angle + 20, 0});
        // The angle grows with the distance from the centre, so each row of holes bends. On level
        // 2, with a radius of 0.28, holes sit at 0.15, 0.186, 0.222 and 0.258, from -5.5 to about
        // 6.4 degrees off `angle`.
        for (float at = 0.15f; level >= 2 && at < radius - 0.02f; at += 0.036f)
            disc +=
                Cylinder({at, 0, 0}, {at, 0.021f, 0}, 0.007f, 8).Paint(kHole).Turn({0, angle + (at - 0.2f) * 110, 0});
    }
    Outline caliper;
    const float half = 22 + 5 * static_cast<float>(level);
    for (int step = -4; step <= 4; ++step)
        caliper.push_back(Around(145 + half * static_cast<float>(step) / 4, radius + 0.03f));
    // Back along the inner arc, which closes the loop. Dividing by 5 makes that arc narrower, so
    // the ends slant: 17.6 degrees to either side on level 0 against 22 outside.
    for (int step = 4; step >= -4; --step)
        caliper.push_back(Around(145 + half * static_cast<float>(step) / 5, radius - 0.085f));

    ModelBuilder builder = MetalModel();
    // The disc was built around y and must be turned; the caliper was drawn in the plane of x and
    // y and needs no turn.
    builder.Add("Disc", disc.Turn(kFaceCamera).Use("Metal"));
    builder.Add("Caliper", Extrude(caliper, 0.12f, 0.016f).Smooth(30).Paint(Color::Hex(kCalipers[level])).Use("Metal"));
    return builder.model;
}

/// White on nothing, drawn on a grid of 24.
class Icon {
public:
    Icon& Line(const std::vector<Vec2>& points, float width = 2) {
        // Each segment is a stroke of its own; fewer than two points draw nothing.
        for (size_t i = 1; i < points.size(); ++i)
            painter.Stroke(points[i - 1] * kScale, points[i] * kScale, width * kScale, kWhite);
        return *this;
    }
    Icon& Arc(Vec2 center, float radius, float width = 2, float from = 0, float to = 360) {
        std::vector<Vec2> points;
        // Both ends count, so the defaults close the circle. The span should be a multiple of 10,
        // or the arc stops short: 105 to 175 ends exactly.
        for (float degrees = from; degrees <= to; degrees += 10) points.push_back(center + Around(degrees, radius));
        return Line(points, width);
    }
    Icon& Spokes(int count, float inner, float outer, float width) {
        for (int i = 0; i < count; ++i) {
            // The first spoke points up; the 12 added below is the middle of the grid.
            const float degrees = 90 + 360.f * static_cast<float>(i) / static_cast<float>(count);
            Line({Around(degrees, inner) + 12.f, Around(degrees, outer) + 12.f}, width);
        }
        return *this;
    }
    // Refers to the image inside this Icon, so it must not outlive it. In WriteIcons each
    // temporary icon lasts until `write` returns.
    operator const ImageData&() const { return painter.image; }

private:
    // Pixels per grid unit: 24 * 4 makes the painter's 96.
    static constexpr float kScale = 4;
    Painter painter{96, 96, kWhite.WithAlpha(0)};
};

void WriteIcons(const Generator& generator) {
    constexpr Vec2 kMiddle{12, 12};
    const auto write = [&](const char* name, const ImageData& icon) {
        generator.Write(Format("Garage/Icons/{}", name), icon);
    };
    write("Rim", Icon().Arc(kMiddle, 9.5f).Spokes(5, 0, 9, 2.2f));
    write("Tire", Icon().Arc(kMiddle, 7.6f, 4).Spokes(14, 9, 10.2f, 2).Arc(kMiddle, 1.2f, 2.6f));
    // The spokes are just 0.2 long and so appear as dots, and the thick arc on the upper left is
    // the caliper.
    write("Brakes", Icon()
                        .Arc(kMiddle, 8.6f, 1.6f)
                        .Arc(kMiddle, 2.4f, 1.6f)
                        .Spokes(8, 5.4f, 5.6f, 1.4f)
                        .Arc(kMiddle, 8.8f, 4.6f, 105, 175));
    write(
        "Gearbox",
        Icon().Line({{4, 4}, {4, 20}}, 2.4f).Line({{12, 4}, {12, 20}}, 2.4f).Line({{4, 12}, {20, 12}, {20, 20}}, 2.4f));
    write("Drive", Icon()
                       .Line({{5, 18}, {19, 18}})
                       .Line({{5, 6}, {19, 6}})
                       .Line({{12, 6}, {12, 18}})
                       .Line({{5, 4}, {5, 8}}, 4)
                       .Line({{19, 4}, {19, 8}}, 4)
                       .Line({{5, 16}, {5, 20}}, 4)
                       .Line({{19, 16}, {19, 20}}, 4));
    write("Trousers", Icon().Line({{7.5f, 4}, {9, 19}, {15, 19}, {16.5f, 4}}, 5.2f));
    write("Spring", Icon().Line({{7, 21}, {17, 21}, {7, 18}, {17, 15}, {7, 12}, {17, 9}, {7, 6}, {17, 3}, {7, 3}}));
    write("Plate", Icon()
                       .Line({{2, 6}, {22, 6}, {22, 18}, {2, 18}, {2, 6}}, 1.8f)
                       .Line({{6, 12}, {9, 12}}, 3)
                       .Line({{14, 12}, {18, 12}}, 3));
    write("Spoiler", Icon()
                         .Line({{2, 14}, {22, 14}}, 3)
                         .Line({{2, 12}, {2, 18}})
                         .Line({{22, 12}, {22, 18}})
                         .Line({{8, 14}, {7, 6}})
                         .Line({{16, 14}, {17, 6}}));
    write("Muffler", Icon().Line({{2, 6}, {4, 11}, {22, 11}}, 2.4f).Line({{11, 11}, {15, 11}}, 8));
    write("RoofRack", Icon()
                          .Line({{2, 4}, {6, 11}, {18, 11}, {22, 4}})
                          .Line({{8, 11}, {8, 16}})
                          .Line({{16, 11}, {16, 16}})
                          .Line({{6, 17}, {18, 17}}, 4));
    write("Scoop",
          Icon().Line({{1, 7}, {23, 7}}).Line({{3, 7}, {7, 16}, {17, 16}, {21, 7}}).Line({{9, 11.5f}, {15, 11.5f}}, 3));
}

void Generate(const Generator& generator) {
    generator.Write("Garage/Gearbox", Gearbox());
    for (int level = 0; level < 4; ++level) generator.Write(Format("Garage/Brake{}", level), Brake(level));
    generator.Write("Garage/Hues", Painter(8, 256).Shade([](Vec2 uv) { return Color::FromHsv(uv.y, 1, 1); }).image);
    generator.Write("Garage/Fade", Painter(8, 256).Shade([](Vec2 uv) { return kWhite.WithAlpha(uv.y); }).image);
    const auto spotlight = [](Vec2 uv) {
        // The light falls off faster sideways: it reaches the dark colour 1 / 4.2 = 0.24 of the
        // width from the middle, but 1 / 3 of the height.
        return Lerp(Color::Hex(0x7488aa), Color::Hex(0x323f5a), SmoothStep(0, 1, Length((uv - 0.5f) * Vec2{4.2f, 3})));
    };
    generator.Write("Garage/Backdrop", Painter(512, 256).Shade(spotlight).image);
    WriteIcons(generator);
}

}  // namespace
}  // namespace ct::art

int main(int argc, char** argv) { return ct::art::Generator::Main(argc, argv, ct::art::Generate); }
