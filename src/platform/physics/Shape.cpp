/*
 * Turns colliders into shapes that exist twice: as a Bullet shape for the solver, and as geometry
 * of their own for casts, gaps and overlaps. Spheres and capsules are an axis with a radius, boxes
 * and hulls a list of outward triangles, other meshes a triangle tree with a grid beside it. Of
 * makes a shape with its scale worked in, shares those made from meshes, and takes up what Prepare
 * began on another thread. Casts and gaps on shapes made of triangles draw their candidates from
 * EachTriangle and then test them exactly.
 */
#include <LinearMath/btConvexHullComputer.h>

#include "platform/core/Background.h"
#include "platform/physics/Bullet.h"
#include "platform/render/Mesh.h"

namespace ct::physics {
namespace {

constexpr float kSmallestSize = 0.002f;  // m.
constexpr float kMargin = 0.02f;         // m by which the solver rounds a shape's edges.

struct SharedShape {
    // Part of the key, as vertices are stored already scaled: the same mesh at two scales needs
    // two shapes.
    Vec3 scale;
    bool convex = false;
    std::weak_ptr<Shape> shape;
};

std::unordered_map<const Mesh*, std::vector<SharedShape>>& SharedShapes() {
    // Never deleted, so that a shape dying while the program ends still finds the table.
    static auto& shapes = *new std::unordered_map<const Mesh*, std::vector<SharedShape>>;
    return shapes;
}

/// A shape being made on another thread, from a copy of its mesh's triangles. It is not shared until it is taken.
struct PreparedShape {
    std::weak_ptr<Mesh> mesh;  ///< Another mesh may come to lie where a dead one lay.
    Vec3 scale;
    std::shared_future<std::shared_ptr<Shape>> shape;
};

std::unordered_map<const Mesh*, PreparedShape>& PreparedShapes() {
    static auto& shapes = *new std::unordered_map<const Mesh*, PreparedShape>;
    return shapes;
}

struct TriangleRelay : btTriangleCallback {
    explicit TriangleRelay(Visitor<const Triangle&> visit) : visit(visit) {}
    void processTriangle(btVector3* corners, int, int) override {
        visit({FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
    }
    Visitor<const Triangle&> visit;
};

/// The planes of the triangles that a sweep starts in. Their neighbours in the same plane would offer it inner edges.
class SkippedPlanes {
public:
    void Add(const Triangle& triangle) {
        if (count < planes.size() && !Hold(triangle)) planes[count++] = {triangle.a, triangle.Normal()};
    }
    bool Hold(const Triangle& triangle) const {
        constexpr double kFlat = 0.005;  // m.
        // Planes have no bounds, so a distant triangle in the same plane counts too: above a floor
        // at 0, corners at 0, 0 and 0.004 m are held, at 0, 0 and 0.006 m not.
        return std::any_of(planes.begin(), planes.begin() + count, [&](const Plane& plane) {
            const auto off = [&](Point corner) { return std::abs(dot(corner - plane.point, plane.normal)); };
            return std::max({off(triangle.a), off(triangle.b), off(triangle.c)}) < kFlat;
        });
    }
    bool Empty() const { return count == 0; }

private:
    struct Plane {
        Point point, normal;
    };
    std::array<Plane, 8> planes;
    size_t count = 0;
};

}  // namespace

/// Scenes make meshes of their own, which die with them: without this, every visit to a map would leave their entries.
Shape::~Shape() {
    // A shape without a source is in no table. One made by Prepare and never taken ends here,
    // whichever thread drops it.
    if (!source) return;
    const auto found = SharedShapes().find(source.get());
    if (found == SharedShapes().end()) return;
    // This shape's own entry has expired by now, since the last owner was gone before the
    // destructor ran.
    std::erase_if(found->second, [](const SharedShape& entry) { return entry.shape.expired(); });
    if (found->second.empty()) SharedShapes().erase(found);
}

std::shared_ptr<Shape> Shape::Of(const Collider& collider, Vec3 scale) {
    const Vec3 size = glm::abs(scale);
    std::shared_ptr<Shape> shape(new Shape);
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        shape->MakeBox(glm::abs(box->size) * size);
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        shape->MakeCapsule(sphere->radius * std::max({size.x, size.y, size.z}), 0);
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        shape->MakeCapsule(capsule->radius * std::max(size.x, size.z), capsule->height * size.y);
    } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider); mesh && mesh->mesh) {
        const MeshData& data = mesh->mesh->Data();
        // A trigger mesh becomes a hull, which has an inside; for a surface, Contains is false
        // throughout.
        const bool convex = mesh->convex || mesh->isTrigger;
        if (convex ? data.positions.empty() : data.indices.empty()) return nullptr;
        std::vector<SharedShape>& shared = SharedShapes()[mesh->mesh.get()];
        // Leaves living entries only, so that lock() below does not return null for a match.
        std::erase_if(shared, [](const SharedShape& entry) { return entry.shape.expired(); });
        for (const SharedShape& entry : shared) {
            if (entry.convex == convex && Distance(entry.scale, scale) < 1e-4f) return entry.shape.lock();
        }
        if (const auto prepared = PreparedShapes().find(mesh->mesh.get()); prepared != PreparedShapes().end()) {
            // A copy, as the entry goes next. It goes even if mesh or scale differ, and the shape
            // is then made below.
            const PreparedShape taken = prepared->second;
            PreparedShapes().erase(prepared);
            if (!convex && taken.mesh.lock() == mesh->mesh && Distance(taken.scale, scale) < 1e-4f) {
                // Waits if the other thread is not done yet.
                shape = taken.shape.get();
                shared.push_back({scale, convex, shape});
                // Keeps the mesh alive, so that the table's key cannot come to mean another mesh.
                shape->source = mesh->mesh;
                return shape;
            }
        }
        shared.push_back({scale, convex, shape});
        shape->source = mesh->mesh;
        if (convex) {
            std::vector<Vec3> points = data.positions;
            for (Vec3& point : points) point *= scale;
            shape->MakeHull(points);
        } else {
            shape->MakeSurface(data, scale);
        }
    } else {
        return nullptr;
    }
    return shape;
}

