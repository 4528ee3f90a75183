#pragma once

#include <functional>
#include <optional>
#include <span>

#include "platform/core/MeshData.h"

namespace ct::art {

struct Corner {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Vec2 uv2;
    Color32 color{255, 255, 255};
    BoneWeights bones;
};

struct Face {
    std::array<Corner, 3> corners;
    std::string material = "Lit";

    Vec3 Middle() const { return (corners[0].position + corners[1].position + corners[2].position) / 3.f; }
    /// As long as twice the face's area.
    Vec3 AreaNormal() const {
        return Cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
    }
};

using Outline = std::vector<Vec2>;
using Ring = std::vector<Vec3>;

/// Loose triangles on the way to a mesh. The makers below give one; the methods change it and return it, so that a
/// part reads as one expression: `car += Box({1, 0.1f, 0.2f}, 0.02f).Paint(kBlack).Move({0, 0.4f, 2});`
class Shape {
public:
    std::vector<Face> faces;

    Shape& operator+=(const Shape& other);
    /// A flat, convex polygon, clockwise from the front.
    Shape& AddPolygon(std::span<const Vec3> points);

    Shape& Transform(const Mat4& matrix);
    Shape& Move(Vec3 offset) { return Transform(Compose(offset)); }
    Shape& Turn(Vec3 degrees) { return Transform(Compose({}, Euler(degrees))); }
    Shape& Scale(Vec3 factors) { return Transform(Compose({}, {}, factors)); }
    /// Adds its mirror image across x = 0.
    Shape& AddMirror();
    /// Turns the faces inside out.
    Shape& Flip();
    Shape& Paint(Color color);
    Shape& Use(const std::string& material);
    Shape& Skin(uint8_t joint);
    Shape& EachCorner(const std::function<void(Corner&)>& change);

    /// Faces that meet at less than `creaseDegrees` share their normals; 0 makes all flat.
    Shape& Smooth(float creaseDegrees);
    /// Removes and returns the faces that pass the test.
    Shape Take(const std::function<bool(const Face&)>& test);
    /// Splits the faces that cross the plane Dot(normal, p) = distance, so that a later Take has a clean edge.
    Shape& Cut(Vec3 normal, float distance);
    /// How far along the ray the nearest face lies, if any does.
    std::optional<float> Hit(const Ray& ray) const;
    Bounds ComputeBounds() const;

    /// The welded mesh, with a slot for each of Materials().
    MeshData ToMesh(std::string name) const;
    std::vector<std::string> Materials() const;
};

/// Around the origin, with its edges cut back by `bevel`.
Shape Box(Vec3 size, float bevel = 0);
Shape Sphere(Vec3 radii, int segments = 12);
Shape Cylinder(Vec3 from, Vec3 to, float radius, int segments = 10);
Shape Tube(std::span<const Vec3> path, float radius, int segments = 8);
/// A skin over rings of equal length. Seen along the way from ring to ring, each runs counter-clockwise.
Shape Loft(const std::vector<Ring>& rings, bool closedRings = true, bool capEnds = true);
/// A profile of (radius, y), from the bottom up, turned about the y axis.
Shape Lathe(const Outline& profile, int segments = 16, float creaseDegrees = 40);
/// An outline in the xy plane, which may be concave, pulled from z = -depth / 2 to depth / 2.
Shape Extrude(Outline outline, float depth, float bevel = 0);
Outline RoundedRectangle(Vec2 size, float radius, int cornerSteps = 3);
/// A clipped hedge that stands on `foot`, without its underside: sunlit on top, shaded at its foot, and mapped for
/// the material "Leaves", which the maps' texture of that name (Town/Leaves) fills.
Shape Hedge(Vec3 foot, Vec3 size, Color color);

}  // namespace ct::art
