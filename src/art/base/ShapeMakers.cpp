/*
 * Makes basic solids, nearly all of them by way of Loft, which joins rings of points with quads.
 * Extrude lofts an outline along z, Lathe lofts circles up the y axis, and Tube lofts circles
 * along a path; Box, Sphere and Cylinder are special cases of these. Loft leaves flat normals, so
 * the round makers call Smooth afterwards. The direction in which a ring runs decides which way
 * the faces look.
 */
#include "art/base/Shape.h"

namespace ct::art {
namespace {

float Turning(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

float SignedArea(const Outline& outline) {
    float area = 0;
    // Positive for a counter-clockwise outline. In a concave one, the triangles that fall outside
    // count negative and cancel out.
    for (size_t i = 2; i < outline.size(); ++i) area += Turning(outline[0], outline[i - 1], outline[i]) / 2;
    return area;
}

/// Fills a ring that is about flat, convex or not, by cutting off ears.
void Cap(Shape& shape, Ring ring) {
    Vec3 normal;
    // The sum points along the ring's normal even when the ring is concave, so `inside` can tell
    // inward turns from outward ones.
    for (size_t i = 2; i < ring.size(); ++i) normal += Cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    const auto inside = [&](Vec3 a, Vec3 b, Vec3 p) { return Dot(Cross(b - a, p - a), normal) > 0; };
    for (size_t i = 0, misses = 0; ring.size() >= 3; i = (i + 1) % ring.size()) {
        const std::array ear{ring[i], ring[(i + 1) % ring.size()], ring[(i + 2) % ring.size()]};
        const auto inEar = [&](Vec3 p) {
            return inside(ear[0], ear[1], p) && inside(ear[1], ear[2], p) && p != ear[0] && p != ear[2] &&
                   !inside(ear[0], ear[2], p);
        };
        // An ear may go if it turns inward and holds no other point. After a full round without
        // success the next one is cut regardless, so a tangled ring cannot loop for ever.
        if ((!inside(ear[0], ear[1], ear[2]) || std::ranges::any_of(ring, inEar)) && ++misses <= ring.size()) continue;
        shape.AddPolygon(ear);
        // Removes the ear's tip. The step of `i` then moves on, which spreads the cuts round the
        // ring instead of fanning from one point.
        ring.erase(ring.begin() + static_cast<int>((i + 1) % ring.size()));
        misses = 0;
    }
}

/// For a counter-clockwise outline.
Ring Inset(const Outline& outline, float by, float z) {
    Ring ring;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 in = Normalized(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
        const Vec2 out = Normalized(outline[(i + 1) % outline.size()] - outline[i]);
        // Lengthens the shift at corners so that both edges move by exactly `by`: at a right angle
        // the point moves by `by` along each axis. The floor of 0.3 limits the spike at sharp
        // corners and avoids dividing by zero where the outline doubles back.
        const Vec2 along = (in + out) / std::max(1.f + Dot(in, out), 0.3f);
        ring.emplace_back(outline[i] + Vec2{-along.y, along.x} * by, z);
    }
    return ring;
}

Vec2 OnCircle(int step, int steps) {
    const float radians = 2 * kPi * static_cast<float>(step) / static_cast<float>(steps);
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

Shape Loft(const std::vector<Ring>& rings, bool closedRings, bool capEnds) {
    Shape shape;
    const size_t count = rings.front().size();
    for (size_t ring = 1; ring < rings.size(); ++ring) {
        const Ring &before = rings[ring - 1], &after = rings[ring];
        // Open rings skip the quad from the last point back to the first.
        for (size_t i = 0; i + (closedRings ? 0 : 1) < count; ++i) {
            const size_t next = (i + 1) % count;
            shape.AddPolygon(std::array{before[i], before[next], after[next], after[i]});
        }
    }
    if (capEnds) {
        // Reversed, so that the first cap looks backwards, away from the body.
        Cap(shape, Ring(rings.front().rbegin(), rings.front().rend()));
        Cap(shape, rings.back());
    }
    return shape;
}

Shape Extrude(Outline outline, float depth, float bevel) {
    // Inset moves points to the left of the outline's direction, which is inwards only when it
    // runs counter-clockwise.
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    const float end = depth / 2;
    if (bevel <= 0) return Loft({Inset(outline, 0, -end), Inset(outline, 0, end)});
    // The full outline sits between two shrunken ends, so the bevel adds nothing to the size. A
    // depth of 2 with a bevel of 0.1 has rings at -1, -0.9, 0.9 and 1.
    return Loft({Inset(outline, bevel, -end), Inset(outline, 0, bevel - end), Inset(outline, 0, end - bevel),
                 Inset(outline, bevel, end)});
}

Outline RoundedRectangle(Vec2 size, float radius, int cornerSteps) {
    constexpr Vec2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        // Each corner sweeps a quarter circle, both ends included: with 3 steps, the second corner
        // takes steps 3 to 6 of 12, or 90 to 180 degrees. Without a radius one point is enough.
        // `cornerSteps` must be at least 1.
        for (int step = 0; step <= (radius > 0 ? cornerSteps : 0); ++step) {
            outline.push_back(kCorners[corner] * (size / 2.f - radius) +
                              OnCircle(corner * cornerSteps + step, 4 * cornerSteps) * radius);
        }
    }
    return outline;
}

Shape Box(Vec3 size, float bevel) { return Extrude(RoundedRectangle(Vec2(size), bevel, 1), size.z, bevel * 0.999f); }

Shape Lathe(const Outline& profile, int segments, float creaseDegrees) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile) {
        Ring& ring = rings.emplace_back();
        for (int i = 0; i < segments; ++i)
            ring.emplace_back(OnCircle(i, segments).y * point.x, point.y, OnCircle(i, segments).x * point.x);
    }
    // No caps are made, so a profile has to start and end at radius 0 to be closed.
    return Loft(rings, true, false).Smooth(creaseDegrees);
}

Shape Sphere(Vec3 radii, int segments) {
    Outline profile;
    const int rows = std::max(segments / 2, 2);
    // The radius at the poles is set to exactly 0, as the sine of 180 degrees is not quite zero in
    // floats. AddPolygon can then drop the collapsed triangles.
    for (int row = 0; row <= rows; ++row)
        profile.emplace_back(row % rows == 0 ? 0.f : OnCircle(row, 2 * rows).y, -OnCircle(row, 2 * rows).x);
    return Lathe(profile, segments, 90).Scale(radii);
}

Shape Tube(std::span<const Vec3> path, float radius, int segments) {
    std::vector<Ring> rings;
    // The path needs at least two points.
    Quat frame = LookRotation(path[1] - path[0]);
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 heading = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]) +
                             Normalized(path[i] - path[i > 0 ? i - 1 : 0]);
        // Turns the last frame by the smallest rotation that fits the new heading, so that the
        // rings do not twist against each other along the path.
        frame = FromToRotation(frame * kForward, heading) * frame;
        Ring& ring = rings.emplace_back();
        for (int step = 0; step < segments; ++step)
            ring.push_back(path[i] + frame * Vec3(OnCircle(step, segments) * radius, 0));
    }
    // Sides of 5 segments meet at 72 degrees and are smoothed, while the caps at 90 stay sharp.
    return Loft(rings).Smooth(75);
}

