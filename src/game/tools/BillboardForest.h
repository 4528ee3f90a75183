#pragma once

#include "game/tools/ForestAtlas.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

namespace ct {

/// Keeps a forest as a list of trees, and bakes it into one mesh of camera-facing quads for each square chunk of the
/// world. The chunks are its children, and are all that the game needs. Adding and erasing change only the list: call
/// Rebuild afterwards.
class BillboardForest : public Component {
public:
    struct Tree {
        int treeIndex = -1;  ///< Into the atlas.
        float scaleRnd = 0;
        float darknessRnd = 0;
        Vec3 pos;
        int dir = 1;       ///< -1 mirrors the picture.
        int i = 0, j = 0;  ///< Its cell, which holds no other tree of the chunk.

        void Fields(FieldList& fields) { CT_FIELDS(fields, treeIndex, scaleRnd, darknessRnd, pos, dir, i, j); }
    };

    /// A full chunk is followed by another with the same key.
    struct Chunk {
        int i = 0, j = 0;
        Vec3 pos;  ///< The corner with the smallest x and z.
        Ref<SceneObject> gameObject;
        Ref<SceneObject> colliderGameObject;
        std::vector<Tree> trees;
        Bounds bounds = Bounds::FromCenter({}, Vec3{1});
        bool modified = true;
        bool colliderModified = true;

        void Fields(FieldList& fields);
        Tree* FindTreeByIJ(int cellI, int cellJ);
    };

    void Fields(FieldList& fields) override;
    void OnDrawGizmos() override;

    int chunkSize = 500;  ///< m.
    bool debugDrawChunks = false;
    std::shared_ptr<ForestAtlas> treesSources;
    float paintRadius = 10;             ///< m.
    float minDistanceBetweenTrees = 0;  ///< m; the brush keeps it, unless `skipNearCheck`.
    float minSize = 0.5f, maxSize = 1;
    int distanceBetweenTrees = 1;  ///< The side of a cell, m.
    bool skipNearCheck = false;
    bool generateTreeColliders = false;  ///< The brush bakes colliders after each stroke.
    Ref<Collider> colliderToDistribute;  ///< If set, the brush paints on nothing else.
    std::vector<Chunk> chunks;
    Ref<SceneObject> parent;
    int idToReplace = 0;  ///< The kind that the gizmo marks.
    std::string prefab;
    bool wasChanges = false;

    Chunk& GetOrAddChunkAtPosition(Vec3 position);
    /// Plants a tree in the cell of `pos`, or changes the kind of the one that is there.
    void AddTreeIndex(Vec3 pos, int index);
    void CopyTree(const Tree& oldTree);
    /// Within `area` metres, at any height.
    void RemoveInArea(Vec3 pos, float area);
    void RemoveSelected(const std::vector<int>& indices);
    int TreeCount() const;

    /// Bakes the chunks that changed.
    void Rebuild();
    void RebuildMeshes();
    /// Also sorts the trees into chunks and cells anew, after their sizes changed.
    void ForceRebuild();
    void Clear();
    /// Baked trunks. A forest has these or a ForestGenerateCollidersOnStart, never both.
    void GenerateColliders();
    void ClearColliders();
    void ConvertToReflections();
    /// Logs the kind of each tree.
    void Check() const;
    void Repl() {}
    void RecordUndo() { wasChanges = false; }

private:
    Tree& TreeAt(Chunk& chunk, Vec3 position) const;
    const ForestAtlas& Atlas() const;
    void Bake(Chunk& chunk);
};

}  // namespace ct
