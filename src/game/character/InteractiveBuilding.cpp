/*
 * Switches a building between its outside and its inside, and announces it to gameplay and both
 * maps. OnStart hides the interior first, then registers the building unless there is no
 * GameplayController or a mission is being played. OnDestroy withdraws it from the controller.
 */
#include "game/character/InteractiveBuilding.h"

#include "game/foundation/LanguageManager.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/Gameplay_UI.h"

namespace ct {

void InteractiveBuilding::Fields(FieldList& fields) {
    CT_OPTIONAL_FIELDS(fields, exterior, interior);
    CT_FIELDS(fields, enterMark, exitMark, legendCaptionStringId, mapSprite);
    fields.Button("Find components", [this] { FindComponents(); });
}

void InteractiveBuilding::OnStart() {
    ToggleInterior(false, true);
    if (!GameplayController::Instance || GameData::gameConfig.gameMode == GameMode::Mission) return;
    GameplayController::Instance->RegisterInteractiveBuilding(this);
    Gameplay_UI::Instance->AddMiniMapMarker(mapSprite, kWhite, Object(), true, false, false);
    Gameplay_UI::Instance->AddBigMapMarker(mapSprite, kWhite, Object(), true, true,
                                           LanguageManager::GetString(Line{legendCaptionStringId - 1}), false);
}

void InteractiveBuilding::OnDestroy() {
    if (GameplayController::Instance) GameplayController::Instance->UnregisterInteractiveBuilding(this);
}

// With affectExterior false, the exterior keeps its state. Either part may be unset and is then
// skipped.
void InteractiveBuilding::ToggleInterior(bool on, bool affectExterior) {
    if (interior) interior->SetActive(on);
    if (exterior && affectExterior) exterior->SetActive(!on);
}

void InteractiveBuilding::FindComponents() {
    Object().Walk([this](SceneObject& object) {
        // Marks match on part of a name, "Exterior" and "Interior" on all of it. Later matches
        // overwrite earlier ones, and "Entrance" does not count as "Enter".
        if (object.name.find("Enter") != std::string::npos) enterMark = object;
        if (object.name.find("Exit") != std::string::npos) exitMark = object;
        if (object.name == "Exterior") exterior = object;
        if (object.name == "Interior") interior = object;
    });
}

}  // namespace ct
