/*
 * Paints antialiased shapes, text and shaders into an image, and makes noise that tiles. The shape
 * methods describe a signed distance in pixels to their edge, which Fill turns into coverage; a
 * circle gets there as a stroke. All painting ends in Blend, which lays one pixel over what is
 * there, so later calls cover earlier ones.
 */
#include "art/base/Painter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/core/Random.h"
#include "platform/core/Utf8.h"

namespace ct::art {
namespace {

float DistanceToSegment(Vec2 p, Vec2 from, Vec2 to) {
    return Distance(p, Lerp(from, to, from == to ? 0.f : Dot(p - from, to - from) / Dot(to - from, to - from)));
}

Rect Around(const std::vector<Vec2>& points, float margin) {
    Bounds bounds;
    for (const Vec2& point : points) bounds.Add(Vec3(point, 0));
    return {bounds.min.x - margin, bounds.min.y - margin, bounds.Size().x + 2 * margin, bounds.Size().y + 2 * margin};
}

}  // namespace

void Painter::Blend(int x, int y, Color color) {
    // Lets shapes and letters hang over the border; Fill and Text do not clip.
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    const Color below = image.At(x, y).ToColor();
    // Half-opaque over half-opaque gives 0.75, and the new colour then weighs 0.5 / 0.75, or two
    // thirds.
    const float alpha = Lerp(below.a, 1.f, color.a);
    // A transparent pixel takes the colour too, so that filtering brings no dark fringe.
    image.At(x, y) = Lerp(below, color, alpha > 0 ? Clamp01(color.a) / alpha : 1.f).WithAlpha(alpha);
}

Painter& Painter::Shade(const Shader& shader) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            Blend(x, y, shader((Vec2(x, y) + 0.5f) / Vec2(image.width, image.height)));
    }
    return *this;
}

Painter& Painter::Fill(Rect area, const std::function<float(Vec2)>& distance, Color color) {
    for (int y = FloorToInt(area.y) - 1; y <= CeilToInt(area.Max().y); ++y) {
        for (int x = FloorToInt(area.x) - 1; x <= CeilToInt(area.Max().x); ++x) {
            // The distance is negative inside. Half a pixel inside gives full coverage, the edge
            // itself half, and half a pixel outside none. The area only limits which pixels are
            // tried.
            Blend(x, y, color.WithAlpha(color.a * Clamp01(0.5f - distance(Vec2(x, y) + 0.5f))));
        }
    }
    return *this;
}

Painter& Painter::Rectangle(Rect area, Color color, float cornerRadius) {
    const auto distance = [&](Vec2 p) {
        // For a 10 by 6 area with radius 2, the centre gives beyond = (-3, -1), so the distance is
        // 0 - 1 - 2 = -3, the way to the nearest side.
        const Vec2 beyond = glm::abs(p - area.Center()) - area.Size() / 2.f + cornerRadius;
        return Length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - cornerRadius;
    };
    return Fill(area, distance, color);
}

// A stroke of no length, for which DistanceToSegment avoids dividing by zero.
Painter& Painter::Circle(Vec2 center, float radius, Color color) { return Stroke(center, center, 2 * radius, color); }

Painter& Painter::Stroke(Vec2 from, Vec2 to, float width, Color color) {
    return Fill(
        Around({from, to}, width / 2), [&](Vec2 p) { return DistanceToSegment(p, from, to) - width / 2; }, color);
}

Painter& Painter::Polygon(const std::vector<Vec2>& points, Color color) {
    const auto distance = [&](Vec2 p) {
        float nearest = kInfinity;
        bool inside = false;
        for (size_t i = 0; i < points.size(); ++i) {
            const Vec2 a = points[i], b = points[(i + 1) % points.size()];
            nearest = std::min(nearest, DistanceToSegment(p, a, b));
            // Each edge crossed to the right of p flips the answer, so an odd number means inside.
            // The first test also skips level edges, which would divide by zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
    return Fill(Around(points, 0), distance, color);
}

Painter& Painter::Text(const Path& font, std::string_view text, Vec2 center, float pixelSize, Color color) {
    constexpr float kCapitalHeight = 0.73f, kSubpixels = 64;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) || FT_New_Face(library, font.c_str(), 0, &face))
        throw std::runtime_error("cannot read " + font.string());
    FT_Set_Pixel_Sizes(face, 0, RoundToInt(pixelSize));
    // FreeType reuses one glyph slot, so each letter must be used before the next is loaded.
    // Advances come in 64ths of a pixel: 640 moves the pen by 10. The result is the pen's final x.
    const auto eachGlyph = [&](float x, const std::function<void(int x, const FT_GlyphSlotRec&)>& use) {
        for (const char32_t letter : Utf8::Decode(text)) {
            FT_Load_Char(face, letter, FT_LOAD_RENDER | FT_LOAD_NO_HINTING);
            use(RoundToInt(x), *face->glyph);
            x += static_cast<float>(face->glyph->advance.x) / kSubpixels;
        }
        return x;
    };
    const int baseline = RoundToInt(center.y - pixelSize * kCapitalHeight / 2);
    // The inner pass draws nothing and only measures the width, so that the outer one can start
    // half of it left of the centre.
    eachGlyph(center.x - eachGlyph(0, [](int, const auto&) {}) / 2, [&](int left, const FT_GlyphSlotRec& glyph) {
        for (int y = 0; y < static_cast<int>(glyph.bitmap.rows); ++y) {
            for (int x = 0; x < static_cast<int>(glyph.bitmap.width); ++x) {
                // Bitmap rows run downwards while y runs upwards here, so row 0 lands highest.
                Blend(left + glyph.bitmap_left + x, baseline + glyph.bitmap_top - 1 - y,
                      color.WithAlpha(color.a * glyph.bitmap.buffer[y * glyph.bitmap.pitch + x] / 255.f));
            }
        }
    });
    // Releases the face along with the library.
    FT_Done_FreeType(library);
    return *this;
}

float TilingNoise(Vec2 uv, int cells, int octaves) {
    float sum = 0, total = 0;
    for (float weight = 1; octaves-- > 0; weight /= 2, cells *= 2) {
        const Vec2 at = glm::fract(uv) * static_cast<float>(cells), t = glm::fract(at);
        const auto value = [&](int dx, int dy) {
            // Lattice points wrap at cells, which makes opposite edges meet. With 4 cells and uv.x
            // = 0.9, at.x is 3.6, so point 3 blends with point 0.
            return Random((static_cast<int>(at.x) + dx) % cells * 7919ull +
                          (static_cast<int>(at.y) + dy) % cells * 104729ull + cells)
                .Value();
        };
        sum += weight *
               SmoothStep(SmoothStep(value(0, 0), value(1, 0), t.x), SmoothStep(value(0, 1), value(1, 1), t.x), t.y);
        total += weight;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; dividing by that keeps the range the same however
    // many there are. At least one octave is needed.
    return sum / total;
}

}  // namespace ct::art
