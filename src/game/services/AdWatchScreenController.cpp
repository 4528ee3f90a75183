/*
 * Runs the ad ladder from two saved values, the last level watched and the day it belongs to.
 * UpdatePanels turns them into panel states; a watched ad saves its level, pays the reward and
 * calls UpdatePanels again.
 */
#include "game/services/AdWatchScreenController.h"

#include "game/foundation/GameFinances.h"
#include "game/foundation/GlobalTime.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tools.h"
#include "game/menu/MenuUI.h"
#include "game/services/AdWatchLevelPanel.h"
#include "game/services/AdsController.h"
#include "platform/core/Build.h"

namespace ct {
namespace {

constexpr int kNoLevel = -1;

}  // namespace

void AdWatchScreenController::OnStart() {
    for (size_t i = 0; i < panels.size(); ++i)
        panels[i]->rewardText->SetText("+" + Tools::FormatMoney(rewardAmounts.at(i), true));
}

void AdWatchScreenController::Initialize() {
    UpdatePanels();
    MenuUI::Instance->SetBackButtonOnClickAction({MenuUI::Instance.Pointer(), &MenuUI::OpenPrevMenu});
    for (const Ref<SceneObject>& button : testButtons) button->SetActive(kDevelopmentBuild);
}

void AdWatchScreenController::UpdatePanels() {
    using enum AdWatchPanelState;
    // Without the time the day can't be compared, so the saved progress stays untouched.
    if (!GlobalTime::initialized) {
        for (const Ref<AdWatchLevelPanel>& panel : panels) panel->SetState(Locked);
        return;
    }
    if (const int today = GlobalTime::launchDateTime.Day(); SaveManager::LastAdWatchDay() != today) {
        SaveManager::SetLastWatchedAdLevel(kNoLevel);
        SaveManager::SetLastAdWatchDay(today);
    }
    const int watched = SaveManager::LastWatchedAdLevel();
    // With nothing watched, at -1, panel 0 is available and the rest are locked. At 1, panels 0
    // and 1 are watched, 2 is available and the later ones are locked.
    for (int i = 0; i < std::ssize(panels); ++i)
        panels[i]->SetState(i <= watched ? Watched : i - 1 == watched ? Available : Locked);
}

void AdWatchScreenController::WatchAd(int level) {
    AdsController::ShowRewarded({this, [this, level] { OnAdWatched(level); }}, "GarageRewardAd");
}

void AdWatchScreenController::OnAdWatched(int level) {
    // Saved first, since UpdatePanels reads the level back from the save.
    SaveManager::SetLastWatchedAdLevel(level);
    GameFinances::AddFinances(rewardAmounts.at(level), true);
    UpdatePanels();
}

void AdWatchScreenController::ResetLadder() {
    SaveManager::SetLastWatchedAdLevel(kNoLevel);
    UpdatePanels();
}

}  // namespace ct
