/*
 * Checks the grid's two searches against a brute-force pass over a made-up town of 1617 triangles.
 * `Town` builds the triangles, `Visited` runs a search and turns what it was handed back into
 * triangle numbers, and `BoundsOf` gives the plain answer to compare with. Either search may
 * decline a box, and then it must say so and hand over nothing.
 */
#include "platform/physics/SurfaceGrid.h"

#include <gtest/gtest.h>

#include <random>

namespace ct::physics {
namespace {

struct Soup {
    std::vector<Vec3> vertices;
    std::vector<int> indices;

    void Add(Vec3 a, Vec3 b, Vec3 c) {
        // Corners are not shared: each triangle gets three vertices of its own, so triangle n
        // takes the indices 3n to 3n + 2.
        for (const Vec3& corner : {a, b, c}) {
            indices.push_back(static_cast<int>(vertices.size()));
            vertices.push_back(corner);
        }
    }
    size_t Count() const { return indices.size() / 3; }
    Bounds BoundsOf(size_t triangle) const {
        Bounds bounds;
        for (int corner = 0; corner < 3; ++corner) bounds.Add(vertices[indices[3 * triangle + corner]]);
        return bounds;
    }
};

/// Hilly ground in small triangles, long roads across it, walls standing on it, and one sheet over the lot.
Soup Town() {
    Soup soup;
    const auto height = [](float x, float z) { return 3 * std::sin(x / 7) + 2 * std::cos(z / 5); };
    for (int x = -20; x < 20; ++x) {
        for (int z = -20; z < 20; ++z) {
            const Vec3 a{x * 2.f, height(x * 2.f, z * 2.f), z * 2.f}, b{a.x + 2, height(a.x + 2, a.z), a.z},
                c{a.x, height(a.x, a.z + 2), a.z + 2};
            soup.Add(a, b, c);
        }
    }
    for (int road = 0; road < 6; ++road) {
        const float z = -30 + road * 11.f;
        // At road 4 the second and third corners fall together: z is 14, and both lie at 18. That
        // triangle has no area, yet its bounds still count.
        soup.Add({-40, 1, z}, {40, 1.5f, z + road}, {40, 1.5f, z + 4});
    }
    for (int wall = 0; wall < 10; ++wall) {
        const float x = -35 + wall * 7.f;
        soup.Add({x, 0, -10}, {x, 12, -10}, {x + 0.5f, 0, 25});
    }
    // Its bounds span 1000 across and a height of 40 to 41, so it is expected for each test box
    // that reaches that height, even beyond the edge of the ground.
    soup.Add({-500, 40, -500}, {500, 40, -500}, {0, 41, 500});
    return soup;
}

std::vector<size_t> Visited(const SurfaceGrid& grid, const Soup& soup, const Bounds& box, bool& searched) {
    std::vector<size_t> found;
    searched = grid.EachNear(box, soup.vertices, soup.indices, [&](const Triangle& triangle) {
        // The callback gets corners, not a number, so the number is looked up by comparing all
        // three. A triangle handed over twice is listed twice, which the comparison with the
        // expected list then catches.
        for (size_t i = 0; i < soup.Count(); ++i) {
            if (Point(soup.vertices[soup.indices[3 * i]]) == triangle.a &&
                Point(soup.vertices[soup.indices[3 * i + 1]]) == triangle.b &&
                Point(soup.vertices[soup.indices[3 * i + 2]]) == triangle.c)
                found.push_back(i);
        }
    });
    return found;
}

TEST(SurfaceGrid, VisitsExactlyTheTrianglesWhoseBoundsMeetTheBoxOnceEach) {
    const Soup soup = Town();
    const SurfaceGrid grid(soup.vertices, soup.indices);
    // The fixed seed gives the same boxes on each run; within braces the calls are evaluated from
    // left to right.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-60, 60), height(-5, 45), size(0, 3);
    int searches = 0;
    for (int i = 0; i < 2000; ++i) {
        const Vec3 corner{place(random), height(random), place(random)};
        const Bounds box{corner, corner + Vec3{size(random), size(random) * 4, size(random)}};
        bool searched = false;
        std::vector<size_t> found = Visited(grid, soup, box, searched);
        std::vector<size_t> expected;
        for (size_t t = 0; t < soup.Count(); ++t) {
            if (soup.BoundsOf(t).Intersects(box)) expected.push_back(t);
        }
        if (const std::optional<bool> any = grid.AnyNear(box)) {
            EXPECT_EQ(*any, !expected.empty());
        }
        if (!searched) {
            EXPECT_TRUE(found.empty());
            continue;
        }
        ++searches;
        EXPECT_TRUE(grid.AnyNear(box).has_value());  // It answers for any box that the full search takes.
        // The grid may visit in whatever order, while the expected list rises by number.
        std::ranges::sort(found);
        ASSERT_EQ(found, expected) << "box at " << corner.x << ", " << corner.y << ", " << corner.z;
    }
    EXPECT_GT(searches, 1900);  // Boxes this small are the grid's to search.
}

TEST(SurfaceGrid, LeavesWideBoxesAndBrokenInputToTheOtherSearch) {
    const Soup soup = Town();
    const SurfaceGrid grid(soup.vertices, soup.indices);
    // Starts as true so that the false below can only come from the search.
    bool searched = true;
    EXPECT_TRUE(Visited(grid, soup, {Vec3{-50}, Vec3{50}}, searched).empty());
    EXPECT_FALSE(searched);
    EXPECT_TRUE(Visited(grid, soup, {Vec3{kInfinity}, Vec3{kInfinity}}, searched).empty());
    EXPECT_FALSE(searched);
    EXPECT_FALSE(grid.AnyNear({Vec3{-400}, Vec3{400}}).has_value());
    EXPECT_FALSE(grid.AnyNear({Vec3{kInfinity}, Vec3{kInfinity}}).has_value());

    const Soup empty;
    EXPECT_FALSE(
        SurfaceGrid(empty.vertices, empty.indices).EachNear({Vec3{0}, Vec3{1}}, {}, {}, [](const Triangle&) {}));
    EXPECT_FALSE(SurfaceGrid(empty.vertices, empty.indices).AnyNear({Vec3{0}, Vec3{1}}).has_value());
}

}  // namespace
}  // namespace ct::physics
