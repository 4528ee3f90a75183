/*
 * Puts into a scene the scenery that other content shares: a forest to be planted by the caller, a
 * batch of lamp flares, and whatever subtrees were saved for the current scene.
 */
#include "content/tools/Scenery.h"

#include "game/tools/BillboardFlares.h"
#include "game/tools/ForestGenerateCollidersOnStart.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Subtree.h"

namespace ct {

BillboardForest& AddForest(std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name));
    auto& forest = object.Add<BillboardForest>();
    forest.treesSources = ForestAtlas::Load();
    forest.chunkSize = 200;  // Small enough for most of a map's trees to be culled.
    // A spread of sizes around 1 keeps trees of one kind from looking alike.
    forest.minSize = 0.7f;
    forest.maxSize = 1.15f;
    forest.minDistanceBetweenTrees = 4;
    forest.idToReplace = -1;
    object.Add<ForestGenerateCollidersOnStart>();
    return forest;
}

SceneObject& AddFlares(std::span<const Vec3> lamps, std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name));
    auto& flares = object.Add<BillboardFlares>();
    // The settings may be absent, and then the flares keep the material they came with.
    if (const ForestCombineSettings* settings = ForestCombineSettings::I())
        flares.batchedFlareMaterial = settings->batchedFlareMaterial;
    for (const Vec3& lamp : lamps) flares.AddFlare(lamp);
    // Built once, after all the lamps are in, so that they share the batch.
    flares.BuildMeshes();
    return object;
}

void AddAuthored() {
    for (const std::string& file : Resources::FilesUnder(Format("authored/{}/", Scenes::CurrentName()))) {
        // Other files in the folder are passed over. A file that fails to load is logged, and the
        // rest are still loaded.
        if (file.ends_with(".json") && !LoadSubtree(Resources::JsonFile(file)))
            Log::Error("{} holds no saved subtree", file);
    }
}

}  // namespace ct
