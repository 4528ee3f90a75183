#pragma once

#include "platform/physics/Borrowed.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Geometry.h"
#include "platform/physics/SurfaceGrid.h"

class btBvhTriangleMeshShape;
class btCollisionShape;
class btTriangleIndexVertexArray;

namespace ct::physics {

struct Pose {
    Vec3 position;
    Quat rotation;

    Pose operator*(const Pose& inner) const {
        return {position + rotation * inner.position, rotation * inner.rotation};
    }
    Pose Inverted() const { return {Inverse(rotation) * -position, Inverse(rotation)}; }
    Point ToLocal(Point world) const { return glm::dquat(Inverse(rotation)) * (world - Point(position)); }
    Point ToWorld(Point local) const { return Point(position) + glm::dquat(rotation) * local; }
    bool operator==(const Pose&) const = default;
};

inline Pose PoseOf(const SceneObject& object) { return {object.Position(), object.Rotation()}; }

using ColliderFilter = Borrowed<bool, const Collider&>;

/// A collider's form at its scale, in a space of its own: for the solver, and for our own exact queries.
class Shape {
public:
    /// Null for a collider without a form, as a mesh collider without a mesh. Shapes of meshes are shared.
    static std::shared_ptr<Shape> Of(const Collider& collider, Vec3 scale);
    /// Starts making the shape of a large mesh collider on another thread, so that its first query waits less or not
    /// at all. Smaller ones, and meshes with a shape already, are made when first asked for.
    static void Prepare(const Collider& collider, Vec3 scale);
    /// The next shape of this mesh is made afresh.
    static void Forget(const Mesh& mesh);
    /// Where the shape's origin lies in its object's space.
    static Vec3 CenterOf(const Collider& collider);
    ~Shape();

    btCollisionShape& ForSolver() const { return *solver; }
    const Bounds& LocalBounds() const { return bounds; }
    bool IsConvex() const { return !surface; }
    /// It fills the same space however it is turned about its origin.
    bool IsBall() const { return IsRound() && axis.from == axis.to; }

    /// A mesh that is not convex has no inside.
    bool Contains(Point point) const;
    std::optional<SweepHit> Cast(const Sweep& sweep) const;
    /// Each part of the surface closer than `within` to `segment`, which is the gap's first shape.
    void EachGap(const Segment& segment, double within, Visitor<const Gap&> visit) const;
    /// At least those that a box of half size `extent` meets on its way along `path`.
    void EachTriangle(const Segment& path, Point extent, Visitor<const Triangle&> visit) const;
    /// For a mesh: false only where the bounds of none of its triangles meet `box`, as quickly seen.
    bool MayMeet(const Bounds& box) const;

private:
    Shape() = default;
    void MakeCapsule(float capsuleRadius, float height);
    void MakeBox(Vec3 size);
    void MakeHull(const std::vector<Vec3>& points);
    void MakeSurface(const MeshData& data, Vec3 scale);
    bool IsRound() const { return radius > 0; }
    std::optional<SweepHit> CastAtTriangles(const Sweep& sweep) const;

    Bounds bounds;
    Segment axis{};  ///< With `radius`, a sphere or a capsule.
    double radius = 0;
    std::vector<Triangle> faces;  ///< A box or a hull.
    std::shared_ptr<Mesh> source;
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btCollisionShape> solver;
    btBvhTriangleMeshShape* surface = nullptr;
    SurfaceGrid grid;  ///< Of `surface`, for short searches.
};

}  // namespace ct::physics
