// The town's textures. Most are nearly white where they are wall, and take each building's colour from its vertices.

#include "art/base/Painter.h"
#include "art/maps/Lot.h"

namespace ct::art {
namespace {

// A picture holds four cells across and four up, so kCell is 128 pixels. A pattern over the whole
// picture has to repeat a whole number of times, or a seam shows between copies.
constexpr int kSide = 512;
constexpr float kCell = kSide / 4.f;  // One bay of one storey.
constexpr Color kFrame = Color::Hex(0xffffff);
constexpr Color kPlaster = Color::Hex(0xece9e4);

/// Paints within one cell of a picture, in shares of that cell.
struct Cell {
    Painter& painter;
    Rect area;
    Random& random;

    Vec2 At(Vec2 share) const { return area.Min() + share * area.Size(); }
    // Parts count upwards from the cell's foot and are not clipped: one that reaches past 0 or 1
    // lands in a neighbouring cell. The radius is in pixels, not a share.
    void Fill(Rect part, Color color, float radius = 0) const {
        const Vec2 corner = At(part.Min()), size = part.Size() * area.Size();
        painter.Rectangle({corner.x, corner.y, size.x, size.y}, color, radius);
    }

    /// Glass that mirrors the sky towards its top, with a streak of light and sometimes a blind.
    void Glass(Rect part, Color low = Color::Hex(0x35506c), Color high = Color::Hex(0x7fa9cf),
               float blinds = 0.3f) const {
        constexpr int kBands = 10;
        const float shade = random.Range(0.85f, 1.12f);
        for (int band = 0; band < kBands; ++band) {
            const float t = static_cast<float>(band) / kBands;
            // Each band reaches up to the top and the next paints over it, so no gap opens between
            // bands. Band 3 starts at 0.3 of the height, 0.3 of the way from low to high.
            Fill({part.x, part.y + part.height * t, part.width, part.height * (1 - t)},
                 Lerp(low, high, t).Shaded(shade));
        }
        const auto in = [&](float x, float y) { return At(part.Min() + part.Size() * Vec2(x, y)); };
        // At most 0.4, because the streak ends 0.6 further on and must stay within the pane.
        const float x = random.Range(0.f, 0.4f);
        painter.Polygon({in(x, 0), in(x + 0.2f, 0), in(x + 0.6f, 1), in(x + 0.4f, 1)}, kWhite.WithAlpha(0.09f));
        const float drop = random.Range(0.2f, 0.6f) * part.height;
        if (random.Chance(blinds)) Fill({part.x, part.Max().y - drop, part.width, drop}, Color::Hex(0xe8e0cc, 0.8f));
        Fill({part.x, part.Max().y - 0.03f, part.width, 0.03f}, kBlack.WithAlpha(0.28f));
    }

