// Plain shapes and stripes: what liveries are built from.

#include "art/stickers/Sheets.h"

namespace ct::art {
namespace {

// Keeps shapes off the picture's border. Of the 256 pixels from the centre to a side, 0.97 covers
// 248.
constexpr float kEdge = 0.97f;

/// Calls `draw` at `count` even steps from `from` to `to`, also with the share of the way.
void Repeated(int count, float from, float to, const std::function<void(float at, float share)>& draw) {
    for (int i = 0; i < count; ++i) {
        // `count` must be at least 2, or this divides by zero. Five steps give the shares 0, 0.25,
        // 0.5, 0.75 and 1.
        const float share = static_cast<float>(i) / static_cast<float>(count - 1);
        draw(Lerp(from, to, share), share);
    }
}

/// Four rows of squares, which shrink towards the right down to `lastSize` of a cell.
void AddChequers(Stencil& stencil, float lastSize) {
    constexpr int kColumns = 16, kRows = 4;
    constexpr float kCell = 2 * kEdge / kColumns;
    for (int column = 0; column < kColumns; ++column) {
        // Squares shrink about the centres of their cells, so the grid stays in place. With a
        // `lastSize` of 0.15, column 8 has the share 0.5 and squares of 0.575 of a cell.
        const float half = kCell / 2 * Lerp(1, lastSize, static_cast<float>(column) / kColumns);
        for (int row = column % 2; row < kRows; row += 2)
            stencil.Add(Box((Vec2(column - kColumns / 2, row - kRows / 2) + 0.5f) * kCell, Vec2{half}));
    }
}

float Across(float t) { return (2 * t - 1) * kEdge; }

}  // namespace

Outline Heart() {
    return Traced([](float t) {
        const float a = 2 * kPi * t;
        // The curve itself runs from -17 to about 12 in height. Adding 2.5 centres it, and
        // dividing by 17 brings it to about 0.85 up and down and 0.94 to the sides.
        const float y = 13 * std::cos(a) - 5 * std::cos(2 * a) - 2 * std::cos(3 * a) - std::cos(4 * a);
        return Vec2(16 * std::pow(std::sin(a), 3.f), y + 2.5f) / 17.f;
    });
}

Sheet Shapes() {
    Sheet sheet;
    sheet["Circle"].Add(Disc({}, kEdge));
    sheet["Ring"].Add(Disc({}, kEdge)).Cut(Disc({}, 0.76f));
    sheet["Square"].Add(Box({}, Vec2{kEdge}));
    sheet["Frame"].Add(Box({}, Vec2{kEdge})).Cut(Box({}, Vec2{0.78f}));
    // The centre of the corners is not the middle of the height. Moved down by 0.25, the triangle
    // spans -0.8 to 0.85.
    sheet["Triangle"].Add(Regular(3, 1.1f, 0, {0, -0.25f}));
    sheet["Diamond"].Add(Placed(Regular(4, kEdge), {0.65f, 1}));
    sheet["Hexagon"].Add(Regular(6, kEdge));
    sheet["Star"].Add(Regular(5, 1, 0.4f, {0, -0.08f}));
    sheet["Burst"].Add(Regular(14, kEdge, 0.66f));
    sheet["Sparkle"].Add(Regular(4, kEdge, 0.22f));
    sheet["Heart"].Add(Heart());
    // Drawn pointing up, as Symmetric mirrors left and right, then turned to point right.
    sheet["Arrow"].Add(Placed(Symmetric({{0, kEdge}, {0.65f, 0.15f}, {0.26f, 0.15f}, {0.26f, -kEdge}}), {1, 1}, -90));
    sheet["Crescent"].Add(Disc({}, kEdge)).Cut(Disc({0.38f, 0.14f}, 0.82f));
    // The second sine narrows the oval to a point at the top, where `t` is 0 and 1, and leaves the
    // bottom, at 0.5, round.
    sheet["Drop"].Add(Traced(
        [](float t) { return Vec2(0.8f * std::sin(2 * kPi * t) * std::sin(kPi * t), kEdge * std::cos(2 * kPi * t)); }));
    return sheet;
}

Sheet Stripes() {
    Sheet sheet;
    const auto band = [](float y, float half) { return Box({0, y}, {kEdge, half}); };
    sheet["Single"].Add(band(0, 0.09f));
    sheet["Twin"].Add(band(0.11f, 0.08f)).Add(band(-0.11f, 0.08f));
    sheet["Rally"].Add(band(0, 0.11f)).Add(band(0.17f, 0.02f)).Add(band(-0.17f, 0.02f));
    sheet["Retro"].Add(band(0.11f, 0.045f)).Add(band(0, 0.045f), 0.8f).Add(band(-0.11f, 0.045f), 0.6f);
    sheet["Spear"].Add({{-kEdge, 0}, {0.85f, -0.1f}, {kEdge, 0.1f}});
    sheet["Hockey"].Add(
        {{-kEdge, -0.24f}, {0.6f, -0.24f}, {kEdge, 0.3f}, {0.72f, 0.3f}, {0.46f, -0.12f}, {-0.9f, -0.12f}});
    AddChequers(sheet["Chequers"], 1);
    AddChequers(sheet["FadingChequers"], 0.15f);
    Repeated(9, -0.76f, 0.84f, [&](float x, float share) {
        sheet["Slashes"].Add(Box({x, 0}, {Lerp(0.085f, 0.015f, share), 0.2f}, 0.55f));
    });
    Repeated(5, -0.76f, 0.72f, [&](float x, float) {
        const Outline chevron = Symmetric({{0, 0.22f}, {0.3f, 0}, {0.3f, -0.2f}, {0, 0.02f}});
        sheet["Chevrons"].Add(Placed(chevron, {1, 1}, -90, {x, 0}));
    });
    Repeated(15, -0.88f, 0.92f, [&](float x, float share) {
        // The 14 is the count of columns less one, which turns the share back into the column's
        // index; change it along with the 15.
        const float stagger = RoundToInt(share * 14) % 2 == 0 ? 0.06f : -0.06f;
        for (const float y : {-0.24f, 0.f, 0.24f})
            sheet["Dots"].Add(Disc({x, y + stagger}, Lerp(0.085f, 0.012f, share)));
    });
    Repeated(5, -0.24f, 0.24f, [&](float y, float share) {
        // The wrap scatters the left ends: the five lines start at about -0.76, -0.3, -0.55, -0.8
        // and -0.34.
        const float tip = -kEdge + 0.7f * Repeat(share * 2.6f + 0.3f, 1);
        sheet["SpeedLines"].Add({{tip, y}, {0.82f + y / 2, y - 0.04f}, {0.86f + y / 2, y + 0.04f}});
    });
    const auto pointed = [](float half) { return [half](float t) { return half * std::sin(kPi * t); }; };
    for (const float y : {0.09f, -0.09f}) {
        sheet["Waves"].Add(
            Ribbon([y](float t) { return Vec2(Across(t), y + 0.13f * std::sin(3 * kPi * t)); }, pointed(0.05f)));
        // Both ribbons start at the height -0.25 and fan out to 0.47 and -0.07 at the right, the
        // upper one about twice as thick as the lower.
        sheet["Sweep"].Add(Ribbon([y](float t) { return Vec2(Across(t), (0.45f + 2 * y) * t * t * t + y * t - 0.25f); },
                                  pointed(0.05f + y / 5)));
    }
    return sheet;
}

}  // namespace ct::art
