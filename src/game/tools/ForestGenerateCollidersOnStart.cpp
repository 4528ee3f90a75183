#include "game/tools/ForestGenerateCollidersOnStart.h"

#include "game/foundation/Util.h"
#include "game/tools/ChunkMeshes.h"

namespace ct {

void ForestGenerateCollidersOnStart::OnStart() {
    constexpr float kTrunkHeightMetres = 20;
    // Every tree looks for the ground before any trunk is added: a collider added between two casts would have its
    // shape made at the next one, on this thread, where once all are added their shapes are made on others.
    std::vector<std::pair<std::string, MeshData>> chunks;
    for (const Ref<MeshRenderer>& chunk :
         GetComponentsInChildrenUtil::GetMeshFiltersInChildrenMemSafe(Object(), false)) {
        const std::vector<Vec3>& vertices = chunk->mesh->Data().positions;
        MeshData trunks;
        for (size_t i = 0; i < vertices.size(); i += ChunkMeshes::kVerticesPerBillboard) {
            const Vec3 base = Object().TransformPoint(vertices[i]);
            if (ChunkMeshes::IsOverGround(base, MaskOf(Layer::kDefault)))
                ChunkMeshes::AddTrunk(trunks, base, kTrunkHeightMetres);
        }
        if (!trunks.indices.empty()) chunks.emplace_back(chunk->Object().name, std::move(trunks));
    }
    for (auto& [name, trunks] : chunks) ChunkMeshes::AddCollider(Object(), name, Mesh::Create(std::move(trunks)));
}

}  // namespace ct
