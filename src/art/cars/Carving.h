#pragma once

#include "art/base/Shape.h"

/// Cuts panels, windows and lamps out of a lofted skin, so that they follow it exactly and have clean edges.
namespace ct::art {

/// A convex piece of space, and which way the faces in it must look to count.
struct Region {
    struct Plane {
        Vec3 normal;  ///< Outward.
        float distance = 0;
    };

    /// Each outline is convex: (z, y) from the right side, (x, y) from an end, (x, z) from above.
    static Region FromSide(const Outline& outline);
    /// `direction` is 1 for the nose and -1 for the tail.
    static Region FromEnd(const Outline& outline, float direction);
    static Region FromAbove(const Outline& outline);

    /// Only where Dot(axis, point) is at least `least`.
    Region& Beyond(Vec3 axis, float least);

    std::vector<Plane> planes;
    Vec3 facing;
    float leastFacing = 0.02f;
};

/// Removes and returns what lies in the region.
Shape CutOut(Shape& shape, const Region& region);
/// A copy of what lies in the region, raised off the surface by `lift`.
Shape Decal(const Shape& shape, const Region& region, float lift);

/// From its lower left to its upper right corner.
Outline Panel(Vec2 low, Vec2 high, float cornerRadius = 0);
/// Cuts each corner of a convex outline back by up to `radius`, along a curve.
Outline Rounded(const Outline& outline, float radius);
/// Moves each edge of a convex outline inward.
Outline Inset(const Outline& outline, float distance);
/// Flips a closed or nearly closed shape if its faces look inward.
Shape& FaceOutward(Shape& shape);

}  // namespace ct::art
