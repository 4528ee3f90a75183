#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Color.h"

namespace ct {

/// A run of indices that is drawn with one material.
struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// The joints that move a vertex, as indices into its skin's list.
struct BoneWeights {
    std::array<uint8_t, 4> joints{};
    Vec4 weights{1, 0, 0, 0};
};

/// Triangles, clockwise seen from the front: the normal of (a, b, c) is Cross(b - a, c - a).
/// Each vertex list is either empty or as long as `positions`. UV (0, 0) is a picture's bottom left.
struct MeshData {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
    std::vector<Vec2> uv2;  ///< For lightmaps and other second layouts.
    std::vector<Vec2> uv3;  ///< This and the next carry values for billboards; model files do not hold them.
    std::vector<Vec2> uv4;
    std::vector<Color32> colors;
    std::vector<BoneWeights> boneWeights;
    std::vector<uint32_t> indices;
    std::vector<SubMesh> subMeshes;  ///< One for each material slot; none means one that holds everything.

    size_t TriangleCount() const { return indices.size() / 3; }
    size_t SlotCount() const { return std::max<size_t>(subMeshes.size(), 1); }
    SubMesh Slot(size_t slot) const {
        return subMeshes.empty() ? SubMesh{0, static_cast<uint32_t>(indices.size())} : subMeshes[slot];
    }
    Bounds ComputeBounds() const;
    /// Gives each vertex the area-weighted normal of the triangles that share it.
    void RecalculateNormals();
};

}  // namespace ct