// Only a head start: if nothing was prepared for a mesh, or only for another scale, Of builds the
// shape itself.
void Shape::Prepare(const Collider& collider, Vec3 scale) {
    // The town's ground and walls take tens of milliseconds each, and the trunks of a square of forest a millisecond.
    constexpr size_t kLargeIndices = 3 * 500;
    const auto* mesh = dynamic_cast<const MeshCollider*>(&collider);
    if (!mesh || !mesh->mesh || mesh->convex || mesh->isTrigger || mesh->mesh->Data().indices.size() < kLargeIndices)
        return;
    std::erase_if(PreparedShapes(), [](const auto& entry) { return entry.second.mesh.expired(); });
    const Mesh* key = mesh->mesh.get();
    if (PreparedShapes().contains(key) || SharedShapes().contains(key)) return;
    // The copy is the thread's own, and the shape has no mesh to hold yet: whichever thread lets go of it last, it
    // touches nothing but itself. The first query after a map is built waits for its walls, where the map's pictures
    // wait only for their first drawing, so it goes before them.
    MeshData triangles{.positions = mesh->mesh->Data().positions, .indices = mesh->mesh->Data().indices};
    PreparedShapes()[key] = {mesh->mesh, scale,
                             Background::Run<std::shared_ptr<Shape>>(
                                 [triangles = std::move(triangles), scale] {
                                     std::shared_ptr<Shape> shape(new Shape);
                                     shape->MakeSurface(triangles, scale);
                                     return shape;
                                 },
                                 Background::Place::First)
                                 .share()};
}

void Shape::Forget(const Mesh& mesh) {
    SharedShapes().erase(&mesh);
    PreparedShapes().erase(&mesh);
}

Vec3 Shape::CenterOf(const Collider& collider) { return collider.ShapeCenter(); }

