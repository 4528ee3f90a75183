#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace ct {

/// Collects the glows of a map's lamps, and bakes them into one mesh for each square chunk of the world. Only what is
/// baked is saved.
class BillboardFlares : public Component {
public:
    static constexpr int chunkSize = 500;  ///< m.

    void Fields(FieldList& fields) override;

    std::shared_ptr<Material> batchedFlareMaterial;

    bool IsEmpty() const { return chunks.empty(); }
    void AddFlare(Vec3 pos);
    /// Each call makes another child "Chunks".
    void BuildMeshes();

private:
    struct Chunk {
        glm::ivec2 key;
        std::vector<Vec3> flares;
    };

    std::vector<Chunk> chunks;
};

}  // namespace ct
