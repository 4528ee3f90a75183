/*
 * Turns simple shapes into line segments, which DrawLine appends to the mesh shared through
 * gl::GizmoLines. The other shapes all come down to DrawLine, and nothing reaches the screen from
 * here.
 */
#include "platform/render/Gizmos.h"

#include "platform/render/Gl.h"

namespace ct::Gizmos {

void DrawLine(Vec3 from, Vec3 to, Color color) {
    MeshData& lines = gl::GizmoLines().Edit();
    for (const Vec3& end : {from, to}) {
        lines.indices.push_back(static_cast<uint32_t>(lines.positions.size()));
        lines.positions.push_back(end);
        lines.colors.emplace_back(color);
    }
}

void DrawArrow(Vec3 from, Vec3 to, Color color) {
    // A quarter of the line, but at most 1: a length of 2 gives 0.5, and 8 gives 1.
    const float head = std::min(Distance(from, to) / 4, 1.f);
    DrawLine(from, to, color);
    for (const float side : {-0.5f, 0.5f}) DrawLine(to, to + LookRotation(to - from) * Vec3(side, 0, -1) * head, color);
}

void DrawBox(const Bounds& box, Color color, const Mat4& toWorld) {
    const auto corner = [&](int bits) {
        return TransformPoint(toWorld, box.min + box.Size() * Vec3(bits & 1, bits >> 1 & 1, bits >> 2));
    };
    for (int from = 0; from < 8; ++from) {
        for (const int axis : {1, 2, 4}) {
            // An edge joins two corners whose numbers differ in one bit. Drawing it only from the
            // corner without that bit gives each of the 12 edges once.
            if (!(from & axis)) DrawLine(corner(from), corner(from | axis), color);
        }
    }
}

void DrawCircle(Vec3 center, float radius, Color color, Vec3 axis) {
    constexpr float kStepDegrees = 15;
    const Quat tilt = FromToRotation(kUp, axis);
    const auto at = [&](float degrees) { return center + tilt * Euler(0, degrees, 0) * kForward * radius; };
    for (float degrees = 0; degrees < 360; degrees += kStepDegrees)
        DrawLine(at(degrees), at(degrees + kStepDegrees), color);
}

void DrawSphere(Vec3 center, float radius, Color color) {
    for (const Vec3& axis : {kRight, kUp, kForward}) DrawCircle(center, radius, color, axis);
}

}  // namespace ct::Gizmos
