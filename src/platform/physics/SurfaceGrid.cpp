/*
 * Sorts a mesh's triangles by their bounding boxes into square cells over the x-z plane, so that a
 * small box finds the few that lie near it. The constructor works out the boxes and has Build try
 * larger and larger cells until the lists are short enough; the searches then only read. Both
 * searches turn their box into a range of cells with the same Column and Row that placed the
 * triangles, then compare bounds. An empty grid or too wide a box is refused, which the caller can
 * tell from finding nothing.
 */
#include "platform/physics/SurfaceGrid.h"

namespace ct::physics {
namespace {

constexpr float kTrianglesPerCell = 0.5f;  // On average, over the mesh's footprint.
constexpr float kSmallestCell = 1;         // m.
constexpr size_t kMostEntriesPerTriangle = 8;
constexpr int kMostCellsSearched = 16;
constexpr int kMostCellsLookedInto = 64;  // Where a search would stop at the first triangle met.
// Holds the grid to about 2049 cells a side however large the mesh is, since firstOfCell has an
// entry even for cells without triangles.
constexpr float kMostCellsAcross = 2048;

}  // namespace

SurfaceGrid::SurfaceGrid(std::span<const Vec3> vertices, std::span<const int> indices) {
    Bounds footprint;
    for (const int index : indices) footprint.Add(vertices[index]);
    const size_t count = indices.size() / 3;
    // Leaves columns at 0, by which both searches know that there is no grid and refuse.
    if (count == 0 || !IsFinite(footprint.min) || !IsFinite(footprint.max)) return;
    bounds.resize(count);
    for (size_t triangle = 0; triangle < count; ++triangle) {
        for (size_t corner = 0; corner < 3; ++corner) bounds[triangle].Add(vertices[indices[3 * triangle + corner]]);
    }
    // The y of this Vec2 holds a z of the world, here and in Row and Build.
    origin = {footprint.min.x, footprint.min.z};
    const Vec3 size = footprint.Size();
    // Half a triangle per cell means twice as many cells as triangles: 200 triangles over 100 m by
    // 100 m give sqrt(10000 * 0.5 / 200) = 5 m.
    float cell = std::max({std::sqrt(size.x * size.z * kTrianglesPerCell / static_cast<float>(count)), kSmallestCell,
                           std::max(size.x, size.z) / kMostCellsAcross});
    // Long triangles, as a road's, would stand in many small cells: the cells grow until they fit.
    while (!Build(footprint, cell)) cell *= 2;
}

int SurfaceGrid::Column(float x) const {
    // Clamped while still a float, so that a far-off coordinate cannot overflow the int. Whatever
    // lies outside the grid counts as in its edge column.
    return static_cast<int>(std::clamp((x - origin.x) / cellSize, 0.f, static_cast<float>(columns - 1)));
}

int SurfaceGrid::Row(float z) const {
    return static_cast<int>(std::clamp((z - origin.y) / cellSize, 0.f, static_cast<float>(rows - 1)));
}

bool SurfaceGrid::Build(const Bounds& footprint, float size) {
    const size_t count = bounds.size();
    cellSize = size;
    // The extra column takes the far edge itself: 10 m in cells of 5 m make 3 columns, and x = 10
    // falls in column 2.
    columns = static_cast<int>((footprint.max.x - origin.x) / size) + 1;
    rows = static_cast<int>((footprint.max.z - origin.y) / size) + 1;

    // Counted first, then filled, so that each cell's list lies in one array.
    firstOfCell.assign(static_cast<size_t>(columns) * rows + 1, 0);
    const auto eachCell = [&](size_t triangle, auto&& use) {
        const Bounds& around = bounds[triangle];
        for (int row = Row(around.min.z); row <= Row(around.max.z); ++row) {
            for (int column = Column(around.min.x); column <= Column(around.max.x); ++column)
                use(static_cast<size_t>(row) * columns + column);
        }
    };
    size_t entries = 0;
    for (size_t triangle = 0; triangle < count; ++triangle) {
        // Counted one place further on, so that the running sum below turns counts into starts:
        // cells with 2, 0 and 3 triangles give 0, 2, 0, 3 and then 0, 2, 2, 5.
        eachCell(triangle, [&](size_t cell) { ++firstOfCell[cell + 1], ++entries; });
        if (entries > kMostEntriesPerTriangle * count) return false;  // A single cell always fits.
    }
    for (size_t cell = 1; cell < firstOfCell.size(); ++cell) firstOfCell[cell] += firstOfCell[cell - 1];
    triangles.assign(entries, 0);
    // The next free place in each cell's list. It is a copy, because firstOfCell must keep the
    // starts.
    std::vector<uint32_t> filled(firstOfCell.begin(), firstOfCell.end() - 1);
    for (size_t triangle = 0; triangle < count; ++triangle)
        eachCell(triangle, [&](size_t cell) { triangles[filled[cell]++] = static_cast<uint32_t>(triangle); });
    return true;
}

bool SurfaceGrid::EachNear(const Bounds& box, std::span<const Vec3> vertices, std::span<const int> indices,
                           Visitor<const Triangle&> visit) const {
    if (columns == 0 || !IsFinite(box.min) || !IsFinite(box.max)) return false;
    const int left = Column(box.min.x), right = Column(box.max.x), near = Row(box.min.z), far = Row(box.max.z);
    if ((right - left + 1) * (far - near + 1) > kMostCellsSearched) return false;
    // A cell lists a triangle once, so a single cell needs no check for repeats. Otherwise, for a
    // triangle over columns 2 to 5 and a box over 4 to 6, max(2, 4) lets only column 4 visit it.
    const bool oneCell = left == right && near == far;  // As for a wheel's look at the ground.
    for (int row = near; row <= far; ++row) {
        for (int column = left; column <= right; ++column) {
            const size_t cell = static_cast<size_t>(row) * columns + column;
            for (uint32_t entry = firstOfCell[cell]; entry < firstOfCell[cell + 1]; ++entry) {
                const uint32_t triangle = triangles[entry];
                const Bounds& around = bounds[triangle];
                if (!around.Intersects(box)) continue;
                // A triangle in several of the searched cells is visited in the first of them.
                if (!oneCell &&
                    (std::max(Column(around.min.x), left) != column || std::max(Row(around.min.z), near) != row))
                    continue;
                const int* corner = &indices[3 * triangle];
                // The grid keeps no corners, so the caller must pass the same vertices and indices
                // that it was built from.
                visit({Point(vertices[corner[0]]), Point(vertices[corner[1]]), Point(vertices[corner[2]])});
            }
        }
    }
    return true;
}

std::optional<bool> SurfaceGrid::AnyNear(const Bounds& box) const {
    if (columns == 0 || !IsFinite(box.min) || !IsFinite(box.max)) return std::nullopt;
    const int left = Column(box.min.x), right = Column(box.max.x), near = Row(box.min.z), far = Row(box.max.z);
    if ((right - left + 1) * (far - near + 1) > kMostCellsLookedInto) return std::nullopt;
    for (int row = near; row <= far; ++row) {
        for (int column = left; column <= right; ++column) {
            const size_t cell = static_cast<size_t>(row) * columns + column;
            for (uint32_t entry = firstOfCell[cell]; entry < firstOfCell[cell + 1]; ++entry) {
                // Repeats do no harm here, as the first hit ends the search.
                if (bounds[triangles[entry]].Intersects(box)) return true;
            }
        }
    }
    return false;
}

}  // namespace ct::physics
