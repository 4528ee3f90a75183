#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/physics/Borrowed.h"
#include "platform/physics/Geometry.h"

namespace ct::physics {

/// The triangles of a mesh sorted into columns on a grid across its ground plane. A wheel, a walker's feet or a short
/// cast looks at one or two columns, where a search through a tree of boxes would go down from the top each time.
class SurfaceGrid {
public:
    SurfaceGrid() = default;
    SurfaceGrid(std::span<const Vec3> vertices, std::span<const int> indices);

    /// Each triangle whose bounds meet `box`, once. False, having visited none, where the box spans so many columns
    /// that another search would be quicker.
    bool EachNear(const Bounds& box, std::span<const Vec3> vertices, std::span<const int> indices,
                  Visitor<const Triangle&> visit) const;
    /// Whether the bounds of any triangle meet `box`; empty where the box spans too many columns to tell quickly.
    std::optional<bool> AnyNear(const Bounds& box) const;

private:
    int Column(float x) const;
    int Row(float z) const;
    bool Build(const Bounds& footprint, float size);

    Vec2 origin{};
    float cellSize = 1;
    int columns = 0, rows = 0;
    std::vector<uint32_t> firstOfCell;  ///< Where each cell's triangles begin in `triangles`, and one past the last.
    std::vector<uint32_t> triangles;    ///< Numbers of triangles, cell after cell.
    std::vector<Bounds> bounds;         ///< Of each triangle, by number.
};

}  // namespace ct::physics
