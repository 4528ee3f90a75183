#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/core/Asset.h"
#include "platform/core/MeshData.h"

namespace ct {

/// Triangles to draw or collide with. They go to the graphics device when first drawn, and again after a change.
class Mesh : public Asset {
public:
    static std::shared_ptr<Mesh> Create(MeshData data = {});
    /// A square of side 1 in the xy plane that faces -z, and a cube of side 1.
    static std::shared_ptr<Mesh> Quad();
    static std::shared_ptr<Mesh> Cube();
    static std::shared_ptr<Mesh> Restore(const Json& description);
    Json Describe() const override;
    Mesh() = default;
    Mesh(const Mesh&) = delete;
    ~Mesh() override;

    const MeshData& Data() const { return data; }
    /// For changing the mesh; do not keep the reference past the frame.
    MeshData& Edit();
    /// Of the positions, unless set since the last Edit.
    Bounds LocalBounds() const;
    void SetBounds(Bounds value) { bounds = value; }

    /// For the renderer: makes the mesh the one that is drawn from, uploading it if need be.
    void Bind() const;
    /// Lets go of the vertices and the triangles once the device has them, keeping the triangles' slots and the
    /// bounds. For a mesh that nothing but the renderer reads, and that is never edited.
    void KeepOnDeviceOnly() { deviceOnly = true; }
    /// Of the triangles' corners, also once they have been let go of.
    size_t IndexCount() const { return released ? releasedIndices : data.indices.size(); }
    /// Has the renderer draw only the pieces of each slot that a view can reach: for a large mesh whose triangles come
    /// in order of place, as a map's squares do, so that each run of them lies in a small part of it.
    void DrawInPieces() { inPieces = true; }
    /// A run of one slot's triangles, and the box around them.
    struct Piece {
        SubMesh triangles;
        Bounds bounds;
    };
    /// The pieces of a slot, in order; none for a mesh that is drawn whole.
    std::span<const Piece> Pieces(size_t slot) const;
    /// Which lists of the vertices the device is given, also once they have been let go of.
    struct Lists {
        bool normals, uv2, colors;
        auto operator<=>(const Lists&) const = default;
    };
    Lists Uploaded() const;
    /// Whether the device holds the indices in 16 bits, as it does for a mesh of at most 65,536 vertices.
    bool ShortIndices() const { return shortIndices; }

    /// How a skinned mesh's vertices follow its bones, also once they have been let go of. Parts of a machine, drawn
    /// as one mesh, each follow a single bone, and a tyre's wall two, and need not pay for blending four; where they
    /// all follow the same one, the mesh moves as a whole.
    struct Following {
        int bonesEach = 4;  ///< The most bones that any vertex follows, as the blend counts them: 1, 2 or 4.
        /// The bone that every vertex follows that way, if they all follow the same one and none is marked as cloth
        /// (a colour without alpha, which a skinned figure dyes); otherwise -1.
        int onlyBone = -1;
    };
    Following BonesFollowed() const;

private:
    void CutIntoPieces() const;

    MeshData data;
    mutable std::optional<Bounds> bounds;
    mutable std::optional<Following> following;
    mutable uint32_t vertexArray = 0;
    mutable std::array<uint32_t, 9> buffers{};  ///< The indices', and one for each list of the vertices.
    mutable bool uploaded = false;
    mutable bool shortIndices = false;
    bool deviceOnly = false;
    bool inPieces = false;
    mutable std::vector<Piece> pieces;
    mutable std::vector<size_t> firstPieces;  ///< Of each slot, and past the last.
    mutable std::optional<Lists> released;    ///< What the device has of vertices that were let go of.
    mutable size_t releasedIndices = 0;
};

}  // namespace ct
