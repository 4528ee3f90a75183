/*
 * Opens and closes the pause menu and handles its buttons. One instance is spawned by the first
 * ShowUp and reused while it exists, so Show sets up again whatever depends on the present mode.
 * Continue is the common way back to play: a confirmed restart and movie mode both go through it.
 */
#include "game/gameplay/PauseScreen.h"

#include "game/foundation/ErrorListener.h"
#include "game/foundation/GameFinances.h"
#include "game/foundation/LanguageManager.h"
#include "game/gameplay/Dialogs.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/GameplayLines.h"
#include "game/gameplay/Gameplay_UI.h"
#include "game/menu/SettingsController.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/services/AdsController.h"
#include "game/services/NativeAdLoader.h"
#include "platform/scene/Resources.h"

namespace ct {

void PauseScreen::Fields(FieldList& fields) {
    CT_FIELDS(fields, restartButton, movieModeButton, debugText, getMoneyButton);
}

void PauseScreen::ShowUp() {
    if (!Instance) Instance = Resources::Spawn("PauseScreen").Get<PauseScreen>();
    Instance->Show();
}

bool PauseScreen::IsShown() { return Instance && Instance->Object().ActiveInHierarchy(); }

void PauseScreen::Show() {
    Object().SetActive(true);
    const bool inMission = GameplayController::Instance->gameConfig.gameMode == GameMode::Mission;
    restartButton->SetActive(inMission);
    movieModeButton->SetActive(!inMission);
    // Other players go on in a room, so time is not stopped there.
    if (!MultiplayerManager::InRoom()) ToggleTime(false);
    debugText->SetText(ErrorListener::errorsStack);
    // The search includes inactive objects, so an ad that is hidden is refreshed too.
    if (const Ref<NativeAdUI> ad = Object().GetInChildren<NativeAdUI>(Inactive::Include)) ad->Refresh();
}

// Polled, since a rewarded ad can become ready while the menu is open.
void PauseScreen::OnFrame() { getMoneyButton->interactable = AdsController::RewardedReady(); }

void PauseScreen::Continue() {
    Object().SetActive(false);
    ToggleTime(true);
}

void PauseScreen::Restart() {
    Dialogs::Confirm(LanguageManager::GetString(GameplayLines::kAskRestart), {this, &PauseScreen::ConfirmRestart});
}

void PauseScreen::ConfirmRestart() {
    // The mission is started over before Continue lets time run.
    GameplayController::Instance->StartMissionLogic();
    Continue();
    Gameplay_UI::Instance->SetNeedToShowInterstitial(true);
}

void PauseScreen::OpenSettings() { SettingsController::ShowUp(SettingsScreenState::Home); }

void PauseScreen::BackToMenu() { GameplayController::Instance->ReturnToMenu(); }

void PauseScreen::GetMoneyForAds() {
    AdsController::ShowRewarded({this, &PauseScreen::WatchedRV}, "PauseSMoneyForAds");
}

// Runs as the callback given to ShowRewarded, so the press itself adds no money.
void PauseScreen::WatchedRV() {
    constexpr int kReward = 1000;
    GameFinances::AddFinances(kReward, true);
}

void PauseScreen::EnterMovieMode() {
    Continue();
    Gameplay_UI::Instance->ToggleUiVisiblity();
}

}  // namespace ct
