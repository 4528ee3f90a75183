// The materials that an owner chooses from. Each picture covers kTextureMetres and tiles.

#include "art/base/Painter.h"
#include "art/houses/Houses.h"
#include "platform/core/Random.h"

namespace ct::art {
namespace {

using Shader = Painter::Shader;

/// Courses of bricks, boards or tiles. `bulge` darkens each towards its top, as if the next lay over it.
Shader Courses(Vec2 count, float stagger, uint32_t face, uint32_t joint, float variety, float bulge = 0) {
    // `count` is pieces across and courses up. Zero across gives unbroken boards. For the picture
    // to tile upwards, stagger times count.y has to be a whole number, as 0.375 * 8 = 3.
    return [=](Vec2 uv) {
        constexpr float kJoint = 0.007f;
        const float row = std::floor(uv.y * count.y), x = uv.x * count.x + row * stagger,
                    up = glm::fract(uv.y * count.y);
        // `up` and `x` count in pieces, so the joint is scaled by the count to stay 0.007 of the
        // picture in both directions. With 12 courses it takes 0.084 of each.
        if (up < kJoint * count.y || (count.x > 0 && glm::fract(x) < kJoint * count.x)) return Color::Hex(joint);
        // The seed wraps the column at count.x, so a piece cut by the right edge has the same tint
        // where it goes on at the left. With 8 across, x = 8.4 and x = 0.6 both give column 0. The
        // max avoids a remainder by zero for unbroken boards.
        Random piece(static_cast<uint64_t>(row * 977 + std::fmod(std::floor(x), std::max(count.x, 1.f)) * 131));
        return Color::Hex(face).Shaded(1 + piece.Range(-variety, variety) - bulge * up * up +
                                       0.06f * (TilingNoise(uv, 16, 2) - 0.5f));
    };
}

Shader Plaster(uint32_t color, float roughness = 0.05f) {
    return [=](Vec2 uv) { return Color::Hex(color).Shaded(1 + roughness * (TilingNoise(uv, 32, 3) - 0.5f)); };
}

// Swaps the two coordinates, so that level courses become upright boards or seams.
Shader Turned(Shader shader) {
    return [shader = std::move(shader)](Vec2 uv) { return shader({uv.y, uv.x}); };
}

Shader Logs() {
    // Eight logs. The sine is zero where two meet, which halves the brightness there, and the root
    // lets it climb quickly, so the dark seams stay narrow. The noise starts afresh on each log.
    return [](Vec2 uv) {
        return Color::Hex(0xc8945c).Shaded(0.5f + 0.5f * std::sqrt(std::abs(std::sin(uv.y * 8 * kPi))) +
                                           0.1f * (TilingNoise({uv.x, glm::fract(uv.y * 8)}, 4, 2) - 0.5f));
    };
}

// Takes a plain function pointer, so the tests passed in can't capture anything.
Shader Pattern(uint32_t first, uint32_t second, bool (*isSecond)(Vec2 uv)) {
    return [=](Vec2 uv) { return Color::Hex(isSecond(uv) ? second : first); };
}

// A finish is known by its place in its list, so moving an entry changes what that index shows.
std::vector<Shader> ShadersOf(std::string_view list) {
    if (list == "ExteriorWall") {
        return {Logs(),
                Courses({0, 12}, 0, 0xfbf3e0, 0xbdb4a0, 0.01f, 0.1f),
                Courses({8, 24}, 0.5f, 0xc26a4e, 0xd8c8b4, 0.1f),
                Plaster(0xfff0d0),
                Courses({0, 12}, 0, 0x9cc4e4, 0x62869f, 0.015f, 0.12f),
                Courses({4, 8}, 0.375f, 0xc2bcb0, 0x8c877e, 0.12f)};
    }
    if (list == "Roof") {
        return {Courses({8, 8}, 0.5f, 0x5f8a5c, 0x3c5a3c, 0.06f, 0.2f),
                Courses({10, 8}, 0, 0xd4704c, 0x8e4430, 0.06f, 0.25f),
                Courses({8, 10}, 0.5f, 0x6c7686, 0x434a56, 0.08f, 0.15f),
                Turned(Courses({0, 6}, 0, 0x3f6f9f, 0x8fb4d6, 0.02f)),
                Courses({12, 8}, 0.375f, 0xa87c54, 0x60442c, 0.13f, 0.22f),
                Turned(Courses({0, 6}, 0, 0xb8403a, 0xde7a70, 0.02f))};
    }
    if (list == "InteriorWall") {
        return {
            Turned(Courses({0, 12}, 0, 0xe6c493, 0xb08c5c, 0.04f)),
            Plaster(0xfaf0dc),
            Plaster(0xbcd8c4),
            Pattern(0xe6eef8, 0xb4cdea, [](Vec2 uv) { return glm::fract(uv.x * 8) < 0.5f; }),
            Pattern(0xf4cfc4, 0xfff6ee,
                    [](Vec2 uv) { return Length(glm::fract(Vec2(uv.x + uv.y, uv.x - uv.y) * 6.f) - 0.5f) < 0.17f; }),
            Courses({8, 24}, 0.5f, 0xcf8468, 0xe8dccc, 0.09f)};
    }
    // Any name other than the three above ends up here. The check has six squares each way, an
    // even number, so its colours still alternate across the picture's edges.
    return {Courses({1, 12}, 0.4167f, 0xb88452, 0x78522f, 0.09f),
            Courses({2, 16}, 0.375f, 0xe2c08c, 0xb4925e, 0.05f),
            Courses({4, 4}, 0, 0xe4e2dc, 0xa8a6a0, 0.025f),
            Plaster(0x7f9cc0, 0.2f),
            Pattern(0xf2f0ea, 0x4a4e58, [](Vec2 uv) { return (FloorToInt(uv.x * 6) + FloorToInt(uv.y * 6)) % 2 == 0; }),
            Courses({6, 6}, 0, 0xd68c62, 0xe8d8c0, 0.07f)};
}

}  // namespace

// Returns the pictures in the order of the list, all of the same size.
std::vector<ImageData> Finishes(std::string_view list) {
    constexpr int kSide = 384;
    std::vector<ImageData> pictures;
    for (const Shader& shader : ShadersOf(list)) pictures.push_back(Painter(kSide, kSide, kWhite).Shade(shader).image);
    return pictures;
}

}  // namespace ct::art
