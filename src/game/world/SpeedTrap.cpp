/*
 * Judges each pass of a car against the sign's speed and reports it as a success to the gameplay
 * controller or as too slow to the player. The goal is kept in km/h throughout; only the text on
 * the sign is converted, and it is written again when the settings or the language change.
 */
#include "game/world/SpeedTrap.h"

#include "game/foundation/LanguageManager.h"
#include "game/foundation/Tools.h"
#include "game/gameplay/GameplayCamera.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/Gameplay_UI.h"
#include "game/menu/SettingsController.h"
#include "game/world/WorldLines.h"
#include "platform/render/Effects.h"

namespace ct {
namespace {

constexpr float kDeafSeconds = 5;

}  // namespace

void SpeedTrap::CarEnteredMe(float speed) {
    // A pass that was too slow starts the wait as well. After one at 20 s, another at 24 s is
    // ignored without prolonging the wait, and one at 25 s counts.
    if (Time::Now() - lastEnterTime < kDeafSeconds) return;
    lastEnterTime = Time::Now();
    if (speed >= goalSpeed) {
        GameplayController::Instance->FinishedSpeedTrap(this);
    } else {
        Gameplay_UI::Instance->ShowNotification(LanguageManager::GetString(WorldLines::kTooSlow));
    }
}

void SpeedTrap::UpdateSpeedText() {
    // A goal of 100 km/h reads as about 62 in miles.
    const bool miles = SettingsController::SpeedUnits() == SpeedUnits::MPH;
    text->text = Format("{}\n{} {}", LanguageManager::GetString(WorldLines::kSpeedCameraSign),
                        Tools::FormatFloat(miles ? Tools::KmhToMph(goalSpeed) : goalSpeed), miles ? "MPH" : "KMH");
}

void SpeedTrap::AssignGuid() { info.guid = Tools::GenerateRandomString(kGuidLength); }

void SpeedTrap::AddToList() {
    EditCatalogue([this](MapInfo& map) { Listed(map.speedTrapInfos, info); });
}

void SpeedTrap::Fields(FieldList& fields) {
    CT_FIELDS(fields, goalSpeed, text, mapSprite, info);
    CT_STATE_FIELDS(fields, lastEnterTime);
    fields.Button("AssignGuid", [this] { AssignGuid(); });
    fields.Button("AddToList", [this] { AddToList(); });
}

void SpeedTrap::OnStart() {
    SettingsController::OnSettingsChanged.Subscribe(this, &SpeedTrap::UpdateSpeedText);
    LanguageManager::OnNeedToUpdateLanguageTexts.Subscribe(this, &SpeedTrap::UpdateSpeedText);
    // The marker and the first text are skipped when this returns false, but the subscriptions
    // above are already made.
    if (!ShowUnless(IsCompleted(info.guid))) return;
    AddMapMarkers(mapSprite, LanguageManager::GetString(WorldLines::kSpeedTrapLegend));
    UpdateSpeedText();
}

void SpeedTrap::OnFrame() {
    // Flattening the direction keeps the sign upright, however high the camera is.
    if (GameplayCamera::Instance)
        Object().SetRotation(LookRotation(ProjectOnPlane(GameplayCamera::Instance->Position() - Position(), kUp)));
}

}  // namespace ct
