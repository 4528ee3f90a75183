#pragma once

#include <optional>

#include "platform/core/Math.h"

/// Exact tests of spheres and segments against triangles and capsules. They compute in double precision, since a
/// suspension feels a tenth of a millimetre and a road's triangle can be hundreds of metres long.
namespace ct::physics {

using Point = glm::dvec3;

struct Triangle {
    Point a, b, c;

    /// Zero for one without area.
    Point Normal() const;
};

struct Segment {
    Point from, to;
};

/// A sphere on its way; with radius 0, a ray.
struct Sweep {
    Point origin;
    Point direction;  ///< Of length 1.
    double radius = 0;
    double reach = 0;
};

struct SweepHit {
    double distance = 0;
    Point normal;
};

/// The nearest points of two shapes.
struct Gap {
    Point onFirst, onSecond;

    double Length() const { return glm::distance(onFirst, onSecond); }
};

Point ClosestPoint(const Segment& segment, Point point);
Point ClosestPoint(const Triangle& triangle, Point point);
Gap GapBetween(const Segment& first, const Segment& second);
Gap GapBetween(const Segment& segment, const Triangle& triangle);

/// Only against the front, and only for a sweep that starts clear of the triangle.
std::optional<SweepHit> SweepTriangle(const Sweep& sweep, const Triangle& triangle);
/// The same with the triangle's normal, where the caller has it already.
std::optional<SweepHit> SweepTriangle(const Sweep& sweep, const Triangle& triangle, Point normal);
/// Nothing for a sweep that starts in the capsule.
std::optional<SweepHit> SweepCapsule(const Sweep& sweep, const Segment& axis, double radius);

}  // namespace ct::physics
