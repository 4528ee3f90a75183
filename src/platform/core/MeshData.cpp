/*
 * Derives a mesh's box and vertex normals from its positions and triangles; indices must lie
 * within the positions.
 */
#include "platform/core/MeshData.h"

namespace ct {

Bounds MeshData::ComputeBounds() const {
    Bounds bounds;
    for (const Vec3& position : positions) bounds.Add(position);
    return bounds;
}

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), Vec3{});
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Left unnormalised: its length is twice the triangle's area, which gives the sum its
        // weights.
        const Vec3 normal = Cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += normal, normals[b] += normal, normals[c] += normal;
    }
    // Vertices without a usable triangle get kUp.
    for (Vec3& normal : normals) normal = LengthSquared(normal) > 0.f ? glm::normalize(normal) : kUp;
}

}  // namespace ct
