/*
 * Loads the atlas of tree kinds from JSON and looks up single kinds in it, with a fallback for
 * kinds it lacks. The settings shared by the tools are fetched here too.
 */
#include "game/tools/ForestAtlas.h"

#include "platform/scene/AssetCache.h"

namespace ct {

std::shared_ptr<ForestAtlas> ForestAtlas::Load(std::string_view path) {
    return LoadShared<ForestAtlas>("data", path, ".json", [&](const Path&) {
        auto atlas = std::make_shared<ForestAtlas>();
        ReadJson(Resources::JsonFile(Format("data/{}.json", path)), *atlas);
        return atlas;
    });
}

ForestAtlas::TreeSettings ForestAtlas::GetSettings(int index) const {
    // A negative index turns into a huge size_t, so one comparison rejects both ends.
    return static_cast<size_t>(index) < settings.size() ? settings[index] : TreeSettings{.scale = 10};
}

Vec2 ForestAtlas::GetAtlasIndexShift(int treeIndex) {
    constexpr int kCellsAcross = 4;
    if (treeIndex < 0 || treeIndex >= kCellsAcross * kCellsAcross) return {};
    // The quotient goes to x and the remainder to y: kind 6 gives (1, 2) / 4 = (0.25, 0.5).
    return Vec2(treeIndex / kCellsAcross, treeIndex % kCellsAcross) / float{kCellsAcross};
}

const ForestCombineSettings* ForestCombineSettings::I() {
    if (Resources::File("data/ForestCombineSettings.json"))
        return &Resources::Data<ForestCombineSettings>("ForestCombineSettings");
    Log::Error("You must to create and fill ForestCombineSettings in Resources/ folder");
    return nullptr;
}

}  // namespace ct
