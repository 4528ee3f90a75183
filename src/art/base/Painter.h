#pragma once

#include <functional>

#include "platform/core/ImageData.h"

namespace ct::art {

/// Paints a picture with smooth edges. Places are pixels from the bottom left.
class Painter {
public:
    /// A colour for each place, given as shares of the picture's size.
    using Shader = std::function<Color(Vec2 uv)>;

    Painter(int width, int height, Color fill = kClear) : image(width, height, fill) {}

    /// Blends the shader over the whole picture.
    Painter& Shade(const Shader& shader);
    /// Fills where `distance` is negative, within `area`.
    Painter& Fill(Rect area, const std::function<float(Vec2 pixel)>& distance, Color color);
    Painter& Rectangle(Rect area, Color color, float cornerRadius = 0);
    Painter& Circle(Vec2 center, float radius, Color color);
    Painter& Stroke(Vec2 from, Vec2 to, float width, Color color);
    Painter& Polygon(const std::vector<Vec2>& points, Color color);
    /// One line of UTF-8, centred on `center`.
    Painter& Text(const Path& font, std::string_view text, Vec2 center, float pixelSize, Color color);

    ImageData image;

private:
    void Blend(int x, int y, Color color);
};

/// Noise of 0..1 that tiles over the unit square, with `cells` across in the first of its octaves.
float TilingNoise(Vec2 uv, int cells, int octaves = 1);

}  // namespace ct::art