void Shape::MakeCapsule(float capsuleRadius, float height) {
    const float r = std::max(capsuleRadius, kSmallestSize);
    // `height` includes both caps: radius 0.5 and height 2 give half 0.5, an axis from -0.5 to 0.5
    // and bounds to 1. Heights up to twice the radius leave 0, a sphere.
    const float half = std::max(height / 2 - r, 0.f);
    radius = r;
    axis = {{0, -half, 0}, {0, half, 0}};
    bounds = {{-r, -half - r, -r}, {r, half + r, r}};
    if (half > 0) {
        solver = std::make_unique<btCapsuleShape>(r, 2 * half);
    } else {
        solver = std::make_unique<btSphereShape>(r);
    }
}

void Shape::MakeBox(Vec3 size) {
    const Vec3 half = glm::max(size, Vec3{kSmallestSize}) / 2.f;
    bounds = {-half, half};
    for (int normal = 0; normal < 3; ++normal) {
        for (const double side : {-1.0, 1.0}) {
            Point middle{}, u{}, v{};
            middle[normal] = side * half[normal];
            // Taking `side` into u alone turns the winding on the negative side, so the normals of
            // both sides point outwards, as Contains requires.
            u[(normal + 1) % 3] = side * half[(normal + 1) % 3];
            v[(normal + 2) % 3] = half[(normal + 2) % 3];
            faces.push_back({middle - u - v, middle + u - v, middle + u + v});
            faces.push_back({middle - u - v, middle + u + v, middle - u + v});
        }
    }
    solver = std::make_unique<btBoxShape>(ToBullet(half));
    solver->setMargin(std::min(kMargin, solver->getMargin()));
}

void Shape::MakeHull(const std::vector<Vec3>& points) {
    btConvexHullComputer hull;
    // Needs at least one point, which Of makes sure of. The zeros ask for no shrinking.
    hull.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    auto convex = std::make_unique<btConvexHullShape>();
    Point middle{};
    for (int i = 0; i < hull.vertices.size(); ++i) {
        convex->addPoint(hull.vertices[i], false);
        bounds.Add(FromBullet(hull.vertices[i]));
        middle += Point(FromBullet(hull.vertices[i])) / static_cast<double>(hull.vertices.size());
    }
    convex->setMargin(kMargin / 2);
    convex->recalcLocalAabb();
    solver = std::move(convex);

    // The hull is worked out on a grid, so its corners are taken from the points themselves.
    const auto corner = [&](int vertex) { return Point(points[hull.original_vertex_index[vertex]]); };
    for (int i = 0; i < hull.faces.size(); ++i) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[i]];
        const int apex = first->getSourceVertex();
        // Cuts the face into a fan around its apex: corners a, b, c, d give a b c and a c d. The
        // walk ends at the edge that returns to the apex.
        for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != apex;
             edge = edge->getNextEdgeOfFace()) {
            Triangle face{corner(apex), corner(edge->getSourceVertex()), corner(edge->getTargetVertex())};
            // The average of the corners lies inside a hull, so a face whose normal points towards
            // it is turned round.
            if (dot(face.Normal(), face.a - middle) < 0) std::swap(face.b, face.c);
            faces.push_back(face);
        }
    }
}

void Shape::MakeSurface(const MeshData& data, Vec3 scale) {
    vertices.reserve(data.positions.size());  // Kept for the shape's life, so without room to grow.
    for (const Vec3& position : data.positions) bounds.Add(vertices.emplace_back(position * scale));
    indices.assign(data.indices.begin(), data.indices.end());
    // Mirroring flips the winding. Reversing the whole list flips it back in each triangle: 0 1 2
    // 3 4 5 becomes 5 4 3 2 1 0.
    if (scale.x * scale.y * scale.z < 0) std::ranges::reverse(indices);
    // Bullet reads both arrays in place, so neither may be resized from here on.
    triangles = std::make_unique<btTriangleIndexVertexArray>(static_cast<int>(indices.size() / 3), indices.data(),
                                                             3 * sizeof(int), static_cast<int>(vertices.size()),
                                                             &vertices[0].x, sizeof(Vec3));
    solver.reset(surface = new btBvhTriangleMeshShape(triangles.get(), true));
    grid = SurfaceGrid(vertices, indices);
}

