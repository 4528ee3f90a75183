// Flames, bolts and other things that trail.

#include "art/stickers/Sheets.h"

namespace ct::art {
namespace {

/// One lick of flame, which starts round at `root` and waves out to a point at `tip`.
struct Tongue {
    Vec2 root, tip;
    float width;
    // The sign picks the side of the first swing: positive is left of the way from `root` to
    // `tip`. Tongues that mirror each other need opposite signs.
    float wave = 0.07f;
};

/// Thinner and shorter by `inset`, for a flame's core.
std::array<Outline, 2> OutlinesOf(const Tongue& tongue, float inset) {
    const Vec2 run = (tongue.tip - tongue.root) * (1 - 3 * inset), aside = Normalized(Vec2(-run.y, run.x));
    const float width = tongue.width - inset;
    // Also scales `t` within the wave. The core's point at `t` is thus the full tongue's point at
    // `t * reach`, and the core follows the flame however it bends. With an inset of 0.035 it
    // stops at 0.895 of the way.
    const float reach = 1 - 3 * inset;
    // The half width starts at `width`, to join the disc without a step, is still 0.725 of it
    // halfway and closes to 0 at the tip.
    return {Ribbon(
                [&](float t) {
                    return tongue.root + run * t + aside * (tongue.wave * t * reach * std::sin(2.6f * kPi * t * reach));
                },
                [&](float t) { return width * (1 - t) * (1 + 0.9f * t); }),
            Disc(tongue.root, width)};
}

// What lies inside a flame: nothing, white on a greyer flame, or a hole that leaves just a rim.
enum class Core { None, Bright, Hollow };

void AddFire(Stencil& stencil, const std::vector<Tongue>& tongues, Core core) {
    constexpr float kRim = 0.035f;
    for (const Tongue& tongue : tongues) {
        for (const Outline& outline : OutlinesOf(tongue, 0)) stencil.Add(outline, core == Core::Bright ? 0.7f : 1);
    }
    if (core == Core::None) return;
    // The cores wait until the flames are painted. Tongues overlap near their roots, and a later
    // tongue would otherwise cover the core of an earlier one.
    for (const Tongue& tongue : tongues) {
        for (const Outline& outline : OutlinesOf(tongue, kRim))
            core == Core::Hollow ? stencil.Cut(outline) : stencil.Add(outline);
    }
}

/// A blade that curves from `root` by way of `bend` to `tip`.
Outline Blade(Vec2 root, Vec2 bend, Vec2 tip, float width) {
    // A quadratic Bezier curve, pulled towards `bend` rather than led through it. The half width
    // is 0 at both ends and peaks a third of the way along, where 6.75 * 1/3 * 4/9 = 1 makes it
    // exactly `width`.
    return Ribbon([=](float t) { return glm::mix(glm::mix(root, bend, t), glm::mix(bend, tip, t), t); },
                  [=](float t) { return width * 6.75f * t * (1 - t) * (1 - t); });
}

}  // namespace

Sheet Flames() {
    const std::vector<Tongue> hotRod = {{{-0.78f, 0}, {0.96f, 0.02f}, 0.13f},
                                        {{-0.74f, 0.08f}, {0.55f, 0.3f}, 0.11f},
                                        {{-0.74f, -0.08f}, {0.62f, -0.27f}, 0.11f, -0.07f},
                                        {{-0.74f, 0.12f}, {0.02f, 0.44f}, 0.09f, 0.05f},
                                        {{-0.74f, -0.12f}, {0.08f, -0.42f}, 0.09f, -0.05f}};
    const std::vector<Tongue> streak = {{{-0.87f, 0}, {0.97f, 0}, 0.075f, 0.05f},
                                        {{-0.84f, 0.03f}, {0.35f, 0.17f}, 0.06f, 0.04f},
                                        {{-0.84f, -0.03f}, {0.5f, -0.15f}, 0.06f, -0.04f}};
    const std::vector<Tongue> blaze = {{{0, -0.55f}, {0.05f, 0.95f}, 0.36f, 0.13f},
                                       {{-0.2f, -0.55f}, {-0.6f, 0.4f}, 0.27f, -0.09f},
                                       {{0.2f, -0.55f}, {0.62f, 0.3f}, 0.27f, 0.09f}};
    const std::vector<Tongue> comet = {{{-0.62f, 0}, {0.96f, 0}, 0.3f, 0.04f},
                                       {{-0.6f, 0.15f}, {0.55f, 0.33f}, 0.15f, 0.04f},
                                       {{-0.6f, -0.15f}, {0.55f, -0.33f}, 0.15f, -0.04f}};
    std::vector<Tongue> wall, sun;
    for (int i = 0; i < 9; ++i) {
        const float x = -0.8f + 0.19f * static_cast<float>(i);
        // Each step adds 0.19 * 3.3 = 0.627 before the wrap at 1, so neighbours differ in height
        // without random numbers: x = 0.15 gives 0.1 + 0.42 * 0.495 = 0.31, and the next, x =
        // 0.34, gives 0.15.
        wall.push_back({{x, -0.3f}, {x + 0.16f, 0.1f + 0.42f * Repeat(x * 3.3f, 1)}, 0.14f, 0.06f});
    }
    for (float degrees = 0; degrees < 360; degrees += 30)
        sun.push_back({Polar(0.3f, degrees), Polar(0.96f, degrees), 0.14f});

    Sheet sheet;
    AddFire(sheet["HotRod"], hotRod, Core::None);
    AddFire(sheet["TwoTone"], hotRod, Core::Bright);
    AddFire(sheet["Ghost"], hotRod, Core::Hollow);
    AddFire(sheet["Streak"], streak, Core::None);
    AddFire(sheet["Blaze"], blaze, Core::Bright);
    AddFire(sheet["Wall"], wall, Core::Bright);
    AddFire(sheet["Comet"], comet, Core::None);
    sheet["Comet"].Cut(Regular(5, 0.24f, 0.1f, {-0.62f, 0}));
    AddFire(sheet["Sun"], sun, Core::None);
    // The cut clears the flames' roots out to 0.36, and the disc then fills up to 0.3, which
    // leaves a clear ring 0.06 wide between the sun and its rays. The order matters.
    sheet["Sun"].Add(Disc({}, 0.3f)).Cut(Disc({}, 0.36f)).Add(Disc({}, 0.3f));
    sheet["Tribal"]
        .Add(Blade({-0.96f, -0.1f}, {0, 0.2f}, {0.96f, -0.02f}, 0.08f))
        .Add(Blade({-0.75f, -0.05f}, {-0.3f, 0.45f}, {0.3f, 0.36f}, 0.06f))
        .Add(Blade({-0.6f, 0}, {-0.1f, -0.4f}, {0.5f, -0.25f}, 0.06f))
        .Add(Blade({-0.1f, 0.05f}, {0.3f, 0.3f}, {0.75f, 0.22f}, 0.04f));
    // The outer two claws are 0.18 shorter at either end than the middle one: they run from 0.72
    // to -0.74, it from 0.9 to -0.92.
    for (const float x : {-0.36f, 0.f, 0.36f})
        sheet["Claws"].Add(
            Blade({x + 0.42f, 0.9f - std::abs(x) / 2}, {x - 0.15f, 0.3f}, {x - 0.4f, std::abs(x) / 2 - 0.92f}, 0.1f));
    sheet["Bolt"].Add(
        {{0.45f, 0.96f}, {-0.5f, -0.12f}, {-0.04f, -0.12f}, {-0.4f, -0.96f}, {0.52f, 0.18f}, {0.06f, 0.18f}});
    sheet["LongBolt"].Add({{-0.97f, 0.16f},
                           {-0.15f, -0.1f},
                           {-0.2f, 0.01f},
                           {0.42f, -0.15f},
                           {0.38f, -0.05f},
                           {0.97f, -0.14f},
                           {0.22f, 0.1f},
                           {0.27f, 0},
                           {-0.38f, 0.2f},
                           {-0.33f, 0.08f}});
    return sheet;
}

}  // namespace ct::art
