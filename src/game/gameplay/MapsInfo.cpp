/*
 * Loads the catalogue of maps and looks maps up by scene.
 */
#include "game/gameplay/MapsInfo.h"

#include "platform/scene/Resources.h"

namespace ct {

void MapInfo::Fields(FieldList& fields) {
    CT_FIELDS(fields, displayedName, sceneName, sprite, loadingImageSprite, mapSteeringWheelSide, xpRequired,
              onlineGameModes, availableForSingleplayer, speedTrapInfos, businessInfos, secretInfos);
}

const MapsInfo& MapsInfo::Shared() { return Resources::Data<MapsInfo>("MapsInfo"); }

const MapInfo* MapsInfo::GetMapInfoBySceneName(std::string_view sceneName) const {
    // The menu entry is not searched, so its scene alone gives null. The first match wins, and the
    // result points into the vector.
    const auto found = std::ranges::find(maps, sceneName, &MapInfo::sceneName);
    return found == maps.end() ? nullptr : &*found;
}

void MapsInfo::Rearrange() {
    // A second press undoes the first.
    if (maps.size() > 1) std::swap(maps[0], maps[1]);
}

void MapsInfo::Fields(FieldList& fields) {
    CT_FIELDS(fields, menu, maps);
    fields.Button("Rearrange", [this] { Rearrange(); });
}

}  // namespace ct