bool Shape::Contains(Point point) const {
    if (IsRound()) return distance(ClosestPoint(axis, point), point) < radius;
    if (faces.empty() || !bounds.Contains(point)) return false;
    // Behind all the planes means inside, which holds for convex shapes with outward faces; a
    // point on a face counts as inside. Only the sign matters, so the cross product is not
    // normalized.
    return std::ranges::all_of(
        faces, [&](const Triangle& face) { return dot(cross(face.b - face.a, face.c - face.a), point - face.a) <= 0; });
}

void Shape::EachTriangle(const Segment& path, Point extent, Visitor<const Triangle&> visit) const {
    for (const Triangle& face : faces) visit(face);
    if (!surface) return;
    constexpr float kShortPath = 4;  // m, up to which one box around the path is the quicker search.
    const Vec3 from = path.from, to = path.to, half = Vec3(extent) + kSmallestSize;
    const Bounds around{glm::min(from, to) - half, glm::max(from, to) + half};
    if (grid.EachNear(around, vertices, indices, visit)) return;
    TriangleRelay relay(visit);
    // A box around a long slanting path takes in much that the path never comes near; the cast
    // through the tree follows the path instead.
    if (Distance(from, to) < kShortPath) {
        surface->processAllTriangles(&relay, ToBullet(around.min), ToBullet(around.max));
    } else {
        surface->performConvexcast(&relay, ToBullet(from), ToBullet(to), ToBullet(-half), ToBullet(half));
    }
}

// May say yes without a meeting; where the grid has no answer it must not say no.
bool Shape::MayMeet(const Bounds& box) const { return !surface || grid.AnyNear(box).value_or(true); }

void Shape::EachGap(const Segment& segment, double within, Visitor<const Gap&> visit) const {
    if (IsRound()) {
        Gap gap = GapBetween(segment, axis);
        const double apart = gap.Length();
        if (apart >= within + radius) return;
        // Moves the point from the axis to the surface: 0.5 m apart with radius 0.3, it goes 0.6
        // of the way and leaves 0.2. The cap leaves a small gap with a direction when the segment
        // comes within the radius.
        if (apart > 0) gap.onSecond += (gap.onFirst - gap.onSecond) * std::min(radius / apart, 0.999);
        visit(gap);
        return;
    }
    EachTriangle(segment, Point(within), [&](const Triangle& triangle) {
        if (const Gap gap = GapBetween(segment, triangle); gap.Length() < within) visit(gap);
    });
}

std::optional<SweepHit> Shape::Cast(const Sweep& sweep) const {
    if (IsRound()) return SweepCapsule(sweep, axis, radius);
    return Contains(sweep.origin) ? std::nullopt : CastAtTriangles(sweep);
}

std::optional<SweepHit> Shape::CastAtTriangles(const Sweep& sweep) const {
    const Segment path{sweep.origin, sweep.origin + sweep.direction * sweep.reach};
    SkippedPlanes skipped;
    std::optional<SweepHit> best;
    const auto test = [&](const Triangle& triangle, Point normal) {
        const std::optional<SweepHit> hit = SweepTriangle(sweep, triangle, normal);
        if (hit && (!best || hit->distance < best->distance)) best = hit;
    };
    EachTriangle(path, Point(sweep.radius), [&](const Triangle& triangle) {
        const Point normal = triangle.Normal();
        // A zero normal would make each distance in SkippedPlanes 0, and so leave out the whole
        // mesh.
        if (normal == Point{}) return;
        const bool startsInside = std::abs(dot(sweep.origin - triangle.a, normal)) < sweep.radius &&
                                  distance(ClosestPoint(triangle, sweep.origin), sweep.origin) < sweep.radius;
        startsInside ? skipped.Add(triangle) : test(triangle, normal);
    });
    if (skipped.Empty()) return best;
    // The first pass may have hit the edges of triangles that continue a plane the sphere already
    // touches. A ball 1 mm deep in a floor would stop at the next floor triangle, so the search is
    // done again without that plane, and a wall ahead still counts.
    best.reset();
    // A convex shape touched at the start counts as started inside, so it gives no hit.
    if (IsConvex()) return best;
    EachTriangle(path, Point(sweep.radius), [&](const Triangle& triangle) {
        if (!skipped.Hold(triangle)) test(triangle, triangle.Normal());
    });
    return best;
}

}  // namespace ct::physics
