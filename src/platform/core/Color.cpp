/*
 * Converts colours between RGB and hue, saturation and value, with hue as a fraction of a full
 * turn.
 */
#include "platform/core/Color.h"

namespace ct {

Color Color::FromHsv(float hue, float saturation, float value, float alpha) {
    const auto channel = [&](float sector) {
        const float k = Repeat(sector + hue * 6.f, 6.f);
        // For hue 0, k is 5, 3 and 1, so full saturation and value give red: 1, 0, 0.
        return value * (1.f - saturation * Clamp01(std::min(k, 4.f - k)));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

Vec3 Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float range = value - std::min({r, g, b});
    if (range <= 0.f || value <= 0.f) return {0, 0, value};
    const float sector = value == r ? (g - b) / range : value == g ? 2.f + (b - r) / range : 4.f + (r - g) / range;
    return {Repeat(sector / 6.f, 1.f), range / value, value};
}

}  // namespace ct
