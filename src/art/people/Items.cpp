/*
 * Builds five small models from lathed outlines, boxes and tubes, and photographs each into an
 * icon. Within a model the parts are placed by absolute height, so making one part taller means
 * moving the parts stacked on it. Labels and icing are slightly wider than what they cover, which
 * keeps them in front. Tilting comes last, because the outlines and the falling grains both assume
 * an upright model.
 */
#include "art/base/Photograph.h"
#include "art/people/Pictures.h"
#include "platform/core/Random.h"

namespace ct::art {
namespace {

constexpr Color kDough = Color::Hex(0xe8a552);
constexpr Color kSteel = Color::Hex(0xd4d9e0);

Shape Layer(float radius, float from, float to, uint32_t rgb) {
    // The corners are cut equally inwards and upwards. A layer from 0 to 0.28 gives 0.084, so its
    // wall is straight between 0.084 and 0.196. The radius must be larger than this cut, or the
    // outline crosses the axis.
    const float edge = (to - from) * 0.3f;
    return Lathe({{0, from},
                  {radius - edge, from},
                  {radius, from + edge},
                  {radius, to - edge},
                  {radius - edge, to},
                  {0, to}},
                 24, 60)
        .Paint(Color::Hex(rgb));
}

/// Small grains dropped on a shape from above.
Shape Sprinkled(Shape food, int count, std::vector<Color> colors) {
    // The fixed seed repeats the same grains on each run. A miss draws no further numbers, so
    // changing the food's outline can also rearrange the grains after it.
    Random random(3);
    Shape grains;
    for (int i = 0; i < count; ++i) {
        const Ray drop{{random.Range(-0.8f, 0.8f), 5, random.Range(-0.8f, 0.8f)}, kDown};
        // Drops cover a square, so some miss a round shape or fall through its hole, and `count`
        // is only an upper limit. Grains are kept apart until the end, so none lands on another.
        if (const auto hit = food.Hit(drop))
            grains += Sphere({0.08f, 0.035f, 0.035f}, 6)
                          .Turn({0, random.Range(0.f, 180.f), 0})
                          .Move(drop.At(*hit))
                          .Paint(random.Pick(colors));
    }
    return food += grains;
}

Shape Burger() {
    Shape burger = Sprinkled(
        Lathe({{0, 0.8f}, {1, 0.8f}, {0.98f, 1.05f}, {0.78f, 1.32f}, {0.42f, 1.48f}, {0, 1.52f}}, 24, 60).Paint(kDough),
        26, {Color::Hex(0xfff3d6)});
    burger += Layer(0.98f, 0, 0.28f, 0xe8a552);
    burger += Layer(1.03f, 0.28f, 0.54f, 0x6a3a20);
    // The sides lie 0.9 from the centre, inside the 1.03 radius below, while the corners reach
    // about 1.27 and stick out.
    burger += Box({1.8f, 0.05f, 1.8f}).Move({0, 0.56f, 0}).Paint(Color::Hex(0xffcf2e));
    burger += Layer(0.98f, 0.58f, 0.72f, 0xe23c32);
    return burger += Layer(1.1f, 0.72f, 0.8f, 0x64c23c);
}

Shape Doughnut() {
    const auto ring = [](float thickness, float fromDegrees, float toDegrees) {
        Outline profile;
        // Both ends are included: -180 to 180 gives 19 points, the last meeting the first to close
        // the ring, while 10 to 170 gives an open arch of 9.
        for (float degrees = fromDegrees; degrees <= toDegrees; degrees += 20)
            profile.push_back(Vec2{0.66f, 0} +
                              Vec2{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)} * thickness);
        return Lathe(profile, 28, 60);
    };
    Shape icing = Sprinkled(ring(0.385f, 10, 170).Paint(Color::Hex(0xff8cb8)), 70,
                            {kWhite, Color::Hex(0xffe14a), Color::Hex(0x4ac8ff)});
    return (icing += ring(0.36f, -180, 180).Paint(kDough)).Turn({22, 35, 0});
}

Shape Water() {
    Shape bottle =
        Lathe({{0, 0}, {0.36f, 0}, {0.42f, 0.1f}, {0.42f, 1.45f}, {0.32f, 1.75f}, {0.16f, 1.95f}, {0.16f, 2.05f}}, 20)
            .Paint(Color::Hex(0x9adcff));
    bottle += Layer(0.2f, 2.02f, 2.24f, 0x1668d8);
    bottle += Lathe({{0.43f, 0.55f}, {0.43f, 1.25f}}, 20).Paint(kWhite);
    bottle += Lathe({{0.44f, 0.78f}, {0.44f, 1.02f}}, 20).Paint(Color::Hex(0x1668d8));
    return bottle.Turn({0, 0, 16});
}

Shape Lemonade() {
    Shape cup = Lathe({{0, 0}, {0.42f, 0}, {0.6f, 1.5f}}, 20).Paint(Color::Hex(0xffd83a));
    // The cup is 0.48 wide at height 0.5 and 0.54 at height 1, so this band follows its slope 0.01
    // outside.
    cup += Lathe({{0.49f, 0.5f}, {0.55f, 1}}, 20).Paint(Color::Hex(0x46b450));
    cup += Layer(0.66f, 1.48f, 1.62f, 0xffffff);
    return cup += Tube(Ring{{0, 1.5f, 0}, {0.06f, 2.05f, 0}, {0.45f, 2.25f, 0}}, 0.06f).Paint(Color::Hex(0xe8343c));
}

Shape RepairKit() {
    Shape kit = Box({2, 0.8f, 0.95f}, 0.06f).Move({0, 0.4f, 0}).Paint(Color::Hex(0xd8322c));
    kit += Box({2.06f, 0.36f, 1}, 0.1f).Move({0, 0.98f, 0}).Paint(Color::Hex(0xf0483c));
    kit += Tube(Ring{{-0.45f, 1.1f, 0}, {-0.4f, 1.45f, 0}, {0.4f, 1.45f, 0}, {0.45f, 1.1f, 0}}, 0.07f)
               .Paint(Color::Hex(0x9aa0aa));
    kit += Box({0.2f, 0.3f, 0.08f}, 0.02f).Move({0.65f, 0.8f, 0.5f}).Paint(kSteel).AddMirror();
    // Only the right half is outlined, starting at x = 0, so that the mirrored half joins it
    // without a gap.
    const Outline spanner{{0, -0.06f},     {0.32f, -0.06f}, {0.42f, -0.17f}, {0.62f, -0.14f},
                          {0.62f, -0.06f}, {0.48f, -0.06f}, {0.48f, 0.06f},  {0.62f, 0.06f},
                          {0.62f, 0.14f},  {0.42f, 0.17f},  {0.32f, 0.06f},  {0, 0.06f}};
    return kit += Extrude(spanner, 0.04f).AddMirror().Move({0, 0.36f, 0.49f}).Paint(kWhite);
}

}  // namespace

void WriteItemIcons(const Generator& generator) {
    const std::pair<std::string, Shape> items[] = {{"Burger", Burger()},
                                                   {"Doughnut", Doughnut()},
                                                   {"Water", Water()},
                                                   {"Lemonade", Lemonade()},
                                                   {"RepairKit", RepairKit()}};
    for (const auto& [name, shape] : items)
        generator.Write("Items/" + name, Photograph(shape, {.size = {160, 160}, .pitch = 20}));
}

}  // namespace ct::art
