// Racing numbers and emblems.

#include "art/stickers/Sheets.h"

namespace ct::art {
namespace {

constexpr float kInk = 0.08f;

/// Pointed at both ends, from the origin to (0, 1).
Outline Leaf(float width) {
    return Ribbon([](float t) { return Vec2(0, t); }, [=](float t) { return width * std::sin(kPi * t); });
}

void AddLaurel(Stencil& stencil) {
    // Eight stations from -80 to 46 degrees carry two leaves each. A leaf turns with its station,
    // so `lean` is measured from the direction of the ring.
    for (float degrees = -80; degrees < 55; degrees += 18) {
        for (const float lean : {38.f, -24.f})
            stencil.AddPair(Placed(Leaf(0.2f), Vec2{0.3f}, degrees + lean, Polar(0.76f, degrees)));
    }
}

void AddSkull(Stencil& stencil) {
    // The bones come first, since the skull has to lie over them. They cross in the middle, so the
    // mirrored knuckles of one bone's end land on the far end of the other.
    for (const float degrees : {38.f, -38.f}) {
        stencil.Add(Placed(Box({}, {0.95f, 0.07f}), {1, 1}, degrees, {0, -0.12f}));
        for (const float knuckle : {-4.5f, 4.5f})
            stencil.AddPair(Disc(Polar(0.97f, degrees + knuckle) + Vec2(0, -0.12f), 0.1f));
    }
    // Cutting a skull 0.05 larger before adding the real one leaves a gap between it and the
    // bones. Nose, eyes and teeth must be cut after that, or the fill would close them.
    stencil.Cut(Disc({0, 0.18f}, 0.59f)).Cut(Box({0, -0.4f}, {0.35f, 0.27f}));
    stencil.Add(Disc({0, 0.18f}, 0.54f)).Add(Box({0, -0.4f}, {0.3f, 0.22f})).Cut(Regular(3, 0.1f, 0, {0, -0.16f}));
    for (const float side : {-1.f, 1.f}) stencil.Cut(Oval({0.22f * side, 0.1f}, {0.15f, 0.17f}));
    for (const float x : {-0.15f, 0.f, 0.15f}) stencil.Cut(Box({x, -0.54f}, {0.018f, 0.1f}));
}

void AddFlags(Stencil& stencil) {
    constexpr float kCell = 0.125f, kLean = -28;
    constexpr Vec2 kCrossing{0, -0.3f};
    stencil.AddPair(Placed(Box({0, 0.25f}, {0.025f, 0.72f}), {1, 1}, kLean, kCrossing));
    const auto cloth = [&](Vec2 center, Vec2 half) { return Placed(Box(center, half), {1, 1}, kLean, kCrossing); };
    stencil.AddPair(cloth({0.28f, 0.69f}, Vec2{2 * kCell + 0.02f}));
    for (int cell = 0; cell < 16; ++cell) {
        // Adding the row number shifts every other row by one, which makes a checkerboard: row 0
        // inks cells 1 and 3, row 1 cells 4 and 6.
        if ((cell + cell / 4) % 2 == 0) continue;
        const Outline square = cloth(Vec2(0.28f, 0.69f) + (Vec2(cell % 4, cell / 4) - 1.5f) * kCell, Vec2{kCell / 2});
        stencil.Add(square, kInk).Add(Placed(square, {-1, 1}), kInk);
    }
}

}  // namespace

Outline Shield() {
    // The right half, from the top centre down to the tip. The curve runs from (0.76, 0.2) to (0,
    // -0.95), and the points put before it add the top edge and the straight side. Symmetric
    // supplies the left half.
    Outline half = Traced([](float t) { return Vec2(0.76f * std::cos(t * kPi / 2), 0.2f - 1.15f * t); });
    half.insert(half.begin(), {{0, 0.95f}, {0.35f, 0.78f}, {0.76f, 0.74f}});
    return Symmetric(half);
}

Sheet Numbers(const Generator& generator) {
    const Path racing = generator.Font("Racing"), slab = generator.Font("Slab");
    Sheet sheet;
    for (int digit = 0; digit < 10; ++digit)
        sheet["Digit" + std::to_string(digit)].Text(racing, std::to_string(digit), {}, 2.2f);
    // Each disc covers the middle of the one before, so the 0.9 one shows only as a ring 0.05
    // wide.
    sheet["Roundel"]
        .Add(Disc({}, 0.97f))
        .Add(Disc({}, 0.9f), kInk)
        .Add(Disc({}, 0.85f))
        .Text(slab, "7", {}, 1.5f, kInk);
    sheet["Plate"].Add(Box({}, {0.82f, 0.55f}, 0.25f)).Text(racing, "28", {}, 1.1f, kInk);
    sheet["Badge"].Add(Shield()).Text(slab, "12", {0, 0.1f}, 0.95f, kInk);
    AddLaurel(sheet["Champion"].Text(slab, "1", {}, 1.25f));
    return sheet;
}

Sheet Emblems() {
    Sheet sheet;
    sheet["Shield"].Add(Shield()).Cut(Placed(Shield(), Vec2{0.88f})).Add(Placed(Shield(), Vec2{0.8f}));
    sheet["Shield"].Cut(Regular(5, 0.42f, 0.17f, {0, 0.08f}));
    // Centre and half width shrink by the same 0.075, so all rows begin at x = 0.17 and only the
    // outer ends step in, from 0.93 to 0.48. The disc cut afterwards trims the inner ends.
    for (float row = 0; row < 4; ++row)
        sheet["Wings"].AddPair(Box({0.55f - 0.075f * row, 0.18f - 0.12f * row}, {0.38f - 0.075f * row, 0.045f}, 0.9f));
    sheet["Wings"].Cut(Disc({}, 0.31f)).Add(Disc({}, 0.27f)).Cut(Regular(5, 0.22f, 0.09f));
    AddLaurel(sheet["Laurel"].Add(Regular(5, 0.4f, 0.16f)));
    AddSkull(sheet["Skull"]);
    AddFlags(sheet["Flags"]);
    sheet["Crown"].Add(Symmetric({{0, 0.6f}, {0.32f, -0.02f}, {0.82f, 0.38f}, {0.62f, -0.42f}}));
    sheet["Crown"]
        .Add(Box({0, -0.58f}, {0.62f, 0.09f}))
        .Add(Disc({0, 0.64f}, 0.12f))
        .AddPair(Disc({0.82f, 0.42f}, 0.11f));
    // Ten teeth, whose roots reach in to 0.65, under the disc of 0.74, so no gap shows between
    // them.
    for (float degrees = 0; degrees < 360; degrees += 36)
        sheet["Cog"].Add(Placed(Symmetric({{0.1f, 0.95f}, {0.18f, 0.65f}}), {1, 1}, degrees));
    sheet["Cog"].Add(Disc({}, 0.74f)).Cut(Disc({}, 0.42f)).Add(Regular(6, 0.26f));
    // The negative height turns the heart upside down.
    sheet["Paw"].Add(Placed(Heart(), {0.55f, -0.5f}, 0, {0, -0.35f})).Add(Oval({0, -0.3f}, {0.36f, 0.38f}));
    sheet["Paw"].AddPair(Placed(Disc({}, 1), {0.19f, 0.28f}, -8, {0.25f, 0.52f}));
    sheet["Paw"].AddPair(Placed(Disc({}, 1), {0.17f, 0.25f}, -28, {0.68f, 0.14f}));
    sheet["Target"].Add(Disc({}, 0.8f)).Cut(Disc({}, 0.68f)).Add(Disc({}, 0.14f));
    for (const float degrees : {0.f, 90.f, 180.f, 270.f})
        sheet["Target"].Add(Placed(Box({0, 0.66f}, {0.05f, 0.31f}), {1, 1}, degrees));
    sheet["Spade"]
        .Add(Placed(Heart(), {0.85f, -0.85f}, 0, {0, 0.2f}))
        .Add(Symmetric({{0.03f, -0.1f}, {0.1f, -0.65f}, {0.32f, -0.92f}}));
    sheet["Compass"].Add(Disc({}, 0.68f)).Cut(Disc({}, 0.6f)).Add(Placed(Regular(4, 0.58f, 0.2f), {1, 1}, 45), 0.8f);
    sheet["Compass"].Add(Regular(4, 0.97f, 0.22f));
    // Each triangle covers one half of a point of the large star, so the two halves are told
    // apart.
    for (const float degrees : {0.f, 90.f, 180.f, 270.f})
        sheet["Compass"].Add(Placed({{0, 0}, {0, 0.97f}, Polar(0.22f, 45)}, {1, 1}, degrees), 0.6f);
    sheet["Peaks"].Add({{-0.97f, -0.45f},
                        {-0.5f, 0.18f},
                        {-0.3f, -0.03f},
                        {0.1f, 0.58f},
                        {0.45f, 0.05f},
                        {0.58f, 0.17f},
                        {0.97f, -0.45f}});
    // This hole stays inside the highest peak, 0.14 below its tip, so the outline remains whole.
    sheet["Peaks"].Cut({{0.1f, 0.44f}, {0.3f, 0.12f}, {0.17f, 0.18f}, {0.08f, 0.02f}, {0.01f, 0.18f}, {-0.12f, 0.1f}});
    return sheet;
}

}  // namespace ct::art
