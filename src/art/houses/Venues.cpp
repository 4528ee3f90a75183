// The shop and the gym: one hall each, whose floor and walls are lit by a baked lightmap.

#include "art/base/Painter.h"
#include "art/houses/Houses.h"
#include "platform/core/Random.h"

namespace ct::art {
namespace {

// Builds two halls of the same size and writes each as a model with its own lightmap. Shop and Gym
// fill a Venue with drawn fittings and with simple solid boxes; Write bakes the lamps' light with
// those boxes as blockers, then puts exterior, hall, fittings and colliders together. BakeLight
// and Hall share one unfolded layout of floor and walls, so a change to the mapping in one needs
// the same change in the other. Both work with the floor at height 0, and Write raises the
// interior by kFloor only after that.
constexpr Vec2 kHalf{7.8f, 5.8f};
constexpr float kHeight = 4;
constexpr float kFloor = 0.05f;
constexpr Vec2 kUnfolded = kHalf + kHeight;  // The lightmap holds the floor with its walls folded out around it.

// `fittings` is drawn, while `solid` both blocks the way and casts the baked shadows. A part added
// straight to `fittings` does neither.
struct Venue {
    Color theme;
    Shape fittings, solid;

    // The box is measured before turning and then turned with the shape, so it fits as tightly at
    // an angle as it does straight. One call gives one box, however many parts the shape has.
    void Stand(const Shape& shape, Vec3 at, float yaw = 0) {
        const Bounds box = shape.ComputeBounds();
        fittings += Shape(shape).Turn({0, yaw, 0}).Move(at);
        solid += Box(box.Size()).Move(box.Center()).Turn({0, yaw, 0}).Move(at);
    }
};

// Places on the floor plan, used for the bake and for the lamps that are drawn, so light and
// fitting move together.
Outline Lamps() { return {{-5, -2.8f}, {0, -2.8f}, {5, -2.8f}, {-5, 2.8f}, {0, 2.8f}, {5, 2.8f}}; }

// Finds the place in the hall that each pixel stands for and adds up what reaches it from the
// lamps.
ImageData BakeLight(const Shape& blockers) {
    return Painter(200, 168, kWhite)
        .Shade([&](Vec2 uv) {
            // `flat` is in metres from the middle of the unfolded hall, and what lies beyond the
            // floor's edge is height up a wall. At uv (1, 0.5), `flat` is (11.8, 0), `place` (7.8,
            // 0) and `beyond` (4, 0): the top of the +x wall, with its normal towards -x.
            const Vec2 flat = (uv * 2.f - 1.f) * kUnfolded, place = glm::clamp(flat, -kHalf, kHalf),
                       beyond = flat - place;
            const Vec3 at{place.x, Length(beyond) + 0.02f, place.y};
            const Vec3 normal = beyond == Vec2{} ? kUp : -Normalized(Vec3{beyond.x, 0, beyond.y});
            const Vec2 toWalls = kHalf - glm::abs(place);
            // On the floor this is the distance to the nearest wall. On a wall one of the two
            // distances is 0, so the larger one is the way to the next wall, and the height over
            // the floor competes with it.
            const float toCorner =
                beyond == Vec2{} ? std::min(toWalls.x, toWalls.y) : std::min(at.y, std::max(toWalls.x, toWalls.y));
            // Base light falls from 0.64 to 0.5 over the last metre before a corner, which darkens
            // the edges of the room.
            float light = 0.5f + 0.14f * Clamp01(toCorner);
            for (const Vec2& lamp : Lamps()) {
                // Three points along each lamp instead of one soften the edges of the shadows.
                for (const float along : {-0.9f, 0.f, 0.9f}) {
                    const Vec3 toLamp = Vec3{lamp.x + along, kHeight - 0.1f, lamp.y} - at;
                    // The direction is normalized, so the hit distance is in metres and compares
                    // with the way to the lamp. No hit counts as infinitely far, and a blocker
                    // behind the lamp casts no shadow. The 3 in the divisor caps a point's share
                    // at 0.5 however close it is.
                    if (blockers.Hit({at, Normalized(toLamp)}).value_or(kInfinity) > Length(toLamp))
                        light += 1.5f * std::max(Dot(normal, Normalized(toLamp)), 0.f) / (LengthSquared(toLamp) + 3);
                }
            }
            // Stored at half strength, so a sum of 2 still fits.
            return Color(1, 0.98f, 0.93f).Shaded(light / 2);
        })
        .image;
}

Shape Hall(Color theme) {
    // With radius 0 this has to give exactly four corners: the `% 4` below depends on it.
    const Outline corners = RoundedRectangle(2.f * kHalf, 0);
    Ring floor;
    Shape hall;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3 from{corners[i].x, 0, corners[i].y}, to{corners[(i + 1) % 4].x, 0, corners[(i + 1) % 4].y};
        floor.push_back(from);
        // Each wall is three bands, with the theme colour between 2.7 and 3.3 m. The sum of the
        // two corners, negated, points from the wall to the middle of the hall, which turns the
        // front inwards.
        for (const auto& [low, high, color] :
             {std::tuple{0.f, 2.7f, kIvory}, {2.7f, 3.3f, theme}, {3.3f, kHeight, kIvory}})
            hall += Surface({from + kUp * low, to + kUp * low, to + kUp * high, from + kUp * high}, -from - to, "Lit",
                            color);
    }
    hall += Surface(floor, kUp, "Flooring");
    return hall.EachCorner([](Corner& it) {
        // The reverse of the mapping in BakeLight: a wall's normal points inwards, so subtracting
        // it times the height folds the wall outwards. The top of the +x wall gives 7.8 + 4 =
        // 11.8, and 11.8 / 23.6 + 0.5 = 1. Heights must still count from 0 here, so the hall may
        // be raised only afterwards.
        it.uv2 =
            (Vec2(it.position.x, it.position.z) - Vec2(it.normal.x, it.normal.z) * it.position.y) / (2.f * kUnfolded) +
            0.5f;
    });
}

/// The door and the shop windows, as seen from +z.
Shape Front(Color glass, const std::string& material, Color theme) {
    // Only the +x half is built, then mirrored into a double door 2.4 m wide. The glass is deeper
    // than its leaf, so it shows on both faces.
    Shape half = Slab({0.6f, 0, 0}, {1.2f, 2.6f, 0.1f}, theme.Shaded(0.7f)) +=
        Slab({0.58f, 0.25f, 0}, {0.92f, 2.2f, 0.13f}, glass).Use(material);
    half += Slab({0.2f, 0.9f, 0.05f}, {0.04f, 0.6f, 0.12f}, kChrome);
    // The windows cover x 1.75 to 4.25 and 4.65 to 7.15, clear of the door and within the hall's
    // 7.8.
    for (const float x : {3.f, 5.9f}) half += Window({2.5f, 1.9f}, 0.6f, glass, material).Move(kRight * x);
    return half.AddMirror();
}

// The shell reaches 0.2 m past the hall on each side and begins 1 m below the ground, so its top
// is at 4.6 m, above the hall's ceiling.
Shape Exterior(Color theme) {
    const Vec2 size = 2.f * kHalf + 0.4f;
    Shape shell = Slab(kDown, {size.x, 5.6f, size.y}, Lerp(theme, kWhite, 0.84f));
    shell += Slab({0, 4.3f, 0}, {size.x + 0.4f, 0.7f, size.y + 0.4f}, theme) +=
        Slab({0, 5, 0}, {size.x - 0.4f, 0.03f, size.y - 0.4f}, kChrome.Shaded(0.75f));
    shell += Slab({3, 5, -2}, {2.4f, 1, 1.6f}, kChrome) +=
        Slab({0, 3.3f, size.y / 2 + 0.2f}, {9.5f, 2.3f, 0.4f}, theme, 0.12f);
    for (float x = -7.5f; x < 7.6f; x += 1) {
        // Stripes alternate: x = -7.5 gives 0 and ivory, -6.5 gives 1 and the theme, up to 15 at x
        // = 7.5.
        const bool white = FloorToInt(x + 8) % 2 == 0;
        shell += Box({1, 0.06f, 1.5f}).Turn({18, 0, 0}).Move({x, 3, size.y / 2 + 0.72f}).Paint(white ? kIvory : theme);
    }
    shell += (Slab({7, 0, size.y / 2 + 1}, {1.4f, 0.5f, 0.7f}, kOak) +=
              Shrub({7, 0.75f, size.y / 2 + 1}, {0.7f, 0.5f, 0.42f}))
                 .AddMirror();
    return shell += Front(kWindowGlass, "Glass", theme).Move(kForward * (size.y / 2));
}

/// Goods on both sides.
Shape Shelves(float length, float height, Random& random) {
    Shape shelves = Slab({}, {length, height, 0.1f}, kIvory) += Slab({}, {length, 0.2f, 0.9f}, kChrome);
    // Boards come every 0.46 m while 0.3 m is left above: three for a height of 1.65, five for
    // 2.5. Goods reach at most 0.38 m above the bottom of their board, so they stay below the next
    // one.
    for (float y = 0.2f; y < height - 0.3f; y += 0.46f) {
        shelves += Slab({0, y, 0}, {length, 0.04f, 0.9f}, kIvory);
        // One box per place is deep enough to pass through the middle panel and show on both
        // sides. The first one leaves 0.1 m free at the end of the board.
        for (float x = 0.3f - length / 2; x < length / 2 - 0.2f; x += 0.48f)
            shelves += Slab({x, y + 0.04f, 0}, {0.4f, random.Range(0.18f, 0.34f), 0.76f},
                            Color::FromHsv(random.Value(), 0.62f, 0.92f));
    }
    return shelves;
}

Shape Cooler(Random& random) {
    Shape cooler = Slab({}, {1.3f, 2.2f, 0.7f}, kChrome) +=
        Slab({0, 0.25f, 0.02f}, {1.14f, 1.7f, 0.68f}, kDaylight).Use("Glow");
    for (float y = 0.3f; y < 1.7f; y += 0.42f) {
        // Drawn once per row, so the six bottles of a row share a colour.
        const Color drink = Color::FromHsv(random.Value(), 0.7f, 0.9f);
        for (float x = -0.45f; x < 0.5f; x += 0.18f)
            cooler += Lathe({{0.055f, 0}, {0.055f, 0.18f}, {0.015f, 0.3f}}, 5).Move({x, y, 0.35f}).Paint(drink);
    }
    return cooler;
}

Venue Shop() {
    Venue shop{Color::Hex(0x2fa866)};
    // A fixed seed repeats the same goods on every run. All shelves and coolers draw from this one
    // generator in turn, so adding or moving one changes the goods of those after it.
    Random random(3);
    for (const float x : {-5.4f, -2.6f, 2.6f, 5.4f}) shop.Stand(Shelves(4.4f, 1.65f, random), {x, 0, 0.9f}, 90);
    for (const float x : {-6.9f, -5.5f, -4.1f, 4.1f, 5.5f, 6.9f}) shop.Stand(Cooler(random), {x, 0, -5.4f});
    shop.Stand(Shelves(5.4f, 2.5f, random), {0, 0, -5.7f});
    // The counter and all that stands on it go in as one shape, and so as a single solid box.
    Shape counter = Slab({}, {4.4f, 0.95f, 0.8f}, shop.theme) += Slab({0, 0.95f, 0}, {4.6f, 0.06f, 0.95f}, kOak);
    counter += Slab({1.2f, 1, 0}, {0.45f, 0.16f, 0.4f}, kCharcoal) +=
        Slab({1.2f, 1.16f, -0.1f}, {0.36f, 0.26f, 0.04f}, kCharcoal);
    shop.Stand(counter += Slab({-1.3f, 1, 0}, {0.7f, 0.12f, 0.45f}, kWalnut) +=
               Shrub({-1.3f, 1.13f, 0}, {0.3f, 0.1f, 0.19f}, Color::Hex(0xf09a30)),
               {0, 0, -3.4f});
    return shop;
}

// Serves as dumbbell and barbell. Plates start at 0.7 of the half length but keep their thickness:
// at 0.95 they sit from 0.665 to 0.76, well inside the end, and at 0.16 they reach 0.207, past the
// end of the bar.
Shape Barbell(float halfLength, float plate) {
    Shape half = Rod({}, kRight * halfLength, 0.016f, kChrome);
    half += Rod(kRight * (halfLength * 0.7f), kRight * (halfLength * 0.7f + 0.05f), plate, kCharcoal, 12);
    return (half += Rod(kRight * (halfLength * 0.7f + 0.055f), kRight * (halfLength * 0.7f + 0.095f), plate * 0.78f,
                        Color::Hex(0xd9483b), 12))
        .AddMirror();
}

// The console is at the +z end; the gym's yaw of -90 turns it to the wall at -x.
Shape Treadmill(Color theme) {
    Shape mill = Slab({}, {0.85f, 0.16f, 1.9f}, kChrome, 0.03f) +=
        Slab({0, 0.1f, -0.1f}, {0.6f, 0.075f, 1.6f}, kCharcoal);
    mill += (Rod({0.38f, 0.1f, 0.85f}, {0.38f, 1.15f, 0.7f}, 0.035f, kChrome) +=
             Rod({0.38f, 1.05f, 0.7f}, {0.38f, 1.02f, 0.1f}, 0.028f, kCharcoal))
                .AddMirror();
    return mill += Box({0.8f, 0.36f, 0.08f}, 0.02f).Turn({25, 0, 0}).Move({0, 1.28f, 0.74f}).Paint(theme);
}

/// A framed pane on a wall that faces +z, brighter towards the top, with streaks of reflected light.
Shape Mirror(Vec2 size, float sill) {
    constexpr float kFrame = 0.07f, kStreakWidth = 0.3f, kStreakTilt = -25;  // m, m, degrees.
    constexpr Color kLow = Color::Hex(0x8fa6b6), kHigh = Color::Hex(0xe4eef4), kStreak = Color::Hex(0xf4f8fb);
    Shape mirror = Slab({0, sill - kFrame, 0}, {size.x + 2 * kFrame, size.y + 2 * kFrame, 0.05f}, kChrome, 0.02f);
    Shape pane = Slab({0, sill, 0.03f}, {size.x, size.y, 0.03f}, kWhite).Use("Glass");
    // Corners at the sill get the low colour and those at the top the high one, and the blend
    // between them makes the gradient.
    pane.EachCorner([&](Corner& it) { it.color = Lerp(kLow, kHigh, (it.position.y - sill) / size.y); });
    mirror += pane;
    const float streakLength = size.y * 0.9f;
    for (const float x : {-0.3f, -0.22f, 0.18f}) {
        // Each streak is centred on its own middle before it is tilted, so it turns in place. At z
        // 0.047 and 4 mm thick, its back touches the pane's front at 0.045.
        mirror +=
            Slab({0, -streakLength / 2, 0}, {kStreakWidth * (x < -0.25f ? 1 : 0.45f), streakLength, 0.004f}, kStreak)
                .Turn({0, 0, kStreakTilt})
                .Move({x * size.x, sill + size.y / 2, 0.047f})
                .Use("Glow");
    }
    return mirror;
}

Venue Gym() {
    Venue gym{Color::Hex(0x8e4fd0)};
    for (const float z : {-3.6f, -1.9f, -0.2f, 1.5f}) gym.Stand(Treadmill(gym.theme), {-6.5f, 0, z}, -90);
    Shape rack = Legs({3, 0.4f}, 0.9f, 0.06f, kCharcoal);
    for (const float y : {0.42f, 0.88f}) {
        rack += Slab({0, y, 0}, {3.1f, 0.04f, 0.46f}, kCharcoal);
        // Eight per shelf, with plates that grow from about 0.07 to 0.11 from left to right.
        for (float x = -1.3f; x < 1.4f; x += 0.37f)
            rack += Barbell(0.16f, 0.09f + 0.015f * x).Turn({0, 90, 0}).Move({x, y + 0.13f, 0});
    }
    gym.Stand(rack, {0, 0, -5.4f});
    // It hangs flat on the back wall, so it needs no solid box.
    gym.fittings += Mirror({9, 2}, 0.5f).Move(kForward * -kHalf.y);
    for (const float z : {-3.5f, -1.f}) {
        // Only the bag itself is solid, from 0.7 to 2 m; the line that holds it to the ceiling is
        // just drawn.
        gym.Stand(Lathe({{0, 0.7f}, {0.24f, 0.76f}, {0.24f, 1.9f}, {0, 2}}, 10).Paint(Color::Hex(0xd9483b)),
                  {6.3f, 0, z});
        gym.fittings += Rod({6.3f, 2, z}, {6.3f, kHeight, z}, 0.015f, kChrome, 4);
    }
    for (const float x : {4.6f, 5.7f, 6.8f}) {
        // The hues here and for the balls come from x and stay between 0 and 1: 0.15 to 0.7 for
        // the mats, 0.13 to 0.87 for the balls. Mats are only drawn, so they can be walked over.
        gym.fittings += Slab({x, 0, 3.2f}, {0.8f, 0.03f, 2}, Color::FromHsv(x / 4 - 1, 0.55f, 0.85f));
        gym.Stand(Sphere(Vec3{0.33f}, 10).Move(kUp * 0.33f).Paint(Color::FromHsv(x / 3 - 1.4f, 0.55f, 0.95f)),
                  {x, 0, 5});
    }
    return gym;
}

// Takes the venue by value because it recolours, extends and moves its shapes.
void Write(const Generator& generator, const std::string& name, Venue venue, const std::string& flooring) {
    const std::string path = "Buildings/" + name;
    // Baked before the solids are raised by kFloor, since the bake takes the floor to be at 0.
    generator.Write(path + "Light", BakeLight(venue.solid));
    const Shape ceiling = Surface({{-kHalf.x, kHeight, -kHalf.y},
                                   {kHalf.x, kHeight, -kHalf.y},
                                   {kHalf.x, kHeight, kHalf.y},
                                   {-kHalf.x, kHeight, kHalf.y}},
                                  kDown, "Glow", Color::Hex(0xc9c8c6));
    // Must come before the ceiling, the front and the lamps are added, so that those glowing parts
    // keep their plain colours. Tops get 1.0, undersides 0.76.
    venue.fittings.EachCorner(
        [](Corner& it) { it.color = it.color.ToColor().Shaded(0.88f + 0.12f * it.normal.y + 0.06f * it.normal.z); });
    venue.fittings += ceiling;
    // The same front as outside, turned to face into the hall and with daylight for glass.
    venue.fittings += Front(kDaylight, "Glow", venue.theme).Turn({0, 180, 0}).Move(kForward * kHalf.y);
    for (const Vec2& lamp : Lamps())
        venue.fittings += Slab({lamp.x, kHeight - 0.08f, lamp.y}, {2.2f, 0.08f, 0.4f}, kWhite).Use("Glow");

    ModelBuilder builder;
    DefineCommonMaterials(builder);
    builder.Define({.name = "Flooring", .textures = {{"_MainTex", flooring}}});
    const Vec2 size = 2.f * kHalf + 0.4f;
    builder.Add("Collider", Slab(kDown, {size.x, 6, size.y}, kWhite), {},
                builder.Add("Exterior", Exterior(venue.theme)));
    const int interior = builder.Node("Interior");
    Shape hall = Hall(venue.theme).Move(kUp * kFloor);
    // Kept apart from the fittings, as the hall is what carries the lightmap's uv2.
    builder.Add("Hall", hall, {}, interior);
    builder.Add("Fittings", venue.fittings.Move(kUp * kFloor), {}, interior);
    // This alters `hall` itself, adding the ceiling and replacing its materials, so it has to
    // follow the Add that draws the hall.
    builder.Add("Collider", (hall += ceiling).Use("Lit") += venue.solid.Move(kUp * kFloor), {}, interior);
    builder.model.extras.Set("front", kHalf.y);
    generator.Write(path, builder.model);
}

/// The head lies towards -z, under the rack.
ModelData Bench() {
    Shape frame = Slab({0, 0.37f, 0}, {0.3f, 0.08f, 1.3f}, Color::Hex(0x8e4fd0), 0.03f);
    for (const float z : {-0.5f, 0.45f})
        frame += Slab({0, 0, z}, {0.07f, 0.37f, 0.07f}, kChrome) += Slab({0, 0, z}, {0.5f, 0.05f, 0.08f}, kChrome);
    // One post with its foot, mirrored together with its hook to the other side.
    Shape post = Slab({0.52f, 0, -0.48f}, {0.06f, 1.28f, 0.06f}, kChrome) +=
        Slab({0.52f, 0, -0.48f}, {0.08f, 0.05f, 0.7f}, kChrome);
    frame += (post += Slab({0.52f, 1.08f, -0.41f}, {0.05f, 0.04f, 0.12f}, kCharcoal)).AddMirror();
    ModelBuilder builder;
    // The hooks end at 1.12 m and the bar has a radius of 0.016, so at 1.14 it lies just above
    // them. Its plates begin at x = 0.665, outside the posts at 0.52.
    const Vec3 rest{0, 1.14f, -0.41f};
    builder.Add("Frame", frame);
    builder.Add("Barbell", Barbell(0.95f, 0.22f).Move(rest), rest);
    return builder.model;
}

}  // namespace

// The third argument names a floor picture from the houses' finishes.
void WriteShopAndGym(const Generator& generator) {
    Write(generator, "Shop", Shop(), "Houses/Floor2");
    Write(generator, "Gym", Gym(), "Houses/Floor1");
    generator.Write("Buildings/Bench", Bench());
}

}  // namespace ct::art
