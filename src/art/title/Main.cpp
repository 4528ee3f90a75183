// The picture behind the start-up screens, the flags of the languages, and the game's icon for the desktop.
#include <array>

#include "art/base/Generator.h"
#include "art/base/Painter.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"

namespace ct::art {
namespace {

constexpr int kWidth = 1600, kHeight = 900;
constexpr float kRoadTop = 150;  ///< Pixels.
constexpr Color kNight = Color::Hex(0x0e1420), kLit = Color::Hex(0xffd98a);

void PaintTowers(Painter& picture, Random& random, Vec2 heights, Color color, float litShare) {
    constexpr Vec2 kPane{14, 20};
    for (float x = -20; x < kWidth;) {
        // Braces evaluate their values from left to right, which fixes the order in which the
        // random numbers are drawn. The width is whole panes plus a margin: 4 panes make 64
        // pixels, with windows at 8, 22, 36 and 50.
        const Rect tower{x, kRoadTop, kPane.x * static_cast<float>(random.Range(4, 9)) + 8,
                         random.Range(heights.x, heights.y)};
        picture.Rectangle(tower, color);
        // The roof block and the mast start a pixel below the tower's top, so no gap shows between
        // them.
        if (random.Chance(0.4f)) picture.Rectangle({x + 16, tower.Max().y - 1, tower.width - 32, 18}, color);
        if (random.Chance(0.25f)) picture.Rectangle({tower.Center().x, tower.Max().y - 1, 3, 50}, color);
        for (float y = kRoadTop + 14; y < tower.Max().y - kPane.y; y += kPane.y) {
            for (float left = x + 8; left < tower.Max().x - 10; left += kPane.x) {
                if (random.Chance(litShare))
                    picture.Rectangle({left, y, 7, 10}, kLit.WithAlpha(random.Range(0.35f, 0.95f)));
            }
        }
        // A negative gap lets the next tower overlap this one.
        x += tower.width + random.Range(-6.f, 14.f);
    }
}

void PaintCar(Painter& picture, Vec2 at) {
    const auto outline = [&](std::vector<Vec2> points, Color color) {
        for (Vec2& point : points) point += at;
        picture.Polygon(points, color);
    };
    // The beam comes first, so the body covers its start.
    outline({{150, 40}, {520, 62}, {520, 0}, {150, 30}}, kLit.WithAlpha(0.12f));
    outline({{-150, 16}, {-156, 52}, {-120, 60}, {-66, 86}, {10, 88}, {62, 58}, {140, 46}, {156, 32}, {154, 14}},
            Color::Hex(0xffb224));
    outline({{-98, 60}, {-62, 79}, {6, 81}, {44, 58}}, kNight);
    outline({{-156, 50}, {-138, 50}, {-138, 42}, {-155, 42}}, Color::Hex(0xff4540));
    for (const float axle : {-96.f, 98.f}) {
        const Vec2 hub = at + Vec2{axle, 24};
        // From large to small, as each circle covers the middle of the one before.
        picture.Circle(hub, 30, kNight)
            .Circle(hub, 25, kBlack)
            .Circle(hub, 16, Color::Hex(0xc3cad6))
            .Circle(hub, 5, kNight);
    }
}

ImageData Skyline() {
    // The stars and the three rows of towers draw from this one generator in turn, so an extra
    // draw anywhere changes what follows it. The fixed seed keeps the picture the same from run to
    // run.
    Random random(6);
    Painter picture(kWidth, kHeight);
    picture.Shade([](Vec2 uv) {
        // From orange to purple between 0.2 and 0.5 of the height, while the night blue comes in
        // from 0.3 to 0.9; at 0.6 it makes up half.
        const Color glow = Lerp(Color::Hex(0xffa35c), Color::Hex(0x8a4f8f), (uv.y - 0.2f) / 0.3f);
        return Lerp(glow, Color::Hex(0x16234a), SmoothStep(0, 1, (uv.y - 0.3f) / 0.6f));
    });
    for (int star = 0; star < 90; ++star)
        picture.Circle(Vec2{random.Value(), random.Range(0.68f, 1.f)} * Vec2{kWidth, kHeight}, 1.2f,
                       kWhite.WithAlpha(0.7f * random.Value()));
    picture.Circle({1180, 350}, 120, Color::Hex(0xffd9a0));
    // Back to front, over the sun: each row is darker and on the whole lower than the one behind,
    // covers part of it, and has a larger share of lit windows.
    PaintTowers(picture, random, {120, 300}, Color::Hex(0x523d70), 0);
    PaintTowers(picture, random, {70, 250}, Color::Hex(0x37305c), 0.12f);
    PaintTowers(picture, random, {40, 160}, Color::Hex(0x1b1f3a), 0.3f);
    // One pixel higher than the towers' base, to leave no gap under them.
    picture.Rectangle({0, 0, kWidth, kRoadTop + 1}, kNight)
        .Rectangle({0, kRoadTop - 3, kWidth, 4}, Color::Hex(0x39415c));
    for (float x = 10; x < kWidth; x += 130) picture.Rectangle({x, 100, 70, 4}, Color::Hex(0x39415c));
    PaintCar(picture, {560, 112});
    return picture.image;
}

constexpr Vec2 kFlag{192, 128};
constexpr Color kFlagRed = Color::Hex(0xd8262f);

/// For English.
ImageData CrossedFlag() {
    Painter flag(kFlag.x, kFlag.y, Color::Hex(0x1d3a86));
    // Both strokes of a colour come before the next colour, so the white of one diagonal does not
    // cut the red of the other. The upright cross follows and covers the diagonals' middle.
    for (const auto& [width, color] : {std::pair{24.f, kWhite}, {8.f, kFlagRed}})
        flag.Stroke({}, kFlag, width, color).Stroke({0, kFlag.y}, {kFlag.x, 0}, width, color);
    for (const auto& [width, color] : {std::pair{42.f, kWhite}, {25.f, kFlagRed}})
        flag.Stroke({0, kFlag.y / 2}, {kFlag.x, kFlag.y / 2}, width, color)
            .Stroke({kFlag.x / 2, 0}, {kFlag.x / 2, kFlag.y}, width, color);
    return flag.image;
}

/// The sizes that desktops ask an application's icon for, in pixels.
constexpr std::array kIconSizes{16, 24, 32, 48, 64, 128, 256, 512};

/// The title's dusk and car on a rounded tile, drawn for each size rather than shrunk, so that small ones stay sharp.
ImageData Icon(int size) {
    const float unit = static_cast<float>(size) / 512;  // The design is 512 units across.
    const auto at = [unit](float x, float y) { return Vec2{x, y} * unit; };
    const auto area = [unit](float x, float y, float width, float height) {
        return Rect{x * unit, y * unit, width * unit, height * unit};
    };
    const Rect tile = area(16, 16, 480, 480);
    const float corner = 96 * unit;
    Painter icon(size, size);
    // Drawn for the tile's alpha: the loop below replaces its colour with the sky's. The sky has a
    // painter of its own because its rectangles would spill over the tile's rounded corners.
    icon.Rectangle(tile, Color::Hex(0x16234a), corner);
    Painter sky(size, size);
    sky.Shade([](Vec2 uv) {
        const Color glow = Lerp(Color::Hex(0xffa35c), Color::Hex(0x8a4f8f), (uv.y - 0.3f) / 0.25f);
        return Lerp(glow, Color::Hex(0x16234a), SmoothStep(0, 1, (uv.y - 0.45f) / 0.45f));
    });
    sky.Circle(at(360, 300), 62 * unit, Color::Hex(0xffd9a0));
    // Towers against the glow; below 48 pixels their windows would only blur.
    struct Tower {
        float left, width, height;
    };
    for (const Tower tower : {Tower{40, 70, 230},
                              {104, 56, 300},
                              {154, 80, 190},
                              {226, 60, 260},
                              {280, 90, 170},
                              {392, 64, 240},
                              {446, 60, 200}}) {
        sky.Rectangle(area(tower.left, 150, tower.width, tower.height), Color::Hex(0x2a2850));
        if (size < 48) continue;
        for (float y = 190; y < 140 + tower.height; y += 34)
            for (float x = tower.left + 12; x < tower.left + tower.width - 20; x += 22)
                sky.Rectangle(area(x, y, 10, 16), kLit.WithAlpha(0.6f));
    }
    sky.Rectangle(area(0, 0, 512, 152), kNight).Rectangle(area(0, 146, 512, 8), Color::Hex(0x39415c));
    // Only the tile shows the sky.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Color32& pixel = icon.image.At(x, y);
            const Color32 behind = sky.image.At(x, y);
            if (pixel.a > 0) pixel = Color32{behind.r, behind.g, behind.b, pixel.a};
        }
    const auto shape = [&](std::vector<Vec2> points, Color color) {
        for (Vec2& point : points) point = at(point.x, point.y);
        icon.Polygon(points, color);
    };
    // The title's car, larger, filling the tile's lower half.
    constexpr Vec2 kCar{256, 118};
    constexpr float kScale = 1.35f;
    // From the car's coordinates to design units; `shape` then goes on to pixels. The rear, at
    // -156, lands on 256 - 156 * 1.35 = 45 and the nose on 467, inside the tile's 16 to 496.
    const auto car = [&](std::vector<Vec2> points, Color color) {
        for (Vec2& point : points) point = kCar + point * kScale;
        shape(std::move(points), color);
    };
    car({{-150, 16}, {-156, 52}, {-120, 60}, {-66, 86}, {10, 88}, {62, 58}, {140, 46}, {156, 32}, {154, 14}},
        Color::Hex(0xffb224));
    car({{-98, 60}, {-62, 79}, {6, 81}, {44, 58}}, kNight);
    car({{140, 44}, {154, 38}, {154, 30}, {138, 30}}, Color::Hex(0xfff2c4));
    for (const float axle : {-96.f, 98.f}) {
        // The wheels bypass `car`, so they apply its offset and scale themselves, and their radii
        // take both `unit` and `kScale`.
        const Vec2 hub = at(kCar.x + axle * kScale, kCar.y + 20 * kScale);
        icon.Circle(hub, 34 * unit * kScale, kNight)
            .Circle(hub, 27 * unit * kScale, kBlack)
            .Circle(hub, 17 * unit * kScale, Color::Hex(0xc3cad6))
            .Circle(hub, 5 * unit * kScale, kNight);
    }
    return icon.image;
}

void Generate(const Generator& generator) {
    for (const int size : kIconSizes) generator.Write(Format("Desktop/Icon{}", size), Icon(size));
    generator.Write("Title/Skyline", Skyline());
    generator.Write("Flags/English", CrossedFlag());
    // White with a red upper half. The rectangle starts at half height and reaches past the top
    // edge.
    generator.Write("Flags/Indonesian",
                    Painter(kFlag.x, kFlag.y, kWhite).Rectangle({0, kFlag.y / 2, kFlag.x, kFlag.y}, kFlagRed).image);
}

}  // namespace
}  // namespace ct::art

int main(int argc, char** argv) { return ct::art::Generator::Main(argc, argv, ct::art::Generate); }