Shape Cylinder(Vec3 from, Vec3 to, float radius, int segments) { return Tube(std::array{from, to}, radius, segments); }

Shape Hedge(Vec3 foot, Vec3 size, Color color) {
    constexpr float kClipped = 0.2f;     // m; the trimmed edge.
    constexpr float kLeafMetres = 1.4f;  // The side of the leaves' texture.
    constexpr float kSunnyTop = 1.12f, kShadyFoot = 0.8f;
    const float bevel = std::min({kClipped, size.x / 3, size.z / 3});
    Shape hedge = Box(size, bevel).Move(foot + kUp * (size.y / 2)).Paint(color);
    // Drops the returned faces. The lower bevel goes with the underside, as its normal's y is
    // about -0.71.
    hedge.Take([](const Face& face) { return face.corners[0].normal.y < -0.5f; });
    return hedge.Use("Leaves").EachCorner([&](Corner& it) {
        const Vec3 normal = it.normal, at = it.position;
        // Projects along the axis the face looks along most, in metres, so leaves keep their size
        // on any hedge: 2.8 m holds the texture twice.
        it.uv = (std::abs(normal.y) > 0.7f                 ? Vec2{at.x, at.z}
                 : std::abs(normal.x) > std::abs(normal.z) ? Vec2{at.z, at.y}
                                                           : Vec2{at.x, at.y}) /
                kLeafMetres;
        const float height = (at.y - foot.y) / size.y;
        it.color = color.Shaded(normal.y > 0.7f ? kSunnyTop : Lerp(kShadyFoot, 1.f, Clamp01(height)));
    });
}

}  // namespace ct::art
