#pragma once

#include "platform/render/Graphics.h"

namespace ct {

/// Gathers the widgets' triangles, and draws them whenever the texture or the clip changes.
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
    void Flush();

private:
    std::vector<Vertex2D> vertices;
    std::shared_ptr<Texture> texture;
    Rect clip;
};

}  // namespace ct
