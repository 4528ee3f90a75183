/*
 * Builds small models in code from primitive shapes and hands them to the generator under
 * "Activities/". The shape functions join painted pieces and pick materials by name; Builder
 * defines those names, so a new one has to be added there as well. Single wraps a finished shape
 * as one node, while StartTree fills a builder itself because its lamps need nodes of their own.
 */
#include "art/base/ModelBuilder.h"
#include "art/world/World.h"
#include "platform/core/Format.h"

namespace ct::art {
namespace {

constexpr Color kGold = Color::Hex(0xffc62e), kIron = Color::Hex(0x363b44), kSteel = Color::Hex(0xb9c0c8);
constexpr Color kSignRed = Color::Hex(0xdb3340);

ModelBuilder Builder() {
    ModelBuilder builder;
    builder.Define({"Unlit", "Unlit"});
    builder.Define({.name = "Glow", .shader = "Transparent", .floats = {{"_TwoSided", 1}}});
    builder.Define({.name = "Shiny", .colors = {{"_Emission", {0.25f, 0.22f, 0.15f}}}, .floats = {{"_Gloss", 0.5f}}});
    return builder;
}

ModelData Single(const Shape& shape) {
    ModelBuilder builder = Builder();
    builder.Add("Model", shape);
    return builder.model;
}

/// A round wall of light, of radius and height 1, that fades upwards.
Shape Halo() {
    // The three heights of the profile fall into three alpha bands: -0.3 gives 0.9, 0.12 gives
    // 0.55 and 1 gives 0, and the fade is the blend between those corners. Moving a ring across 0
    // or 0.5 changes its alpha.
    return Lathe({{1, -0.3f}, {1, 0.12f}, {1, 1}}, 28).Use("Glow").EachCorner([](Corner& corner) {
        corner.color = kWhite.WithAlpha(corner.position.y > 0.5f ? 0 : corner.position.y > 0 ? 0.55f : 0.9f);
    });
}

/// A coin of radius 1 that faces along z, for an icon.
Shape Badge() {
    Shape badge = Lathe({{0, -0.06f}, {0.88f, -0.06f}}, 20);
    badge += Lathe({{0.88f, 0.06f}, {0, 0.06f}}, 20);
    // The rim is a lathe of its own so that the darker paint stays off the two discs; at 0.08 it
    // stands a little higher than their 0.06.
    badge += Lathe({{0.88f, -0.06f}, {1, -0.08f}, {1, 0.08f}, {0.88f, 0.06f}}, 20).Paint(kWhite.Shaded(0.7f));
    return badge.Turn({90, 0, 0}).Use("Unlit");
}

Shape Star() {
    constexpr int kTips = 5;
    Shape star;
    // Ten points 36 degrees apart, starting at the top: even ones are tips at 0.5, odd ones
    // notches at 0.22. The last, rim(10), is a full turn and meets rim(0), which closes the
    // outline.
    const auto rim = [](int i) { return AngleAxis(i * 180.f / kTips, kForward) * kUp * (i % 2 ? 0.22f : 0.5f); };
    for (int i = 0; i < 2 * kTips; ++i) {
        star.AddPolygon(std::array{rim(i), rim(i + 1), kForward * 0.14f});
        // The back repeats the front triangle with its rim corners swapped, so that it faces the
        // other way.
        star.AddPolygon(std::array{rim(i + 1), rim(i), kForward * -0.14f});
    }
    return star.Paint(kGold).Use("Shiny").Move({0, 1.1f, 0});
}

Shape Briefcase() {
    Shape half = Box({0.07f, 0.62f, 0.25f}).Move({0.28f, 0, 0}).Paint(Color::Hex(0x4a2b17));
    half += Box({0.11f, 0.09f, 0.27f}, 0.01f).Move({0.28f, 0.2f, 0}).Paint(kGold);
    // Mirrored before the centred parts join, which would otherwise be doubled in place.
    Shape shape = half.AddMirror();
    shape += Box({0.9f, 0.6f, 0.22f}, 0.04f).Paint(Color::Hex(0x96582c));
    shape +=
        Tube(std::vector<Vec3>{{-0.15f, 0.28f, 0}, {-0.12f, 0.42f, 0}, {0.12f, 0.42f, 0}, {0.15f, 0.28f, 0}}, 0.025f, 6)
            .Paint(kIron);
    shape += Cylinder({0, 0, -0.125f}, {0, 0, 0.125f}, 0.14f, 14).Paint(kGold);
    for (const float side : {-1.f, 1.f})
        shape += Box({0.16f, 0.22f, 0.02f})
                     .Turn({0, 0, side * 18})
                     .Move({side * 0.37f, 0.34f, 0})
                     .Paint(Color::Hex(0x5fc46a));
    return shape.Use("Shiny").Move({0, 1, 0});
}

/// A hovering camera over the board that tells its speed; both look along +z.
Shape SpeedCamera() {
    Shape shape = Extrude(RoundedRectangle({4.2f, 1.9f}, 0.3f), 0.1f).Paint(kSignRed).Use("Unlit");
    // Smaller by 0.3 each way and thicker by 0.06, so the red plate remains as a border 0.15 wide
    // and no two faces coincide.
    shape += Extrude(RoundedRectangle({3.9f, 1.6f}, 0.2f), 0.16f).Use("Unlit");
    shape += Box({0.95f, 0.7f, 1.1f}, 0.08f).Move({0, 1.35f, 0}).Paint(kGold);
    shape += Box({1.05f, 0.07f, 1.4f}).Move({0, 1.72f, 0.12f}).Paint(kIron);
    shape += Cylinder({0, 1.35f, 0.5f}, {0, 1.35f, 0.72f}, 0.26f, 12).Paint(kIron);
    // Ends at 0.74, just beyond the barrel's 0.72, so that the lens isn't hidden inside it.
    return shape += Cylinder({0, 1.35f, 0.6f}, {0, 1.35f, 0.74f}, 0.17f, 12).Paint(Color::Hex(0x62c4ff)).Use("Unlit");
}

Shape SaleBoard() {
    Shape board = Box({0.08f, 2.3f, 0.08f}).Move({0.85f, 1.15f, 0}).Paint(kSteel).AddMirror();
    board += Box({1.7f, 1.f, 0.06f}).Move({0, 1.75f, 0});
    // Thicker than the panel by 0.02, which brings the red band out in front of it on both sides.
    return board += Box({1.7f, 0.36f, 0.08f}).Move({0, 2.08f, 0}).Paint(kSignRed);
}

ModelData StartTree() {
    constexpr Color kLamps[] = {Color::Hex(0xff3b30), Color::Hex(0xffb020), Color::Hex(0xffb020), Color::Hex(0x38f26a)};
    ModelBuilder builder = Builder();
    Shape housing = Box({3.4f, 0.9f, 0.3f}, 0.06f).Paint(kIron);
    for (int i = 0; i < 4; ++i) {
        const Vec3 place{0.8f * static_cast<float>(i) - 1.2f, 0, 0};
        // The unlit look of a lamp belongs to the housing. The bright disc below is wider and
        // reaches further out (0.32 and 0.23 against 0.3 and 0.19), so it covers this one whenever
        // its own node is drawn.
        housing += Cylinder(place - kForward * 0.19f, place, 0.3f, 12).Paint(kLamps[i].Shaded(0.22f));
        builder.Add(Format("Light{}", i),
                    Cylinder(place - kForward * 0.23f, place, 0.32f, 12).Paint(kLamps[i]).Use("Unlit"));
    }
    builder.Add("Housing", housing);
    return builder.model;
}

}  // namespace

void WriteActivityModels(const Generator& generator) {
    generator.Write("Activities/Halo", Single(Halo()));
    generator.Write("Activities/Badge", Single(Badge()));
    generator.Write("Activities/Star", Single(Star()));
    generator.Write("Activities/Briefcase", Single(Briefcase()));
    generator.Write("Activities/SpeedCamera", Single(SpeedCamera()));
    generator.Write("Activities/SaleBoard", Single(SaleBoard()));
    generator.Write("Activities/StartTree", StartTree());
}

}  // namespace ct::art
