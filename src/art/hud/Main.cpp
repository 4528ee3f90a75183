#include "art/base/Generator.h"
#include "art/base/Painter.h"

namespace ct::art {
namespace {

/// Three quarters of a ring, clockwise from the top.
ImageData GaugeArc() {
    const auto distance = [](Vec2 pixel) {
        const Vec2 p = pixel - 128.f;
        return std::max(std::abs(Length(p) - 116) - 9, std::min(-p.x, p.y));
    };
    return Painter(256, 256, kWhite.WithAlpha(0)).Fill({0, 0, 256, 256}, distance, kWhite).image;
}

ImageData SteeringWheel() {
    const Vec2 middle{256};
    const Color dark = Color::Hex(0x1a2130), light = Color::Hex(0x46536e);
    Painter wheel(512, 512);
    for (const Vec2& end : {Vec2{50, 262}, Vec2{462, 262}, Vec2{256, 50}}) wheel.Stroke(middle, end, 58, light);
    wheel.Fill(
        {0, 0, 512, 512}, [&](Vec2 p) { return std::abs(Distance(p, middle) - 222) - 31; }, light);
    wheel.Fill(
        {0, 0, 512, 512}, [&](Vec2 p) { return std::abs(Distance(p, middle) - 222) - 24; }, dark);
    return wheel.Circle(middle, 84, light)
        .Circle(middle, 74, dark)
        .Rectangle({244, 452, 24, 52}, Color::Hex(0xffb224))
        .image;
}

/// The lamp of a dashboard: its rays are level for the far beam, and dip for the close one.
ImageData Headlight(float dip) {
    Painter lamp(96, 96, kWhite.WithAlpha(0));
    const auto bowl = [](Vec2 p) {
        return std::abs(std::max(Length((p - Vec2{54, 48}) * Vec2{0.8f, 1}) - 27, 48 - p.x)) - 4;
    };
    lamp.Fill({0, 0, 96, 96}, bowl, kWhite);
    for (const float y : {28.f, 48.f, 68.f}) lamp.Stroke({34, y}, {8, y - dip}, 8, kWhite);
    return lamp.image;
}

/// Seen from above, with its nose at the top.
ImageData CarFromAbove() {
    const Color glass = Color::Hex(0x1a2130);
    return Painter(64, 64, kWhite.WithAlpha(0))
        .Rectangle({17, 2, 30, 60}, kWhite, 11)
        .Polygon({{21, 46}, {24, 35}, {40, 35}, {43, 46}, {32, 49}}, glass)
        .Rectangle({23, 10, 18, 7}, glass, 3)
        .image;
}

ImageData Vignette() {
    const auto edge = [](Vec2 uv) {
        return kWhite.WithAlpha(SmoothStep(0, 1, (Distance(uv, Vec2{0.5f}) - 0.25f) / 0.47f));
    };
    return Painter(128, 128, kWhite.WithAlpha(0)).Shade(edge).image;
}

/// A colour lookup table: a strip of squares, with red across each, green up it, and blue from one to the next.
ImageData Lookup(const std::function<Vec3(Vec3 rgb)>& grade) {
    constexpr int kSteps = 16;
    const auto entry = [&](Vec2 uv) {
        const int x = static_cast<int>(uv.x * kSteps * kSteps), y = static_cast<int>(uv.y * kSteps);
        const Vec3 graded = glm::clamp(grade(Vec3(x % kSteps, y, x / kSteps) / (kSteps - 1.f)), 0.f, 1.f);
        return Color{graded.r, graded.g, graded.b};
    };
    return Painter(kSteps * kSteps, kSteps).Shade(entry).image;
}

float Luma(Vec3 rgb) { return Dot(rgb, {0.3f, 0.59f, 0.11f}); }

void Generate(const Generator& out) {
    out.Write("Hud/Arc", GaugeArc());
    out.Write("Hud/SteeringWheel", SteeringWheel());
    out.Write("Hud/CloseBeam", Headlight(10));
    out.Write("Hud/FarBeam", Headlight(0));
    out.Write("Hud/Car", CarFromAbove());
    out.Write("Hud/Vignette", Vignette());

    out.Write("Filters/Plain", Lookup([](Vec3 rgb) { return rgb; }));
    out.Write("Filters/Sunset", Lookup([](Vec3 rgb) {
                  return rgb * Vec3{1.14f, 0.95f, 0.76f} + Vec3{0.04f, 0, 0.03f};
              }));
    out.Write("Filters/Cinema", Lookup([](Vec3 rgb) { return rgb + Vec3{0.24f, 0.04f, -0.22f} * (Luma(rgb) - 0.5f); }));
    out.Write("Filters/Dusk", Lookup([](Vec3 rgb) { return rgb * glm::sqrt(rgb) * Vec3{0.62f, 0.68f, 0.95f}; }));
    out.Write("Filters/Sepia", Lookup([](Vec3 rgb) { return Vec3{1.08f, 0.9f, 0.66f} * Luma(rgb) + 0.04f; }));
    out.Write("Filters/Noir", Lookup([](Vec3 rgb) { return Vec3{SmoothStep(0, 1, Luma(rgb))}; }));
}

}  // namespace
}  // namespace ct::art

int main(int argc, char** argv) { return ct::art::Generator::Main(argc, argv, ct::art::Generate); }
