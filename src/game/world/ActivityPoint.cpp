/*
 * Keeps the saved "done" flag of a map activity, decides whether its object is shown, and puts it
 * on both maps. The flag's key is the prefix followed by the guid, so changing either one loses
 * the saved progress.
 */
#include "game/world/ActivityPoint.h"

#include "game/foundation/SaveManager.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/Gameplay_UI.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"

namespace ct {

bool ActivityPoint::IsDone(std::string_view keyPrefix, std::string_view guid) {
    return SaveManager::GetInt(Format("{}{}", keyPrefix, guid)) == 1;
}

void ActivityPoint::SetDone(std::string_view keyPrefix, std::string_view guid) {
    SaveManager::SetInt(Format("{}{}", keyPrefix, guid), 1);
}

// Callers add map markers only on true, since the object has just been switched off otherwise.
bool ActivityPoint::ShowUnless(bool done) {
    const bool shown = !done && GameplayController::Instance->gameConfig.gameMode != GameMode::Mission;
    Object().SetActive(shown);
    return shown;
}

void ActivityPoint::AddMapMarkers(const Sprite& sprite, std::string_view legend) {
    Gameplay_UI& hud = *Gameplay_UI::Instance;
    hud.AddBigMapMarker(sprite, kWhite, Object(), true, true, legend, false);
    hud.AddMiniMapMarker(sprite, kWhite, Object(), true, false, false);
}

void ActivityPoint::EditCatalogue(const std::function<void(MapInfo&)>& change) {
    Resources::EditData<MapsInfo>("MapsInfo", [&](MapsInfo& catalogue) {
        for (MapInfo& map : catalogue.maps) {
            // Every map entry with the current scene's name is changed; with no match, nothing is.
            if (map.sceneName == Scenes::CurrentName()) change(map);
        }
    });
}

}  // namespace ct
