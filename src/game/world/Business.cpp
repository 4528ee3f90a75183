/*
 * Offers a business on the map until it is bought, and lets an author write its record to the
 * catalogue. The guid ties the object, its catalogue record and its saved purchase together.
 */
#include "game/world/Business.h"

#include "game/foundation/LanguageManager.h"
#include "game/foundation/Tools.h"
#include "game/world/WorldLines.h"
#include "platform/scene/Scenes.h"

namespace ct {

// Searches only the current scene's map. The pointer leads into the shared catalogue, not to a
// copy.
const BusinessInfo* Business::LoadInfo() const {
    const MapInfo* map = MapsInfo::Shared().GetMapInfoBySceneName(Scenes::CurrentName());
    if (!map) return nullptr;
    const auto found = std::ranges::find(map->businessInfos, info.guid, &BusinessInfo::guid);
    return found != map->businessInfos.end() ? &*found : nullptr;
}

void Business::AssignGuid() { info.guid = Tools::GenerateRandomString(kGuidLength); }

void Business::AddToList() {
    EditCatalogue([this](MapInfo& map) {
        // Makes sure that a record exists; the replacement after it then overwrites an older one
        // with the same guid.
        Listed(map.businessInfos, info);
        std::ranges::replace_if(
            map.businessInfos, [this](const BusinessInfo& listed) { return listed.guid == info.guid; }, info);
    });
}

void Business::Fields(FieldList& fields) {
    CT_FIELDS(fields, price, overviewCamPos, mapSprite, info);
    fields.Button("AssignGuid", [this] { AssignGuid(); });
    fields.Button("AddToList", [this] { AddToList(); });
}

void Business::OnStart() {
    if (ShowUnless(IsPurchased(info.guid)))
        AddMapMarkers(mapSprite, LanguageManager::GetString(WorldLines::kBusinessLegend));
}

}  // namespace ct
