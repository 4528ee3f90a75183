#pragma once

#include <array>

#include "platform/core/Math.h"

namespace ct {

/// What a view can see; or any other convex part of space that a matrix takes into -1..1 on every axis, as a box.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis)
            planes[2 * axis] = rows[3] + rows[axis], planes[2 * axis + 1] = rows[3] - rows[axis];
    }

    /// May also say yes for a box just outside a corner.
    bool Touches(const Bounds& box) const {
        const Vec3 center = box.Center(), half = box.Size() / 2.f;
        return std::ranges::all_of(planes, [&](Vec4 plane) {
            return Dot(Vec3(plane), center) + plane.w >= -Dot(glm::abs(Vec3(plane)), half);
        });
    }

    /// Each is inside where Dot(Vec3(plane), point) + plane.w >= 0.
    const std::array<Vec4, 6>& Planes() const { return planes; }

private:
    std::array<Vec4, 6> planes;
};

}  // namespace ct
