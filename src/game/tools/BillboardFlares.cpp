/*
 * Gathers flare positions into chunks by place, then turns each chunk into one billboard mesh.
 * AddFlare has to come before BuildMeshes, which draws only what the chunks hold.
 */
#include "game/tools/BillboardFlares.h"

#include "game/tools/ChunkMeshes.h"

namespace ct {

void BillboardFlares::Fields(FieldList& fields) {
    CT_FIELDS(fields, batchedFlareMaterial);
    fields.Button("Add a flare at each child", [this] {
        for (const SceneObject* child : Object().Children()) {
            // A child with children of its own counts as a group and gets no flare.
            if (child->Children().empty()) AddFlare(child->Position());
        }
    });
    fields.Button("Build meshes", [this] { BuildMeshes(); });
}

// A full chunk is passed over, and a further one with the same key is opened, so a key may occur
// several times.
void BillboardFlares::AddFlare(Vec3 pos) {
    const glm::ivec2 key = ChunkMeshes::KeyAt(pos, chunkSize);
    const auto found = std::ranges::find_if(chunks, [&](const Chunk& chunk) {
        return chunk.key == key && chunk.flares.size() < ChunkMeshes::kMostPerChunk;
    });
    (found == chunks.end() ? chunks.emplace_back(Chunk{key}) : *found).flares.push_back(pos);
}

void BillboardFlares::BuildMeshes() {
    SceneObject& holder = ChunkMeshes::AddAtOrigin(Object(), "Chunks");
    for (const Chunk& chunk : chunks) {
        MeshRenderer& renderer = ChunkMeshes::AddBillboardRenderer(holder, chunk.key, batchedFlareMaterial);
        // The new objects take over this object's layer.
        renderer.Object().SetLayer(Object().GetLayer());
        for (const Vec3& flare : chunk.flares)
            ChunkMeshes::AddBillboard(renderer.mesh->Edit(), flare, {1, 1, 0}, {0, 0}, {1, 1});
    }
}

}  // namespace ct
