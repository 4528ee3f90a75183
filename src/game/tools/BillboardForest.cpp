/*
 * Trees are filed by position into chunks and cells, and the chunks that changed are then turned
 * into child objects with meshes. Edits go through GetOrAddChunkAtPosition and TreeAt, which pick
 * the chunk and the cell, and set the chunk's `modified` flag. Rebuild reads that flag, bakes or
 * destroys, and then drops the chunks without trees. Colliders are a separate pass over the same
 * list, so a bake leaves a chunk's old collider as it was until GenerateColliders runs again.
 */
#include "game/tools/BillboardForest.h"

#include "game/tools/ChunkMeshes.h"
#include "platform/core/Random.h"
#include "platform/render/Gizmos.h"

namespace ct {
namespace {

constexpr float kDarkestShade = 0.75f;
constexpr float kBoundsMarginMetres = 5;  // The quads open out sideways from their vertices.
constexpr float kGizmoMarkMetres = 5;

}  // namespace

void BillboardForest::Chunk::Fields(FieldList& fields) {
    CT_FIELDS(fields, i, j, pos);
    CT_OPTIONAL_FIELDS(fields, gameObject, colliderGameObject);
    CT_FIELDS(fields, trees, bounds, modified, colliderModified);
}

BillboardForest::Tree* BillboardForest::Chunk::FindTreeByIJ(int cellI, int cellJ) {
    for (Tree& tree : trees) {
        if (tree.i == cellI && tree.j == cellJ) return &tree;
    }
    return nullptr;
}

void BillboardForest::Fields(FieldList& fields) {
    CT_FIELDS(fields, chunkSize, debugDrawChunks, treesSources, paintRadius, minDistanceBetweenTrees, minSize, maxSize,
              distanceBetweenTrees, generateTreeColliders, chunks, idToReplace, prefab);
    CT_OPTIONAL_FIELDS(fields, colliderToDistribute, parent);
    CT_STATE_FIELDS(fields, skipNearCheck, wasChanges);
    fields.Button("Rebuild", [this] { RebuildMeshes(); });
    fields.Button("Force rebuild", [this] { ForceRebuild(); });
    fields.Button("Generate colliders", [this] { GenerateColliders(); });
    fields.Button("Clear colliders", [this] { ClearColliders(); });
    fields.Button("Convert to reflections", [this] { ConvertToReflections(); });
    // Removes the kind that OnDrawGizmos marks, as both read `idToReplace`.
    fields.Button("Remove marked kind", [this] { RemoveSelected({idToReplace}); });
    fields.Button("Clear", [this] { Clear(); });
    fields.MenuEntry("Check", [this] { Check(); });
    fields.MenuEntry("Replace", [this] { Repl(); });
}

// Returns the first chunk of that key with room left. The reference holds only until another chunk
// is added, since the chunks lie in a vector.
BillboardForest::Chunk& BillboardForest::GetOrAddChunkAtPosition(Vec3 position) {
    const glm::ivec2 key = ChunkMeshes::KeyAt(position, chunkSize);
    for (Chunk& chunk : chunks) {
        // At 10000 trees of four vertices and six indices, a baked mesh stays within 40000
        // vertices and 60000 indices.
        if (chunk.i == key.x && chunk.j == key.y && chunk.trees.size() < ChunkMeshes::kMostPerChunk) return chunk;
    }
    // Undoes KeyAt: with chunks of 500 m, x = 1250 gives key (1250 + 100000) / 500 = 202, and the
    // corner is 202 * 500 - 100000 = 1000.
    const Vec2 corner = Vec2(key * chunkSize) - ChunkMeshes::kKeyOffsetMetres;
    return chunks.emplace_back(Chunk{key.x, key.y, {corner.x, 0, corner.y}});
}

BillboardForest::Tree& BillboardForest::TreeAt(Chunk& chunk, Vec3 position) const {
    const int side = std::max(distanceBetweenTrees, 1);
    // A cell is named by its corner in metres, not by a running number: with a side of 3, x = 7.5
    // falls in cell 6.
    const glm::ivec2 cell = glm::ivec2(Vec2(position.x, position.z) / static_cast<float>(side)) * side;
    Tree* const found = chunk.FindTreeByIJ(cell.x, cell.y);
    return found ? *found : chunk.trees.emplace_back(Tree{.i = cell.x, .j = cell.y});
}

void BillboardForest::AddTreeIndex(Vec3 pos, int index) {
    Chunk& chunk = GetOrAddChunkAtPosition(pos);
    Tree& tree = TreeAt(chunk, pos);
    // Painting the same kind over a tree keeps its size, shade and mirroring, and leaves the chunk
    // unmarked. A tree that TreeAt has just made has kind -1, so it goes on to be filled in.
    if (tree.treeIndex == index) return;
    Random& random = Random::Shared();
    tree.treeIndex = index;
    tree.scaleRnd = random.Range(minSize, maxSize);
    tree.darknessRnd = random.Range(kDarkestShade, 1.f);
    tree.dir = random.Value() < 0.5f ? 1 : -1;
    tree.pos = pos;
    chunk.modified = true;
}

void BillboardForest::CopyTree(const Tree& oldTree) {
    const Tree source = oldTree;  // It may lie in the list that is about to grow.
    Chunk& chunk = GetOrAddChunkAtPosition(source.pos);
    Tree& tree = TreeAt(chunk, source.pos);
    // All is copied but the cell, which TreeAt has worked out from the present cell size. A tree
    // already in that cell is overwritten.
    tree = {source.treeIndex, source.scaleRnd, source.darknessRnd, source.pos, source.dir, tree.i, tree.j};
    chunk.modified = true;
}

void BillboardForest::RemoveInArea(Vec3 pos, float area) {
    const auto inside = [&](const Tree& tree) { return LengthSquared((tree.pos - pos) * Vec3(1, 0, 1)) < area * area; };
    for (Chunk& chunk : chunks) chunk.modified = std::erase_if(chunk.trees, inside) > 0;
}

void BillboardForest::RemoveSelected(const std::vector<int>& indices) {
    for (const int index : indices) {
        for (Chunk& chunk : chunks) {
            std::erase_if(chunk.trees, [index](const Tree& tree) { return tree.treeIndex == index; });
            // Marks chunks that lost nothing too, so the Rebuild below bakes those again as well.
            chunk.modified = true;
        }
    }
    Rebuild();
}

int BillboardForest::TreeCount() const {
    size_t count = 0;
    for (const Chunk& chunk : chunks) count += chunk.trees.size();
    return static_cast<int>(count);
}

// Throws instead of returning null, so callers use the result unchecked.
const ForestAtlas& BillboardForest::Atlas() const {
    if (!treesSources) throw TracedError(Format("The forest \"{}\" has no treesSources", Object().name));
    return *treesSources;
}

void BillboardForest::Rebuild() {
    for (Chunk& chunk : chunks) {
        if (!chunk.modified) continue;
        if (chunk.trees.empty()) {
            // The objects must go while the chunk still refers to them, as the chunk itself is
            // erased after the loop.
            DestroyNow(chunk.gameObject);
            DestroyNow(chunk.colliderGameObject);
        } else {
            Bake(chunk);
        }
        // Cleared only after the bake, so a chunk whose bake throws for want of an atlas stays
        // marked for the next Rebuild.
        chunk.modified = false;
        wasChanges = true;
    }
    std::erase_if(chunks, [](const Chunk& chunk) { return chunk.trees.empty(); });
}

void BillboardForest::Bake(Chunk& chunk) {
    MeshData data;
    float top = -kInfinity;
    for (const Tree& tree : chunk.trees) {
        const ForestAtlas::TreeSettings kind = Atlas().GetSettings(tree.treeIndex);
        // A mirrored tree has the left and right edges of its picture swapped; the quad itself
        // keeps its shape.
        const bool mirrored = tree.dir != 1;
        ChunkMeshes::AddBillboard(data, tree.pos, {kind.width, kind.height, tree.dir},
                                  {mirrored ? kind.u1 : kind.u, kind.v}, {mirrored ? kind.u : kind.u1, kind.v1});
        // Growing to the new vertex count fills just the four vertices added above, so each tree's
        // values stay beside its own quad. This must follow AddBillboard.
        data.uv3.resize(data.positions.size(), {kind.scale * tree.scaleRnd, tree.darknessRnd});
        data.uv4.resize(data.positions.size(), Vec2(kind.shiftX, kind.shiftY) * tree.scaleRnd);
        // `scale` is half a height, hence the 2: a kind of scale 5 with scaleRnd 0.8, standing at
        // y = 10, reaches 18.
        top = std::max(top, tree.pos.y + 2 * kind.scale * tree.scaleRnd);
    }
    // All four vertices of a tree lie at its base, so these bounds know nothing of its height. The
    // point added at `top` supplies it.
    Bounds bounds = data.ComputeBounds();
    bounds.Add({bounds.Center().x, top, bounds.Center().z});

    // A chunk baked before keeps its object and renderer, and only the mesh is replaced. So
    // materials and layers set by ConvertToReflections last through later bakes, while a chunk
    // baked for the first time gets atlasMaterial.
    if (!chunk.gameObject || !chunk.gameObject->Get<MeshRenderer>())
        chunk.gameObject =
            ChunkMeshes::AddBillboardRenderer(Object(), {chunk.i, chunk.j}, Atlas().atlasMaterial).Object();
    MeshRenderer& renderer = *chunk.gameObject->Get<MeshRenderer>();
    renderer.mesh = Mesh::Create(std::move(data));
    renderer.mesh->SetBounds({bounds.min - kBoundsMarginMetres, bounds.max + kBoundsMarginMetres});
    chunk.bounds = renderer.WorldBounds();
}

void BillboardForest::RebuildMeshes() {
    // Trees stay in their present chunks and cells, which is enough when only the atlas settings
    // changed.
    for (Chunk& chunk : chunks) chunk.modified = true;
    Rebuild();
}

void BillboardForest::ForceRebuild() {
    std::vector<Tree> trees;
    // The trees are copied out first because Clear drops the chunks that hold them. If the cells
    // have grown from 1 to 3 m, trees at x = 6.2 and 7.5 in the same row now share cell 6, and the
    // one copied last remains.
    for (const Chunk& chunk : chunks) trees.insert(trees.end(), chunk.trees.begin(), chunk.trees.end());
    Clear();
    for (const Tree& tree : trees) CopyTree(tree);
    Rebuild();
}

void BillboardForest::Clear() {
    for (const Chunk& chunk : std::exchange(chunks, {})) {
        DestroyNow(chunk.gameObject);
        DestroyNow(chunk.colliderGameObject);
    }
}

void BillboardForest::GenerateColliders() {
    // A chunk that ends up with no trunks is skipped below, and would otherwise keep its old
    // collider.
    ClearColliders();
    for (Chunk& chunk : chunks) {
        MeshData data;
        for (const Tree& tree : chunk.trees) {
            if (ChunkMeshes::IsOverGround(tree.pos, kDefaultCastLayers))
                ChunkMeshes::AddTrunk(data, tree.pos, 2 * Atlas().GetSettings(tree.treeIndex).scale);
        }
        if (data.indices.empty()) continue;
        chunk.colliderGameObject =
            ChunkMeshes::AddCollider(Object(), ChunkMeshes::NameOf({chunk.i, chunk.j}), Mesh::Create(std::move(data)));
    }
}

void BillboardForest::ClearColliders() {
    wasChanges = true;
    for (const Chunk& chunk : chunks) DestroyNow(chunk.colliderGameObject);
}

void BillboardForest::ConvertToReflections() {
    Object().SetLayer(Layer::kReflections);
    for (SceneObject* child : Object().Children()) {
        const Ref<MeshRenderer> renderer = child->Get<MeshRenderer>();
        // Children without a renderer, such as the baked colliders, keep their layer.
        if (!renderer) continue;
        renderer->materials = {Atlas().atlasReflectionsMaterial};
        child->SetLayer(Layer::kReflections);
    }
}

void BillboardForest::Check() const {
    for (const Chunk& chunk : chunks) {
        for (const Tree& tree : chunk.trees) Log::Info("{}", tree.treeIndex);
    }
}

void BillboardForest::OnDrawGizmos() {
    for (const Chunk& chunk : chunks) {
        for (const Tree& tree : chunk.trees) {
            if (tree.treeIndex == idToReplace) Gizmos::DrawLine(tree.pos, tree.pos + kUp * kGizmoMarkMetres);
        }
        if (debugDrawChunks) Gizmos::DrawBox(chunk.bounds);
    }
}

}  // namespace ct