    // Painted from back to front, with the bars last over the glass. It reaches 0.06 past either
    // side of `part` and 0.1 below it, which the caller has to leave free.
    void Window(Rect part) const {
        Fill({part.x - 0.06f, part.y - 0.1f, part.width + 0.12f, 0.05f}, kBlack.WithAlpha(0.2f));
        Fill({part.x - 0.035f, part.y - 0.035f, part.width + 0.07f, part.height + 0.08f}, kFrame);
        Fill({part.x - 0.06f, part.y - 0.06f, part.width + 0.12f, 0.045f}, kFrame);
        Glass(part);
        Fill({part.Center().x - 0.01f, part.y, 0.02f, part.height}, kFrame);
        Fill({part.x, part.y + part.height * 0.66f, part.width, 0.018f}, kFrame);
    }
};

ImageData Wall(const Painter::Shader& ground, const std::function<void(const Cell&)>& bay) {
    Painter painter(kSide, kSide, kWhite);
    // The fixed seed gives the same picture on each run. All bays draw from this one source, so an
    // extra draw in one changes the bays after it.
    Random random(7);
    painter.Shade(ground);
    for (int i = 0; i < 16; ++i) {
        const int column = i % 4, row = i / 4;
        bay({painter, {static_cast<float>(column) * kCell, static_cast<float>(row) * kCell, kCell, kCell}, random});
    }
    return painter.image;
}

Color Plaster(Vec2 uv) { return kPlaster.Shaded(0.97f + 0.05f * TilingNoise(uv, 8, 3)); }

/// Courses of bricks, slabs or tiles, `count` across and up.
Color Bond(Vec2 uv, Vec2 count, float stagger, float joint, Color face, Color mortar) {
    // The courses only meet where the picture repeats upwards if count.y * stagger is whole, as 64
    // * 0.5 = 32 is for brick.
    const float row = std::floor(uv.y * count.y), x = uv.x * count.x + row * stagger;
    // `joint` is a share of a brick's height, and the counts make upright joints as thick as level
    // ones: with 32 by 64 bricks, 0.14 of the height is 0.07 of the width.
    if (glm::fract(x) * count.y < joint * count.x || glm::fract(uv.y * count.y) < joint) return mortar;
    return face.Shaded(
        Random(static_cast<uint64_t>(row * 977 + std::fmod(std::floor(x), count.x) * 131)).Range(0.93f, 1.03f));
}

void ShopFront(const Cell& cell, const char* name, Color color, const Path& font) {
    Random& random = cell.random;
    // Door and window swap ends without touching. With the door on the left its frame ends at
    // 0.228 and the window starts at 0.25; otherwise the window ends at 0.75 and the frame starts
    // at 0.772.
    const float door = random.Chance(0.5f) ? 0.08f : 0.78f, window = door < 0.5f ? 0.25f : 0.08f;
    cell.Fill({0, 0, 1, 1}, Color::Hex(0xddd6c8));
    cell.Fill({0.05f, 0, 0.9f, 0.96f}, color.Shaded(0.62f));
    cell.Fill({0.06f, 0.755f, 0.88f, 0.185f}, color, 3);
    cell.painter.Text(font, name, cell.At({0.5f, 0.848f}), 38, kWhite);
    cell.Glass({window, 0.12f, 0.67f, 0.58f}, Color::Hex(0x2c3c4c), Color::Hex(0x6f93b0), 0);
    for (const float shelf : {0.14f, 0.36f}) {
        cell.Fill({window, shelf - 0.015f, 0.67f, 0.015f}, kWhite.WithAlpha(0.5f));
        // The last item starts below window + 0.61 and is 0.042 wide, so it ends within the pane's
        // 0.67.
        for (float x = window + 0.025f; x < window + 0.61f; x += random.Range(0.055f, 0.1f)) {
            const Color goods = Color::FromHsv(Repeat(color.ToHsv().x + random.Range(-0.2f, 0.2f), 1),
                                               random.Range(0.2f, 0.6f), 0.95f, 0.75f);
            cell.Fill({x, shelf, 0.042f, random.Range(0.07f, 0.15f)}, goods, 4);
        }
    }
    cell.Fill({window + 0.33f, 0.12f, 0.01f, 0.58f}, color.Shaded(0.62f));
    cell.Fill({door - 0.008f, 0, 0.156f, 0.7f}, kPlaster);
    cell.Glass({door + 0.004f, 0.07f, 0.132f, 0.46f}, Color::Hex(0x2c3c4c), Color::Hex(0x6f93b0), 0);
    cell.Glass({door + 0.004f, 0.56f, 0.132f, 0.12f}, Color::Hex(0x4c6c88), Color::Hex(0x6f93b0), 0);
    cell.Fill({door + 0.115f, 0.22f, 0.007f, 0.1f}, kWhite);
}

ImageData ShopFronts(const Path& font) {
    constexpr const char* kNames[] = {"BAKERY",  "BOOKS & MAPS", "CAFE LUNA", "FLOWERS",    "PIZZERIA",    "SHOES",
                                      "RECORDS", "PHARMACY",     "TOY BOX",   "NOODLE BAR", "HAIR STUDIO", "CYCLES",
                                      "GELATO",  "HARDWARE",     "TAILOR",    "FRUIT & VEG"};
    constexpr Vec2 kSize{448, 224};
    Painter painter(kShopsAcross * static_cast<int>(kSize.x), kShopsAcross * static_cast<int>(kSize.y), kWhite);
    Random random(3);
    for (int i = 0; i < kShopsAcross * kShopsAcross; ++i) {
        const Vec2 corner = Vec2(i % kShopsAcross, i / kShopsAcross) * kSize;
        // kNames has sixteen entries, so kShopsAcross may be at most 4. Steps of 0.382 keep the
        // hues of neighbours apart: 0, 0.382, 0.764, then 1.146, which wraps to 0.146.
        ShopFront({painter, {corner.x, corner.y, kSize.x, kSize.y}, random}, kNames[i],
                  Color::FromHsv(Repeat(static_cast<float>(i) * 0.382f, 1), 0.66f, 0.68f), font);
    }
    return painter.image;
}

ImageData Plain(int side, const Painter::Shader& shader) { return Painter(side, side, kWhite).Shade(shader).image; }

}  // namespace

Textures PaintTextures(const Generator& generator) {
    Textures all;
    all[kCurtainWall.material] =
        Wall([](Vec2) { return Color::Hex(0xb4c4d2); },
             [](const Cell& cell) {
                 for (const float x : {0.015f, 0.51f})
                     cell.Glass({x, 0.24f, 0.475f, 0.74f}, Color::Hex(0x5b93c4), Color::Hex(0x9fd0f0), 0.06f);
                 cell.Fill({0.015f, 0.01f, 0.97f, 0.21f}, Color::Hex(0x4a7299));
             });
    all[kOffices.material] = Wall(Plaster, [](const Cell& cell) {
        cell.Fill({0.06f, 0.28f, 0.88f, 0.58f}, Color::Hex(0x59626c));
        for (const float x : {0.08f, 0.51f}) cell.Glass({x, 0.3f, 0.41f, 0.54f});
        cell.Fill({0, 0.02f, 1, 0.015f}, kBlack.WithAlpha(0.12f));
    });
    all[kBrick.material] = Wall(
        [](Vec2 uv) {
            return Bond(uv, {32, 64}, 0.5f, 0.14f, Color::Hex(0xbf6b50), Color::Hex(0xc9937c));
        },
        [](const Cell& cell) {
            cell.Window({0.3f, 0.27f, 0.4f, 0.52f});
        });
    all[kStucco.material] = Wall(Plaster, [](const Cell& cell) {
        for (const float x : {0.16f, 0.72f}) cell.Fill({x, 0.26f, 0.12f, 0.55f}, Color::Hex(0x7d9490));
        cell.Window({0.32f, 0.27f, 0.36f, 0.52f});
        cell.Fill({0, 0, 1, 0.035f}, kFrame);
    });
    all[kBalconies.material] = Wall(Plaster, [](const Cell& cell) {
        // Columns 0 and 2 get a plain window, 1 and 3 a balcony, so balconies stand in line above
        // each other.
        if (static_cast<int>(cell.area.x / kCell) % 2 == 0) return cell.Window({0.26f, 0.34f, 0.48f, 0.45f});
        cell.Fill({0.06f, 0.08f, 0.88f, 0.8f}, Color::Hex(0x8c8a88));
        cell.Glass({0.16f, 0.1f, 0.68f, 0.72f});
        // The parapet comes last because it hides the foot of the glass, from 0.1 up to 0.37.
        cell.Fill({0.03f, 0.03f, 0.94f, 0.34f}, AnyOf(cell.random, {0xe88a5a, 0x5aa8c8, 0xffffff, 0xffffff}));
    });
    // Forty boards, ten to a storey, each darkening from 1.02 at its foot to 0.86 under the board
    // above.
    all[kSiding.material] =
        Wall([](Vec2 uv) { return kPlaster.Shaded(1.02f - 0.16f * std::pow(glm::fract(uv.y * 40), 3.f)); },
             [](const Cell& cell) {
                 cell.Window({0.29f, 0.34f, 0.42f, 0.44f});
             });
    all[kSheetMetal.material] =
        Wall([](Vec2 uv) { return kPlaster.Shaded(0.95f + 0.07f * std::sin(uv.x * 48 * 2 * kPi)); },
             [](const Cell& cell) {
                 for (const float x : {0.14f, 0.52f})
                     cell.Glass({x, 0.72f, 0.34f, 0.14f}, Color::Hex(0x56748c), Color::Hex(0x8fb0c8), 0);
                 cell.Fill({0, 0, 1, 0.12f}, Color::Hex(0xa9a7a2));
             });
    all["Shops"] = ShopFronts(generator.Font("Bold"));
    all["Tiles"] = Plain(128, [](Vec2 uv) {
        return Bond(uv, {8, 8}, 0.5f, 0.13f, Color::Hex(0xf6f6f6), Color::Hex(0xc4c4c4));
    });
    all["Ribs"] = Plain(64, [](Vec2 uv) { return kWhite.Shaded(0.9f + 0.1f * std::sin(uv.x * 8 * 2 * kPi)); });
    all["Paving"] = Plain(256, [](Vec2 uv) {
        return Bond(uv, {6, 6}, 0, 0.035f, Color::Hex(0xf6f6f6), Color::Hex(0xd2d2d2));
    });
    all["Ground"] = Plain(256, [](Vec2 uv) {
        return kWhite.Shaded(0.865f + 0.06f * TilingNoise(uv, 4, 3) + 0.1f * TilingNoise(uv, 64, 2));
    });
    // One cast slab of a yard for each side of the ground's texture, weathered, with its joints.
    all["Apron"] = Plain(256, [](Vec2 uv) {
        constexpr float kJoint = 0.012f;
        // The distance to the nearest edges. A joint lies along all four, so that two slabs side
        // by side each give half of it.
        const Vec2 edge = glm::min(uv, 1.f - uv);
        if (std::min(edge.x, edge.y) < kJoint) return kWhite.Shaded(0.77f);
        return kWhite.Shaded(0.86f + 0.07f * TilingNoise(uv, 3, 3) + 0.05f * TilingNoise(uv, 48, 2));
    });
    all["Leaves"] = Plain(128, [](Vec2 uv) {
        const float clumps = TilingNoise(uv, 6, 3), leaves = TilingNoise(uv, 32, 2);
        // Below 0.3 is a dark gap between leaves, above 0.45 full foliage. With clumps 0.5 and
        // leaves 0.2 the mix is 0.38, which gives gaps 0.55 and a shade of 0.79.
        const float gaps = glm::smoothstep(0.3f, 0.45f, clumps * 0.6f + leaves * 0.4f);
        return kWhite.Shaded(0.62f + 0.26f * gaps + 0.12f * leaves);
    });
    all["Water"] = Plain(256, [](Vec2 uv) {
        // The water is brightest where the noise crosses 0.5, and the ninth power thins that to
        // lines: 0.5 gives a shade of 1, while 0.6 gives 0.86.
        return kWhite.Shaded(0.84f + 0.16f * std::pow(1 - std::abs(2 * TilingNoise(uv, 8, 2) - 1), 9.f));
    });
    return all;
}

}  // namespace ct::art
