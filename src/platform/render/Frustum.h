#pragma once

#include <array>

#include "platform/core/Math.h"

namespace ct {

/// What a view can see.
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

private:
    std::array<Vec4, 6> planes;
};

}  // namespace ct
