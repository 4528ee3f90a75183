#pragma once

#include "art/base/Painter.h"

namespace ct::art {

/// A closed outline. A sticker spans -1..1 both ways.
using Outline = std::vector<Vec2>;

Vec2 Polar(float radius, float degrees);
Outline Box(Vec2 center, Vec2 half, float slant = 0);
/// With its first corner at the top. With `innerRadius` it is a star, with two corners a point.
Outline Regular(int corners, float radius, float innerRadius = 0, Vec2 center = {});
Outline Oval(Vec2 center, Vec2 radii);
inline Outline Disc(Vec2 center, float radius) { return Oval(center, Vec2{radius}); }
/// `point` runs over 0..1.
Outline Traced(const std::function<Vec2(float t)>& point);
/// A stroke along `spine` whose half width is `width`; both run over 0..1.
Outline Ribbon(const std::function<Vec2(float t)>& spine, const std::function<float(float t)>& width);
/// Scaled, then turned counter-clockwise, then moved.
Outline Placed(Outline outline, Vec2 scale, float degrees = 0, Vec2 offset = {});
/// The right half of a shape, completed by its mirror image.
Outline Symmetric(Outline rightHalf);

/// Cuts one sticker: white, or a shade of grey, on a clear ground, so that it takes any tint.
class Stencil {
public:
    Stencil& Add(const Outline& outline, float shade = 1);
    Stencil& Cut(const Outline& outline);
    /// Also its mirror image.
    Stencil& AddPair(const Outline& outline) { return Add(outline).Add(Placed(outline, {-1, 1})); }
    Stencil& Text(const Path& font, std::string_view text, Vec2 center, float size, float shade = 1);

    const ImageData& Picture() const { return painter.image; }
    ImageData Thumbnail() const;

private:
    static constexpr int kSide = 512;

    void Cover(const Outline& outline, const std::function<Color(Color below, float coverage)>& blend);

    Painter painter{kSide, kSide, kWhite.WithAlpha(0)};
};

}  // namespace ct::art
