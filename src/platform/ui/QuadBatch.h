#pragma once

#include "platform/render/Graphics.h"

namespace ct {

/// Gathers the widgets' triangles into draws, a new one whenever the texture or the clip changes, and sends them to the
/// device only when asked: laying a screen out can draw letters into the glyph texture, which is quick only while the
/// device is not drawing from it.
class QuadBatch {
public:
    Mat3 toScreen;  ///< Of the widget that is being drawn.

    float PixelsPerUnit() const { return Length(Vec2(toScreen[1])); }
    /// The nearest point that falls on a pixel's corner, unless the widget is turned.
    Vec2 Snapped(Vec2 point) const;

    void SetClip(Rect pixels);
    void SetTexture(const std::shared_ptr<Texture>& value);
    void Add(Vec2 point, Vec2 uv, Color color);
    void AddQuad(Rect area, Rect uv, Color color);
    /// The corners, of side `border`, keep their size; the rest stretches.
    void AddSliced(Rect area, float border, Rect uv, Vec2 uvBorder, Color color, bool hollow);
    /// Ends the draw being gathered.
    void Flush();
    /// Sends every draw gathered since the last time, in order.
    void Draw();
    /// Forgets them instead.
    void Clear();

private:
    struct Part {
        size_t end;  ///< Of its vertices, which start where the part before ends.
        std::shared_ptr<Texture> texture;
        Rect clip;
    };

    std::vector<Vertex2D> vertices;
    std::vector<Part> parts;
    std::shared_ptr<Texture> texture;
    Rect clip;
};

}  // namespace ct
