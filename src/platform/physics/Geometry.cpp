/*
 * Finds nearest points between points, segments and triangles, and the first hit of a moving
 * sphere on a triangle or capsule. The sweeps build on one another: a triangle is tried on its
 * face first and then on its edges, each taken as a capsule without thickness. That in turn comes
 * down to a moving point against spheres and a cylinder widened by the sphere's radius.
 */
#include "platform/physics/Geometry.h"

#include <array>

namespace ct::physics {
namespace {

constexpr double kTiny = 1e-12;

// Height above the plane does not matter, since only the part of each cross product along the
// normal counts. A zero normal would pass every point, so callers must rule out a triangle without
// area first.
bool Covers(const Triangle& triangle, Point normal, Point point) {
    constexpr double kSeam = -1e-9;  // So that a ray cannot slip between two neighbours.
    const auto inside = [&](Point from, Point to) { return dot(cross(to - from, point - from), normal) >= kSeam; };
    return inside(triangle.a, triangle.b) && inside(triangle.b, triangle.c) && inside(triangle.c, triangle.a);
}

std::array<Segment, 3> EdgesOf(const Triangle& t) { return {Segment{t.a, t.b}, Segment{t.b, t.c}, Segment{t.c, t.a}}; }

/// When `offset + t * motion` first has the length `radius`, coming from outside.
std::optional<double> FirstWithin(Point offset, Point motion, double radius) {
    // Solves a*t*t + 2*b*t + c = 0 for the smaller root. An offset of -3 along a motion of 1 with
    // radius 1 gives a = 1, b = -3, c = 8, so t = 2. Nothing is found when b >= 0, as it is not
    // approaching, or c < 0, as it starts inside. The motion may be shorter than 1; t still counts
    // in whole motions.
    const double a = dot(motion, motion), b = dot(offset, motion), c = dot(offset, offset) - radius * radius;
    const double discriminant = b * b - a * c;
    if (a < kTiny || b >= 0 || c < 0 || discriminant < 0) return std::nullopt;
    return (-b - std::sqrt(discriminant)) / a;
}

}  // namespace

Point Triangle::Normal() const {
    const Point area = cross(b - a, c - a);
    const double size = length(area);
    return size > kTiny ? area / size : Point{};
}

Point ClosestPoint(const Segment& segment, Point point) {
    const Point along = segment.to - segment.from;
    const double size = dot(along, along);
    return size < kTiny ? segment.from
                        : segment.from + along * std::clamp(dot(point - segment.from, along) / size, 0.0, 1.0);
}

Point ClosestPoint(const Triangle& triangle, Point point) {
    const Point normal = triangle.Normal();
    // Over the face the nearest point is straight below; elsewhere, or without a normal, it lies
    // on an edge.
    if (normal != Point{} && Covers(triangle, normal, point)) return point - normal * dot(point - triangle.a, normal);
    Point best = triangle.a;
    for (const Segment& edge : EdgesOf(triangle)) {
        const Point candidate = ClosestPoint(edge, point);
        if (distance(candidate, point) < distance(best, point)) best = candidate;
    }
    return best;
}

Gap GapBetween(const Segment& first, const Segment& second) {
    const Point u = first.to - first.from, v = second.to - second.from, w = first.from - second.from;
    const double uv = dot(u, v), vv = dot(v, v);
    // Zero for parallel segments, where `along` starts from 0 and the last projection onto the
    // first segment puts it right: from x = 0 to 4 against x = 2 to 6 one metre above, it gives x
    // = 2 on both and a gap of 1.
    const double skew = dot(u, u) * vv - uv * uv;
    const double along = skew > kTiny ? std::clamp((uv * dot(v, w) - vv * dot(u, w)) / skew, 0.0, 1.0) : 0.0;
    const Point onSecond = ClosestPoint(second, first.from + u * along);
    return {ClosestPoint(first, onSecond), onSecond};
}

Gap GapBetween(const Segment& segment, const Triangle& triangle) {
    const Point normal = triangle.Normal();
    const double above = dot(segment.from - triangle.a, normal), below = dot(segment.to - triangle.a, normal);
    // The ends lie on opposite sides. With heights 3 and -1 the crossing is 3/4 of the way along,
    // and inside the triangle it makes a gap of length 0.
    if (above * below < 0) {
        const Point crossing = glm::mix(segment.from, segment.to, above / (above - below));
        if (Covers(triangle, normal, crossing)) return {crossing, crossing};
    }
    // Without a crossing, the nearest pair includes an end of the segment or a point on the
    // triangle's edges.
    Gap best{segment.from, ClosestPoint(triangle, segment.from)};
    const auto consider = [&best](const Gap& gap) {
        if (gap.Length() < best.Length()) best = gap;
    };
    consider({segment.to, ClosestPoint(triangle, segment.to)});
    for (const Segment& edge : EdgesOf(triangle)) consider(GapBetween(segment, edge));
    return best;
}

std::optional<SweepHit> SweepTriangle(const Sweep& sweep, const Triangle& triangle) {
    return SweepTriangle(sweep, triangle, triangle.Normal());
}

std::optional<SweepHit> SweepTriangle(const Sweep& sweep, const Triangle& triangle, Point normal) {
    const double approach = -dot(normal, sweep.direction);
    const double height = dot(sweep.origin - triangle.a, normal);
    // Gives up on a sweep that runs along the plane or out through the back, and on a sphere
    // wholly behind it. A zero normal ends here too.
    if (approach < kTiny || height < -sweep.radius) return std::nullopt;

    // The way until the sphere touches the plane: from height 5 with radius 1 it is 4 head-on, and
    // 8 at an approach of 0.5.
    const double toPlane = (height - sweep.radius) / approach;
    if (toPlane > sweep.reach) return std::nullopt;
    // Negative when the sphere already reaches through the plane beside the triangle; then only
    // the edges can be hit.
    if (toPlane >= 0 && Covers(triangle, normal, sweep.origin + sweep.direction * toPlane))
        return SweepHit{toPlane, normal};
    if (sweep.radius == 0) return std::nullopt;

    // An edge shared with a neighbour in the same plane is always met later than that neighbour's face.
    std::optional<SweepHit> best;
    for (const Segment& edge : EdgesOf(triangle)) {
        const std::optional<SweepHit> hit = SweepCapsule(sweep, edge, 0);
        if (hit && (!best || hit->distance < best->distance)) best = hit;
    }
    return best;
}

std::optional<SweepHit> SweepCapsule(const Sweep& sweep, const Segment& axis, double radius) {
    // The sphere shrinks to a point and the capsule grows by its radius, which leaves the
    // distances the same.
    const double apart = sweep.radius + radius;
    if (distance(ClosestPoint(axis, sweep.origin), sweep.origin) < apart) return std::nullopt;

    double first = kInfinity;
    for (const Point& end : {axis.from, axis.to})
        first = std::min(first, FirstWithin(sweep.origin - end, sweep.direction, apart).value_or(first));
    // The side is met as an endless cylinder, with motion along the axis taken out, and counts
    // only where the hit lies between the ends. The spheres at the ends cover the rest, including
    // a sweep parallel to the axis.
    if (const double size = distance(axis.from, axis.to); size > kTiny) {
        const Point along = (axis.to - axis.from) / size;
        const auto across = [&](Point v) { return v - along * dot(v, along); };
        const Point offset = sweep.origin - axis.from;
        if (const std::optional<double> side = FirstWithin(across(offset), across(sweep.direction), apart)) {
            const double place = dot(offset + sweep.direction * *side, along);
            if (place >= 0 && place <= size) first = std::min(first, *side);
        }
    }
    // With both radii 0 there is no surface to meet, and no length from which to make the normal
    // below.
    if (first > sweep.reach || std::isinf(first) || apart <= 0) return std::nullopt;
    const Point centre = sweep.origin + sweep.direction * first;
    return SweepHit{first, normalize(centre - ClosestPoint(axis, centre))};
}

}  // namespace ct::physics
