#pragma once

#include "art/base/Shape.h"

namespace ct::art {

/// Lays the shapes out together in the unit square, at one scale, with nothing mirrored and `margin` around each
/// island. An island is a connected run of faces that look the same way.
void PackUv(const std::vector<Shape*>& shapes, float margin = 0.008f, Vec2 Corner::*layout = &Corner::uv);

/// A far level of detail with about `share` of the faces, as far as it can stay within `errorMetres`.
Shape Simplified(const Shape& shape, float share, float errorMetres);

/// Darkens the vertex colours by how much of the view within `reach` metres is hidden by `blockers`.
void BakeOcclusion(Shape& shape, const Shape& blockers, float reach, float strength = 0.6f);

}  // namespace ct::art
