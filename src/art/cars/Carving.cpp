/*
 * Cuts shapes along planes: an outline becomes a prism of outward planes, and each triangle that
 * looks the right way is sliced by one plane after another. What falls outside a plane goes back
 * to the shape, and what survives them all is the piece taken. Decals go through the same cut on a
 * copy of the shape. The planes describe an outline correctly only if it is convex.
 */
#include "art/cars/Carving.h"

#include <utility>

namespace ct::art {
namespace {

using Polygon = std::vector<Corner>;

Vec2 MiddleOf(const Outline& outline) {
    Vec2 sum;
    for (const Vec2& point : outline) sum += point;
    return sum / static_cast<float>(outline.size());
}

// The side away from `middle` counts as outward, so corners may be listed in either direction.
Vec2 OutwardNormal(Vec2 from, Vec2 to, Vec2 middle) {
    const Vec2 normal = Normalized(Vec2{to.y - from.y, from.x - to.x});
    return Dot(normal, from - middle) < 0 ? -normal : normal;
}

Region Prism(const Outline& outline, Vec3 u, Vec3 v, Vec3 facing) {
    Region region{.facing = facing};
    const Vec2 middle = MiddleOf(outline);
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        if (Distance(from, to) < 1e-4f) continue;
        const Vec2 normal = OutwardNormal(from, to, middle);
        region.planes.push_back({u * normal.x + v * normal.y, Dot(normal, from)});
    }
    return region;
}

/// The part of `polygon` on one side of the plane: -1 is inside.
Polygon Clip(const Polygon& polygon, const Region::Plane& plane, float side) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float heightA = side * (Dot(plane.normal, a.position) - plane.distance);
        const float heightB = side * (Dot(plane.normal, b.position) - plane.distance);
        // A corner on the plane has height 0 and is kept on both sides, so the two parts share it
        // and no gap opens.
        if (heightA >= 0) kept.push_back(a);
        if (heightA * heightB >= 0) continue;
        // Heights of 0.03 and -0.01 put the crossing 0.75 of the way from a to b. Its colour is
        // simply that of a.
        const float t = heightA / (heightA - heightB);
        Corner& between = kept.emplace_back(a);
        between.position = Lerp(a.position, b.position, t);
        between.normal = Normalized(Lerp(a.normal, b.normal, t));
    }
    return kept;
}

void AddFan(Shape& shape, const Polygon& polygon, const std::string& material) {
    for (size_t i = 2; i < polygon.size(); ++i) {
        const Face face{{polygon[0], polygon[i - 1], polygon[i]}, material};
        if (Length(face.AreaNormal()) > 1e-7f) shape.faces.push_back(face);
    }
}

}  // namespace

Region Region::FromSide(const Outline& outline) { return Prism(outline, kForward, kUp, kRight); }
Region Region::FromEnd(const Outline& outline, float direction) {
    return Prism(outline, kRight, kUp, kForward * direction);
}
Region Region::FromAbove(const Outline& outline) { return Prism(outline, kRight, kForward, kUp); }

Region& Region::Beyond(Vec3 axis, float least) {
    // Both signs are turned because a plane's outside is where the dot product exceeds its
    // distance: here, where Dot(axis, point) falls short of `least`.
    planes.push_back({-axis, -least});
    return *this;
}

Shape CutOut(Shape& shape, const Region& region) {
    Shape taken;
    for (const Face& face : std::exchange(shape.faces, {})) {
        const bool faces = Dot(glm::normalize(face.AreaNormal()), region.facing) >= region.leastFacing;
        Polygon inside = faces ? Polygon(face.corners.begin(), face.corners.end()) : Polygon{};
        Shape rest;
        for (size_t i = 0; i < region.planes.size() && inside.size() >= 3; ++i) {
            AddFan(rest, Clip(inside, region.planes[i], 1), face.material);
            inside = Clip(inside, region.planes[i], -1);
        }
        const size_t before = taken.faces.size();
        AddFan(taken, inside, face.material);
        // If nothing was taken, the whole face goes back instead of `rest`, so a near miss does
        // not split it into needless triangles.
        taken.faces.size() == before ? void(shape.faces.push_back(face)) : void(shape += rest);
    }
    return taken;
}

Shape Decal(const Shape& shape, const Region& region, float lift) {
    Shape copy = shape;
    return CutOut(copy, region).EachCorner([lift](Corner& corner) {
        // x stays put on the centre line, so that the piece still meets its mirror image there.
        const bool onCentreLine = corner.position.x < 1e-4f;
        corner.position += corner.normal * Vec3{onCentreLine ? 0 : lift, lift, lift};
    });
}

Outline Panel(Vec2 low, Vec2 high, float cornerRadius) {
    const Outline square{low, {low.x, high.y}, high, {high.x, low.y}};
    return cornerRadius > 0 ? Rounded(square, cornerRadius) : square;
}

Outline Rounded(const Outline& outline, float radius) {
    Outline rounded;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 corner = outline[i];
        const auto towards = [&](Vec2 other) {
            // At most 0.48 of an edge goes to each of its ends, so neighbouring cuts cannot cross.
            return MoveTowards(corner, other, std::min(radius, Distance(corner, other) * 0.48f));
        };
        const Vec2 before = towards(outline[(i + outline.size() - 1) % outline.size()]);
        const Vec2 after = towards(outline[(i + 1) % outline.size()]);
        if (Angle(corner - before, after - corner) < 25) {
            rounded.push_back(corner);
        } else {
            rounded.insert(rounded.end(), {before, (before + after) * 0.22f + corner * 0.56f, after});
        }
    }
    return rounded;
}

Outline Inset(const Outline& outline, float distance) {
    const Vec2 middle = MiddleOf(outline);
    Outline inner;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = OutwardNormal(outline[(i + outline.size() - 1) % outline.size()], outline[i], middle);
        const Vec2 b = OutwardNormal(outline[i], outline[(i + 1) % outline.size()], middle);
        // At a right angle the dot is 0 and the corner moves by `distance` along both normals; on
        // a straight run it is 1 and their sum is halved. The floor of 0.1 limits the shift at
        // sharp corners.
        inner.push_back(outline[i] - (a + b) * (distance / std::max(1 + Dot(a, b), 0.1f)));
    }
    return inner;
}

Shape& FaceOutward(Shape& shape) {
    const Vec3 middle = shape.ComputeBounds().Center();
    float volume = 0;
    for (const Face& face : shape.faces) volume += Dot(face.AreaNormal(), face.Middle() - middle);
    return volume < 0 ? shape.Flip() : shape;
}

}  // namespace ct::art
