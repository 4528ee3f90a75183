/*
 * Collects triangles in screen pixels and cuts them into parts, each with one texture and one
 * clip. A change of either closes the part gathered so far, so vertices already added keep the
 * state they came under. Points are transformed as they are added, so toScreen must be set first.
 */
#include "platform/ui/QuadBatch.h"

namespace ct {

Vec2 QuadBatch::Snapped(Vec2 point) const {
    // A turned or flattened widget is left alone. Otherwise the gap to the nearest pixel goes back
    // to widget units: at scale 2, 3.3 lands on 6.6, is 0.4 short, and becomes 3.5.
    if (toScreen[0].y != 0 || toScreen[0].x == 0 || toScreen[1].y == 0) return point;
    const Vec2 pixel = toScreen * Vec3(point, 1);
    return point + (glm::round(pixel) - pixel) / Vec2{toScreen[0].x, toScreen[1].y};
}

void QuadBatch::SetClip(Rect pixels) {
    if (pixels != clip) Flush();
    clip = pixels;
}

void QuadBatch::SetTexture(const std::shared_ptr<Texture>& value) {
    if (value == texture) return;
    Flush();
    texture = value;
}

void QuadBatch::Add(Vec2 point, Vec2 uv, Color color) { vertices.push_back({toScreen * Vec3(point, 1), uv, color}); }

void QuadBatch::AddQuad(Rect area, Rect uv, Color color) {
    constexpr Vec2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}};
    if (area.width <= 0 || area.height <= 0) return;
    for (const Vec2& corner : kCorners)
        Add(glm::mix(area.Min(), area.Max(), corner), glm::mix(uv.Min(), uv.Max(), corner), color);
}

void QuadBatch::AddSliced(Rect area, float border, Rect uv, Vec2 uvBorder, Color color, bool hollow) {
    const Vec2 low = Snapped(area.Min()), high = Snapped(area.Max());
    // Opposite corners may meet but not overlap: a border of 14 on a width of 20 becomes 10, and
    // AddQuad drops the empty middle.
    const Vec2 corner = glm::min(Vec2{border}, (high - low) / 2.f);
    const Vec2 at[] = {low, low + corner, high - corner, high},
               from[] = {uv.Min(), uv.Min() + uvBorder, uv.Max() - uvBorder, uv.Max()};
    const auto cell = [](const Vec2* lines, int x, int y) {
        return Rect{lines[x].x, lines[y].y, lines[x + 1].x - lines[x].x, lines[y + 1].y - lines[y].y};
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (!hollow || x != 1 || y != 1) AddQuad(cell(at, x, y), cell(from, x, y), color);
        }
    }
}

void QuadBatch::Flush() {
    // With no new vertices no part is added, so repeated calls do no harm.
    const size_t start = parts.empty() ? 0 : parts.back().end;
    if (vertices.size() > start) parts.push_back({vertices.size(), texture, clip});
}

void QuadBatch::Draw() {
    Flush();
    size_t start = 0;
    for (const Part& part : parts) {
        Graphics::DrawTriangles(std::span(vertices).subspan(start, part.end - start), part.texture, part.clip);
        start = part.end;
    }
    Clear();
}

void QuadBatch::Clear() { vertices.clear(), parts.clear(); }

}  // namespace ct
