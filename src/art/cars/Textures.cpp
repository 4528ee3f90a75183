/*
 * Paints the small pictures for lights, shadow, neon, effects and the engines' belt. Most of them
 * shade each pixel from its uv through SoftPatch, either as grey on black for the light cookies or
 * as the alpha of white for the masks.
 */
#include "art/base/Painter.h"
#include "art/cars/Parts.h"

namespace ct::art {
namespace {

/// 1 within a rounded rectangle of half size `core`, fading to 0 at the picture's edge.
float SoftPatch(Vec2 uv, float core) {
    // Only the distance beyond the core counts. The fade ends at 0.49, just short of the edge, so
    // `core` must stay below that.
    return SmoothStep(1, 0, Length(glm::max(glm::abs(uv - 0.5f) - core, 0.f)) / (0.49f - core));
}

/// White, so that its edges never darken a tint.
ImageData Mask(int size, const std::function<float(Vec2 uv)>& alpha) {
    return Painter(size, size, kWhite.WithAlpha(0)).Shade([&](Vec2 uv) { return kWhite.WithAlpha(alpha(uv)); }).image;
}

ImageData Cookie(float cutOff) {
    return Painter(64, 64, kBlack)
        .Shade([cutOff](Vec2 uv) {
            // The light is cut off along v: with a cutOff of 0.5 it is untouched up to 0.5 and
            // gone by 0.58.
            const float level = SoftPatch(uv, 0.1f) * SmoothStep(1, 0, (uv.y - cutOff) / 0.08f);
            return Color{level, level, level};
        })
        .image;
}

}  // namespace

void WriteTextures(const Generator& generator) {
    generator.Write("Cookie_CloseLight", Cookie(0.5f));
    generator.Write("Cookie_FarLight", Cookie(0.9f));
    generator.Write("Cars/Shadow", Mask(64, [](Vec2 uv) { return SoftPatch(uv, 0.29f); }));
    generator.Write("Cars/Neon", Mask(64, [](Vec2 uv) { return SoftPatch(uv, 0.17f); }));
    generator.Write("Effects/Spark", Mask(16, [](Vec2 uv) { return SoftPatch(uv, 0.05f); }));
    generator.Write("Effects/Smoke",
                    Mask(64, [](Vec2 uv) { return SoftPatch(uv, 0) * Clamp01(0.3f + TilingNoise(uv, 4, 3)); }));
    generator.Write("Effects/TireMark", Mask(32, [](Vec2 uv) {
                        // The sides fade over an eighth of the width, and the cosine makes four
                        // waves between 0.7 and 1 across it.
                        return SmoothStep(0, 1, std::min(uv.x, 1 - uv.x) * 8) *
                               (0.85f + 0.15f * std::cos(uv.x * 8 * kPi));
                    }));
    generator.Write("CarParts/Belt",
                    Painter(16, 4, Color::Hex(0x1c1d20)).Rectangle({0, 0, 6, 4}, Color::Hex(0x55585e)).image);
}

}  // namespace ct::art
