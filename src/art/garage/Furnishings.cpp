/*
 * Builds the pieces that furnish the garage out of painted blocks, cylinders and turned profiles,
 * and returns each as one Shape. Symmetrical parts are modelled at positive x and then mirrored,
 * so the mirroring must come before any sideways move. Goods, tools and leaves vary through
 * generators with fixed or given seeds, so the same arguments give the same piece. Loops that step
 * a float end well short of the next value, so that rounding can't add or drop an item.
 */
#include "art/garage/Garage.h"
#include "platform/core/Random.h"

namespace ct::art {
namespace {

constexpr Color kSteel = Color::Hex(0xb4bcc8);
constexpr Color kDarkSteel = Color::Hex(0x39414f);
constexpr Color kRubber = Color::Hex(0x24272d);
constexpr Color kWood = Color::Hex(0xc89a62);
// The order matters: furnishings below take entries 1, 2 and 4 by index, besides the random picks.
constexpr Color kGoods[] = {Color::Hex(0xc79a5e), Color::Hex(0xd8433f), Color::Hex(0x2f7de1), kAmber,
                            Color::Hex(0xe4e7ec), Color::Hex(0xb98a52)};

/// Lying flat, with its underside on the floor.
Shape Tyre() {
    // The profile ends on the point where it began, which closes the tyre into a ring with a hole
    // of radius 0.21. Its outer radius of 0.35 and height of 0.24 are what TyreRack and TyreStack
    // space their tyres by.
    return Lathe({{0.21f, 0.04f},
                  {0.27f, 0},
                  {0.35f, 0.04f},
                  {0.35f, 0.2f},
                  {0.27f, 0.24f},
                  {0.21f, 0.2f},
                  {0.21f, 0.04f}},
                 14)
        .Paint(kRubber);
}

// Four posts for a piece of the given overall size. The right pair is placed and mirrored, with
// the post middles at size.x / 2. For a depth of 0.7 they stand at z = -0.05 and -0.65.
Shape Uprights(Vec3 size, Color color) {
    Shape posts;
    for (const float z : {-0.05f, 0.05f - size.z}) posts += Block({0.07f, size.y, 0.07f}, {size.x / 2, 0, z}, color);
    return posts.AddMirror();
}

}  // namespace

Shape ToolChest(Color color) {
    Shape chest = Block({1.3f, 0.95f, 0.6f}, {0, 0.12f, -0.35f}, color, 0.025f);
    chest += Block({1.34f, 0.05f, 0.64f}, {0, 1.07f, -0.35f}, kRubber);
    // Five drawers, at 0.2, 0.37, 0.54, 0.71 and 0.88. Each is 0.14 high, which leaves a gap of
    // 0.03, and the top one ends at 1.02, under the lid at 1.07.
    for (float y = 0.2f; y < 1; y += 0.17f) {
        chest += Block({1.16f, 0.14f, 0.02f}, {0, y, -0.655f}, color.Shaded(0.8f));
        chest += Block({0.9f, 0.025f, 0.03f}, {0, y + 0.1f, -0.675f}, kSteel);
    }
    // The mirroring applies to the new block alone, not to the whole chest. These feet fill the
    // 0.12 that the body was raised by.
    return chest += Block({0.1f, 0.12f, 0.5f}, {0.52f, 0, -0.35f}, kRubber).AddMirror();
}

Shape Workbench() {
    Random random(3);
    // The top's surface is at 0.92 + 0.08 = 1, the height on which the two things at the end are
    // set down.
    Shape bench = Block({3.2f, 0.08f, 0.8f}, {0, 0.92f, -0.42f}, kWood, 0.015f);
    bench += Uprights({3, 0.92f, 0.8f}, kDarkSteel);
    bench += Block({1.1f, 0.75f, 0.7f}, {-0.9f, 0.15f, -0.42f}, kDarkSteel, 0.02f);
    bench += Block({3.2f, 1.2f, 0.04f}, {0, 1.2f, -0.04f}, Color::Hex(0x8d98aa));
    for (float x = -1.4f; x < 1.5f; x += 0.2f) {
        const float length = random.Range(0.25f, 0.6f);
        // The underside is worked back from the length, so that all fifteen tools hang from the
        // same line at 2.2.
        bench += Block({0.035f, length, 0.03f}, {x, 2.2f - length, -0.08f}, kDarkSteel);
        bench += Block({0.09f, 0.1f, 0.04f}, {x, 2.17f, -0.08f}, random.Pick(kGoods));
    }
    bench += Block({0.6f, 0.24f, 0.28f}, {0.8f, 1, -0.45f}, kGoods[1], 0.03f);
    return bench += Block({0.22f, 0.2f, 0.35f}, {-1.2f, 1, -0.65f}, kGoods[2], 0.03f);
}

Shape TyreRack() {
    Shape rack = Uprights({3, 2.7f, 0.7f}, kAmber);
    for (const float y : {0.15f, 1.05f, 1.95f}) {
        rack += Block({3, 0.05f, 0.6f}, {0, y, -0.35f}, kDarkSteel);
        // Turned by 90 degrees, a tyre stands on its tread. Its middle sits 0.4 above the shelf's
        // underside: 0.05 of shelf and 0.35 of radius. Nine fit on a shelf, 0.31 apart and 0.24
        // wide.
        for (float x = -1.1f; x < 1.5f; x += 0.31f) rack += Tyre().Turn({0, 0, 90}).Move({x, y + 0.4f, -0.38f});
    }
    return rack;
}

// The step of 0.24 is the height of a tyre, so they rest on each other. Odd ones shift by 0.03 to
// look stacked by hand. A count of zero gives an empty shape.
Shape TyreStack(int count) {
    Shape stack;
    for (int i = 0; i < count; ++i)
        stack += Tyre().Move({0.03f * static_cast<float>(i % 2), 0.24f * static_cast<float>(i), -0.6f});
    return stack;
}

Shape Shelves(uint64_t seed) {
    Random random(seed);
    Shape shelves = Uprights({2.4f, 2.6f, 0.65f}, kGoods[2].Shaded(0.8f));
    for (const float y : {0.15f, 0.9f, 1.65f, 2.4f}) {
        shelves += Block({2.4f, 0.05f, 0.62f}, {0, y, -0.33f}, kSteel);
        for (float x = -0.9f; x < 1; x += 0.58f) {
            // The size is drawn even when the place then stays empty, while the colour is drawn
            // only for a box that is there. Changing either shifts everything after it for the
            // same seed. The widest box, 0.52, is narrower than the step of 0.58, so neighbours
            // don't touch.
            const Vec3 size{random.Range(0.28f, 0.52f), random.Range(0.22f, 0.52f), 0.45f};
            if (random.Chance(0.85f)) shelves += Block(size, {x, y + 0.05f, -0.33f}, random.Pick(kGoods));
        }
    }
    return shelves;
}

Shape Drum(Color color) {
    Shape drum = Cylinder({}, kUp * 0.9f, 0.29f, 14).Paint(color);
    for (const float y : {0.f, 0.29f, 0.58f, 0.88f})
        drum += Cylinder(kUp * y, kUp * (y + 0.035f), 0.305f, 14).Paint(color.Shaded(0.75f));
    // The drum is built around its own axis and moved back from the wall last, so the hoops need
    // no offset.
    return drum.Move({0, 0, -0.5f});
}

Shape Lockers() {
    Shape lockers = Block({2.5f, 2, 0.5f}, {0, 0, -0.27f}, kDarkSteel);
    // Four doors, from -0.92 to 0.91, each 0.55 wide with 0.06 between them.
    for (float x = -0.92f; x < 1; x += 0.61f) {
        lockers += Block({0.55f, 1.84f, 0.03f}, {x, 0.1f, -0.53f}, Color::Hex(0x4f7fae));
        lockers += Block({0.04f, 0.18f, 0.03f}, {x + 0.19f, 0.95f, -0.56f}, kSteel);
        for (const float y : {1.6f, 1.68f, 1.76f}) lockers += Block({0.32f, 0.025f, 0.02f}, {x, y, -0.55f}, kDarkSteel);
    }
    return lockers;
}

// Only the right half is modelled. The seat and back start at x = 0.005, so they all but meet
// their mirror images. The low table in front starts at 0 and becomes 1.2 wide, and it brings the
// whole piece out to z = -2.
Shape Sofa() {
    constexpr Color kLeather = Color::Hex(0xb5562f);
    Shape half = Block({1.05f, 0.36f, 0.85f}, {0.53f, 0.1f, -0.62f}, kLeather, 0.07f);
    half += Block({1.05f, 0.6f, 0.26f}, {0.53f, 0.35f, -0.22f}, kLeather, 0.08f);
    half += Block({0.24f, 0.62f, 0.95f}, {1.17f, 0.04f, -0.56f}, kLeather.Shaded(0.85f), 0.07f);
    half += Block({0.6f, 0.05f, 0.6f}, {0.3f, 0.38f, -1.7f}, kWood);
    half += Block({0.05f, 0.38f, 0.5f}, {0.5f, 0, -1.7f}, kDarkSteel);
    return half.AddMirror();
}

Shape Plant() {
    constexpr int kLeaves = 14;
    Random random(8);
    // The last two points draw a lid from the rim to the middle, 0.02 lower, which serves as the
    // soil.
    Shape plant = Lathe({{0, 0}, {0.22f, 0}, {0.31f, 0.6f}, {0, 0.58f}}, 10).Paint(kGoods[4]);
    for (int i = 0; i < kLeaves; ++i) {
        const float length = random.Range(0.5f, 0.8f);
        // The order of the steps matters. The leaf is first raised by its own half length, so that
        // its lower tip is at the origin. Then it leans 6 to 30 degrees and turns about that tip,
        // and last it goes 0.5 up, where the tip is hidden below the soil.
        plant += Sphere({0.11f, length, 0.025f}, 6)
                     .Paint(Color::Hex(0x3f9a52).Shaded(random.Range(0.75f, 1.1f)))
                     .Move(kUp * length)
                     .Turn({random.Range(6.f, 30.f), 360.f * static_cast<float>(i) / kLeaves, 0})
                     .Move(kUp * 0.5f);
    }
    return plant.Move({0, 0, -0.8f});
}

Shape DrinksMachine() {
    Random random(4);
    Shape machine = Block({1.05f, 1.95f, 0.75f}, {0, 0, -0.42f}, kGoods[1], 0.04f);
    machine += Block({0.66f, 1.25f, 0.02f}, {-0.12f, 0.58f, -0.8f}, Color::Hex(0xcfe6f5)).Use("Glow");
    machine += Block({0.66f, 0.2f, 0.02f}, {-0.12f, 0.2f, -0.8f}, kRubber);
    machine += Block({0.16f, 0.5f, 0.02f}, {0.36f, 1.1f, -0.8f}, kRubber);
    // Four rows of four goods, set 0.02 in front of the glowing panel.
    for (float y = 0.65f; y < 1.7f; y += 0.3f) {
        for (float x = -0.36f; x < 0.2f; x += 0.16f)
            machine += Block({0.09f, 0.19f, 0.02f}, {x, y, -0.82f}, random.Pick(kGoods));
    }
    return machine;
}

Shape RollerDoor() {
    constexpr float kWidth = 5.6f, kHeight = 3.9f, kSlat = 0.3f;
    Shape door = Block({kWidth + 0.7f, 0.55f, 0.5f}, {0, kHeight, -0.25f}, kDarkSteel, 0.06f);
    // Thirteen slats of 0.3 fill the 3.9 exactly. The bound is 0.1 lower, so that a rounding error
    // can't start a fourteenth. The slats at 1.2 and 1.5 pass the test for amber and form one
    // stripe.
    for (float y = 0; y < kHeight - 0.1f; y += kSlat)
        door +=
            Block({kWidth, kSlat, 0.12f}, {0, y, -0.08f}, y > 1.1f && y < 1.6f ? kAmber : kSteel.Shaded(0.85f), 0.03f);
    // The jamb is a shape of its own so that it alone gets mirrored. Its bands match the slats in
    // height and alternate, beginning and ending with amber.
    Shape jamb;
    for (int band = 0; band * kSlat < kHeight - 0.1f; ++band)
        jamb += Block({0.3f, kSlat, 0.3f}, {kWidth / 2 + 0.15f, static_cast<float>(band) * kSlat, -0.15f},
                      band % 2 ? kRubber : kAmber);
    return door += jamb.AddMirror();
}

}  // namespace ct::art
