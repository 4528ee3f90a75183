/*
 * Edits loose triangles and turns them into an indexed mesh. Each face holds full copies of its
 * corners and knows nothing of its neighbours, so Smooth finds shared places by rounding
 * positions, and ToMesh finds shared vertices by comparing whole corners. Editing methods change
 * the faces in place; Transform, Flip, Paint and Skin work through EachCorner. A normal is stored
 * beside the winding, so whatever turns a face over has to change both.
 */
#include "art/base/Shape.h"

#include <meshoptimizer.h>

#include <map>
#include <utility>

namespace ct::art {
namespace {

constexpr float kWeldMetres = 1e-4f;

// Rounds to a grid of 0.1 mm to make a map key: 0.00006 m and 0.00014 m both become 1. Two points
// on either side of a rounding limit get different keys, however close they are.
std::array<int, 3> Place(Vec3 p) {
    return {RoundToInt(p.x / kWeldMetres), RoundToInt(p.y / kWeldMetres), RoundToInt(p.z / kWeldMetres)};
}

// Bones cannot be blended like the other fields, so they come whole from the nearer corner.
Corner Between(const Corner& a, const Corner& b, float t) {
    return {
        Lerp(a.position, b.position, t), Normalized(Lerp(a.normal, b.normal, t)),       Lerp(a.uv, b.uv, t),
        Lerp(a.uv2, b.uv2, t),           Lerp(a.color.ToColor(), b.color.ToColor(), t), t < 0.5f ? a.bones : b.bones};
}

}  // namespace

Shape& Shape::operator+=(const Shape& other) {
    faces.insert(faces.end(), other.faces.begin(), other.faces.end());
    return *this;
}

Shape& Shape::AddPolygon(std::span<const Vec3> points) {
    // A fan from the first point: a quad 0123 becomes 012 and 023, which is right for convex
    // polygons only. Fewer than three points add nothing.
    for (size_t i = 2; i < points.size(); ++i) {
        Face face{{Corner{points[0]}, Corner{points[i - 1]}, Corner{points[i]}}};
        // Drops triangles without area, which have no normal. Makers rely on this where a ring
        // shrinks to a point and half of each quad collapses.
        if (Length(face.AreaNormal()) < 1e-9f) continue;
        for (Corner& corner : face.corners) corner.normal = glm::normalize(face.AreaNormal());
        faces.push_back(face);
    }
    return *this;
}

Shape& Shape::EachCorner(const std::function<void(Corner&)>& change) {
    for (Face& face : faces) std::ranges::for_each(face.corners, change);
    return *this;
}

Shape& Shape::Transform(const Mat4& matrix) {
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling. It
    // needs a matrix that can be inverted, so no scale factor may be zero.
    const Mat3 forNormals = glm::transpose(glm::inverse(Mat3(matrix)));
    // A mirroring matrix turns the winding round; swapping two corners makes the faces clockwise
    // from the front again.
    if (glm::determinant(forNormals) < 0) {
        for (Face& face : faces) std::swap(face.corners[1], face.corners[2]);
    }
    return EachCorner([&](Corner& it) {
        it.position = TransformPoint(matrix, it.position), it.normal = Normalized(forNormals * it.normal);
    });
}

// The copy is needed because a vector cannot insert its own elements into itself. Scaling by -1
// also fixes the winding, through Transform.
Shape& Shape::AddMirror() { return *this += Shape(*this).Scale({-1, 1, 1}); }

Shape& Shape::Flip() {
    for (Face& face : faces) std::swap(face.corners[1], face.corners[2]);
    return EachCorner([](Corner& corner) { corner.normal = -corner.normal; });
}

Shape& Shape::Paint(Color color) {
    return EachCorner([color](Corner& corner) { corner.color = color; });
}

Shape& Shape::Skin(uint8_t joint) {
    return EachCorner([joint](Corner& corner) { corner.bones = {{joint}}; });
}

Shape& Shape::Use(const std::string& material) {
    for (Face& face : faces) face.material = material;
    return *this;
}

Shape& Shape::Smooth(float creaseDegrees) {
    struct Meeting {
        Corner* corner;
        Vec3 faceNormal;
        float angle;  ///< Weighting by it makes the result independent of how quads were split.
    };
    // Holds pointers into `faces`, so no face may be added or removed while it is in use.
    std::map<std::array<int, 3>, std::vector<Meeting>> places;
    for (Face& face : faces) {
        const Vec3 normal = glm::normalize(face.AreaNormal());
        // A face without area has no finite normal. It is left out, and its corners keep the
        // normals they had.
        for (int i = 0; i < 3 && IsFinite(normal); ++i) {
            const Vec3 at = face.corners[i].position;
            places[Place(at)].push_back(
                {&face.corners[i], normal,
                 Angle(face.corners[(i + 1) % 3].position - at, face.corners[(i + 2) % 3].position - at)});
        }
    }
    // The small slack lets faces of one plane still share a normal at 0 degrees, in spite of
    // rounding.
    const float leastCosine = std::cos(creaseDegrees * kDegToRad) - 1e-5f;
    for (const auto& [place, meetings] : places) {
        for (const Meeting& own : meetings) {
            // A slight pull towards the corner's own face keeps the sum from being zero when the
            // others cancel out.
            Vec3 sum = own.faceNormal * 1e-3f;
            for (const Meeting& other : meetings) {
                // Others are compared with the own face only, not along a chain. With a crease of
                // 40 degrees and faces at 0, 30 and 60, the middle one blends all three but the
                // outer ones just two.
                if (Dot(own.faceNormal, other.faceNormal) >= leastCosine) sum += other.faceNormal * other.angle;
            }
            own.corner->normal = Normalized(sum);
        }
    }
    return *this;
}

Shape Shape::Take(const std::function<bool(const Face&)>& test) {
    Shape taken;
    // The comma copies a passing face into `taken` before it is erased, so one pass of the test
    // serves both shapes.
    std::erase_if(faces, [&](const Face& face) { return test(face) && (taken.faces.push_back(face), true); });
    return taken;
}

Shape& Shape::Cut(Vec3 normal, float distance) {
    // Empties `faces` and walks the old list, while the loop fills the new one.
    for (const Face& face : std::exchange(faces, {})) {
        std::array<float, 3> heights{};
        for (int i = 0; i < 3; ++i) {
            heights[i] = Dot(normal, face.corners[i].position) - distance;
            // Corners this close count as lying on the plane, which avoids slivers.
            if (std::abs(heights[i]) < kWeldMetres) heights[i] = 0;
        }
        if (std::ranges::min(heights) >= 0 || std::ranges::max(heights) <= 0) {
            faces.push_back(face);
            continue;
        }
        // Walks the triangle once for each side, keeping its winding. Heights of 1, -1, -1 give a
        // triangle above and a four-cornered piece below, three faces in all. A corner at height 0
        // goes to both sides and makes no crossing point.
        for (const float side : {-1.f, 1.f}) {
            std::vector<Corner> piece;
            for (int i = 0; i < 3; ++i) {
                const int next = (i + 1) % 3;
                if (heights[i] * side >= 0) piece.push_back(face.corners[i]);
                if (heights[i] * heights[next] < 0)
                    piece.push_back(
                        Between(face.corners[i], face.corners[next], heights[i] / (heights[i] - heights[next])));
            }
            for (size_t i = 2; i < piece.size(); ++i)
                faces.push_back({{piece[0], piece[i - 1], piece[i]}, face.material});
        }
    }
    return *this;
}

std::optional<float> Shape::Hit(const Ray& ray) const {
    std::optional<float> nearest;
    for (const Face& face : faces) {
        const Vec3 a = face.corners[0].position, ab = face.corners[1].position - a, ac = face.corners[2].position - a;
        const Vec3 across = Cross(ray.direction, ac);
        // `u` and `v` are the shares of `ab` and `ac` at the point of the hit. A ray parallel to
        // the face makes `scale` infinite and `u` infinite or not a number.
        const float scale = 1.f / Dot(ab, across), u = Dot(ray.origin - a, across) * scale;
        // Written as a negated test so that a `u` that is not a number fails as well. The slack
        // stops rays from slipping between two faces at their shared edge. Both sides of a face
        // can be hit.
        if (!(u >= -1e-5f && u <= 1.00001f)) continue;
        const Vec3 lifted = Cross(ray.origin - a, ab);
        const float v = Dot(ray.direction, lifted) * scale, distance = Dot(ac, lifted) * scale;
        if (v >= -1e-5f && u + v <= 1.00001f && distance > 0 && distance < nearest.value_or(kInfinity))
            nearest = distance;
    }
    return nearest;
}

Bounds Shape::ComputeBounds() const {
    Bounds bounds;
    for (const Face& face : faces) {
        for (const Corner& corner : face.corners) bounds.Add(corner.position);
    }
    return bounds;
}

std::vector<std::string> Shape::Materials() const {
    std::vector<std::string> names;
    for (const Face& face : faces) {
        // Keeps the order in which materials first appear, which is also the order of the
        // sub-meshes in ToMesh.
        if (std::ranges::find(names, face.material) == names.end()) names.push_back(face.material);
    }
    return names;
}

MeshData Shape::ToMesh(std::string name) const {
    MeshData mesh{.name = std::move(name)};
    std::vector<Corner> corners;
    for (const std::string& material : Materials()) {
        const auto first = static_cast<uint32_t>(corners.size());
        for (const Face& face : faces) {
            if (face.material == material) corners.insert(corners.end(), face.corners.begin(), face.corners.end());
        }
        // The indices keep the order of `corners`, so a range of corners is also a range of
        // indices.
        mesh.subMeshes.push_back({first, static_cast<uint32_t>(corners.size()) - first});
    }
    // Welding compares bytes, so rounding noise and the sign of zero go first.
    const auto snap = [](auto value, float step) { return glm::round(value / step) * step + 0.f; };
    bool skinned = false, hasUv2 = false;
    for (Corner& corner : corners) {
        corner.position = snap(corner.position, kWeldMetres / 10), corner.normal = snap(corner.normal, 1e-3f),
        corner.uv = snap(corner.uv, 1e-5f);
        // A shape bound to joint 0 alone counts as unskinned and gets no bone weights.
        skinned |= corner.bones.joints[0] != 0;
        hasUv2 |= corner.uv2 != Vec2{};
    }
    mesh.indices.resize(corners.size());
    // Gives each corner the number of its vertex, counted in order of first appearance. Corners
    // that differ in any field, even colour alone, stay apart.
    meshopt_generateVertexRemap(mesh.indices.data(), nullptr, corners.size(), corners.data(), corners.size(),
                                sizeof(Corner));
    for (size_t i = 0; i < corners.size(); ++i) {
        // A number below the count was stored before. For 0, 1, 2, 0, 2, 3 the second 0 and 2 are
        // skipped, and 3 adds the fourth vertex.
        if (mesh.indices[i] < mesh.positions.size()) continue;
        mesh.positions.push_back(corners[i].position);
        mesh.normals.push_back(Normalized(corners[i].normal));
        mesh.uv.push_back(corners[i].uv);
        mesh.colors.push_back(corners[i].color);
        if (hasUv2) mesh.uv2.push_back(corners[i].uv2);
        if (skinned) mesh.boneWeights.push_back(corners[i].bones);
    }
    return mesh;
}

}  // namespace ct::art
