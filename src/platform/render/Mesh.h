#pragma once

#include <memory>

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
    Mesh();
    ~Mesh() override;

    const MeshData& Data() const { return data; }
    /// For changing the mesh; do not keep the reference past the frame.
    MeshData& Edit();
    /// Of the positions, unless set since the last Edit.
    Bounds LocalBounds() const;
    void SetBounds(Bounds bounds);

    struct Native;

private:
    MeshData data;
    std::unique_ptr<Native> native;
};

}  // namespace ct
