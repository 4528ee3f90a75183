#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace ct {

/// Draws lines with a thickness, as thin cylinders, for the rest of the frame.
class Liney {
public:
    static inline Color color{0, 1, 1};  ///< Of the lines that are drawn next.

    static void DrawLine(Vec3 p1, Vec3 p2, float thickness);
    static void DrawVector(Vec3 pos, Vec3 vector, float thickness) { DrawLine(pos, pos + vector, thickness); }
    static Color ColorByInt(int c) { return kWhite.WithAlpha(c == 1 ? 0.4f : 1); }
    /// Counter-clockwise, by `delta` degrees.
    static Vec2 RotateV2(Vec2 v, float delta);
    /// Has the camera draw only the part `r` of its picture, given in shares. An empty part changes nothing.
    static void SetScissorRect(Camera& cam, Rect r);

    /// Open, of radius 1, from y = 0 to y = 1.
    static std::shared_ptr<Mesh> GetCylinderMesh(int sides);
    static std::shared_ptr<Material> CreateLineyMat() { return Material::Create("Transparent"); }
};

}  // namespace ct
