/*
 * Every draw goes through Next, which adds a constant to the state and hashes the sum. The other
 * functions shape its bits, so changing how many draws one makes shifts every later result.
 */
#include "platform/core/Random.h"

namespace ct {

Random& Random::Shared() {
    static Random shared;
    return shared;
}

uint32_t Random::Next() {
    uint64_t mixed = state += 0x9E3779B97F4A7C15ull;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9ull;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((mixed ^ mixed >> 31) >> 32);
}

// 24 bits are as many as a float holds exactly, so the result never rounds up to 1.
float Random::Value() { return static_cast<float>(Next() >> 8) / (1 << 24); }

int Random::Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<uint64_t>(int64_t{high} - low);
    // Multiply and shift: with a span of 10, a draw of 0x80000000 gives 5.
    return static_cast<int>(low + static_cast<int64_t>(Next() * span >> 32));
}

float Random::Range(float low, float high) { return low + (high - low) * Value(); }

Vec3 Random::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (LengthSquared(point) <= 1.f) return point;
    }
}

Color Random::ColorHsv(Vec2 hue, Vec2 saturation, Vec2 value) {
    // Braces draw left to right; as call arguments, the order would be the compiler's choice.
    const Vec3 hsv{Range(hue.x, hue.y), Range(saturation.x, saturation.y), Range(value.x, value.y)};
    return Color::FromHsv(hsv.x, hsv.y, hsv.z);
}

}  // namespace ct
