#include "game/tools/ForestGenerateCollidersOnStart.h"

#include "game/foundation/Util.h"
#include "game/tools/ChunkMeshes.h"

namespace ct {

void ForestGenerateCollidersOnStart::OnStart() {
    constexpr float kTrunkHeightMetres = 20;
    for (const Ref<MeshRenderer>& chunk :
         GetComponentsInChildrenUtil::GetMeshFiltersInChildrenMemSafe(Object(), false)) {
        const std::vector<Vec3>& vertices = chunk->mesh->Data().positions;
        MeshData trunks;
        for (size_t i = 0; i < vertices.size(); i += ChunkMeshes::kVerticesPerBillboard) {
            const Vec3 base = Object().TransformPoint(vertices[i]);
            if (ChunkMeshes::IsOverGround(base, MaskOf(Layer::kDefault)))
                ChunkMeshes::AddTrunk(trunks, base, kTrunkHeightMetres);
        }
        if (!trunks.indices.empty())
            ChunkMeshes::AddCollider(Object(), chunk->Object().name, Mesh::Create(std::move(trunks)));
    }
}

}  // namespace ct
