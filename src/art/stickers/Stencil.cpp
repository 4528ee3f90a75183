/*
 * Builds outlines as lists of points in a square from -1 to 1, and paints them with soft edges
 * into a stencil's 512-pixel image. Box, Regular and Traced make points from scratch; the other
 * shapes derive theirs from those or from a given outline. Add and Cut each pass Cover a rule for
 * blending: Cover works out how much of a pixel the outline covers, and the rule turns that into
 * the new colour. Paint lands in the image straight away, so the order of calls decides what hides
 * what, and Thumbnail shows the state at its call.
 */
#include "art/stickers/Stencil.h"

namespace ct::art {
namespace {

constexpr int kCurveSteps = 96;
constexpr int kLinesPerRow = 4;
// Must divide `kSide` without remainder; 512 / 4 makes thumbnails of 128 pixels.
constexpr int kThumbnailShrink = 4;

}  // namespace

Vec2 Polar(float radius, float degrees) {
    return radius * Vec2(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad));
}

Outline Box(Vec2 center, Vec2 half, float slant) {
    Outline outline;
    // The slant moves the top edge right and the bottom edge left by `half.y * slant`: a half
    // height of 0.2 at 0.55 gives 0.11.
    for (const Vec2& corner : {Vec2{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
        outline.push_back(center + corner * half + Vec2(corner.y * half.y * slant, 0));
    return outline;
}

Outline Regular(int corners, float radius, float innerRadius, Vec2 center) {
    Outline outline;
    const float step = 360.f / static_cast<float>(corners);
    for (int i = 0; i < corners; ++i) {
        const float degrees = 90 + step * static_cast<float>(i);
        outline.push_back(center + Polar(radius, degrees));
        if (innerRadius > 0) outline.push_back(center + Polar(innerRadius, degrees + step / 2));
    }
    return outline;
}

Outline Oval(Vec2 center, Vec2 radii) { return Placed(Regular(kCurveSteps, 1), radii, 0, center); }

Outline Traced(const std::function<Vec2(float)>& point) {
    Outline outline;
    // Includes both ends, so 97 points. A closed curve repeats its first point, which changes
    // nothing: Cover skips an edge without height.
    for (int i = 0; i <= kCurveSteps; ++i) outline.push_back(point(static_cast<float>(i) / kCurveSteps));
    return outline;
}

Outline Ribbon(const std::function<Vec2(float)>& spine, const std::function<float(float)>& width) {
    const auto edge = [&](float t, float side) {
        // The direction comes from two points close by on either side, so `spine` is also called
        // slightly outside 0..1, from -0.002 to 1.002.
        const Vec2 along = Normalized(spine(t + 0.002f) - spine(t - 0.002f));
        return spine(t) + Vec2(-along.y, along.x) * (side * width(t));
    };
    Outline outline = Traced([&](float t) { return edge(t, 1); });
    // Back along the other edge, so that the two join into one loop instead of crossing.
    for (const Vec2& point : Traced([&](float t) { return edge(1 - t, -1); })) outline.push_back(point);
    return outline;
}

Outline Placed(Outline outline, Vec2 scale, float degrees, Vec2 offset) {
    for (Vec2& point : outline)
        point = offset + Polar(point.x * scale.x, degrees) + Polar(point.y * scale.y, degrees + 90);
    return outline;
}

Outline Symmetric(Outline rightHalf) {
    const Outline left = Placed(rightHalf, {-1, 1});
    rightHalf.insert(rightHalf.end(), left.rbegin(), left.rend());
    return rightHalf;
}

void Stencil::Cover(const Outline& outline, const std::function<Color(Color, float)>& blend) {
    const Outline corners = Placed(outline, Vec2{kSide / 2.f}, 0, Vec2{kSide / 2.f});
    std::vector<float> crossings;
    for (int y = 0; y < kSide; ++y) {
        std::array<float, kSide> coverage{};
        for (int line = 0; line < kLinesPerRow; ++line) {
            const float height = static_cast<float>(y) + (static_cast<float>(line) + 0.5f) / kLinesPerRow;
            crossings.clear();
            for (size_t i = 0; i < corners.size(); ++i) {
                const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
                // Using `>` for both ends counts a shared corner once and skips level edges, so
                // there is no division by zero and the crossings come in pairs. The clamp keeps
                // the indices below within the row.
                if ((a.y > height) != (b.y > height))
                    crossings.push_back(Clamp(Lerp(a.x, b.x, InverseLerp(a.y, b.y, height)), 0, kSide));
            }
            std::ranges::sort(crossings);
            // The inside lies between the first and second crossing, the third and fourth, and so
            // on, so an outline that overlaps itself gets a hole there.
            for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
                // A span from 10.25 to 12.5 adds 0.75, 1 and 0.5 to pixels 10 to 12.
                for (float x = std::floor(crossings[i]); x < crossings[i + 1]; ++x)
                    coverage[static_cast<size_t>(x)] += std::min(x + 1, crossings[i + 1]) - std::max(x, crossings[i]);
            }
        }
        for (int x = 0; x < kSide; ++x) {
            Color32& pixel = painter.image.At(x, y);
            if (coverage[x] > 0) pixel = blend(pixel.ToColor(), coverage[x] / kLinesPerRow);
        }
    }
}

Stencil& Stencil::Add(const Outline& outline, float shade) {
    Cover(outline, [&](Color below, float coverage) {
        // Coverage adds up, so two shapes that each fill half of a pixel along a common edge leave
        // no seam. On clear ground `coverage / alpha` is 1 and the new shade replaces the colour.
        // Cover calls this just for a coverage above 0, so `alpha` is not 0.
        const float alpha = std::min(below.a + coverage, 1.f);
        return Lerp(below, kWhite.Shaded(shade), coverage / alpha).WithAlpha(alpha);
    });
    return *this;
}

Stencil& Stencil::Cut(const Outline& outline) {
    Cover(outline, [](Color below, float coverage) { return below.WithAlpha(below.a * (1 - coverage)); });
    return *this;
}

Stencil& Stencil::Text(const Path& font, std::string_view text, Vec2 center, float size, float shade) {
    painter.Text(font, text, (center + 1.f) * (kSide / 2.f), size * kSide / 2, kWhite.Shaded(shade));
    return *this;
}

ImageData Stencil::Thumbnail() const {
    ImageData small(kSide / kThumbnailShrink, kSide / kThumbnailShrink);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            Color sum;
            for (int i = 0; i < kThumbnailShrink * kThumbnailShrink; ++i) {
                sum = sum +
                      Picture()
                          .At(x * kThumbnailShrink + i % kThumbnailShrink, y * kThumbnailShrink + i / kThumbnailShrink)
                          .ToColor();
            }
            small.At(x, y) = sum * (1.f / (kThumbnailShrink * kThumbnailShrink));
        }
    }
    return small;
}

}  // namespace ct::art
