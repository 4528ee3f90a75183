#pragma once

#include "platform/core/Math.h"

namespace ct {

/// A colour as it is shown (sRGB), each channel 0..1. It starts as transparent black.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.f) : r(r), g(g), b(b), a(a) {}
    static constexpr Color Hex(uint32_t rgb, float alpha = 1.f) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    /// Hue, saturation and value are each 0..1.
    static Color FromHsv(float hue, float saturation, float value, float alpha = 1.f);
    Vec3 ToHsv() const;

    Vec3 Rgb() const { return {r, g, b}; }
    Vec4 Rgba() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Lighter or darker by `factor`, with the same alpha.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    bool operator==(const Color&) const = default;
};

constexpr Color kWhite{1, 1, 1};
constexpr Color kBlack{0, 0, 0};
constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color a, Color b, float t) { return a * (1.f - Clamp01(t)) + b * Clamp01(t); }

/// A colour in four bytes, for pixels and vertices.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    constexpr Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Color32&) const = default;

private:
    static constexpr uint8_t ToByte(float channel) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is never negative here, and this stays constexpr.
        return channel > 0.f ? static_cast<uint8_t>(Clamp01(channel) * 255.f + 0.5f) : 0;
    }
};

}  // namespace ct
