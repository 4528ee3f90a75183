/*
 * Pays the reward through Claim, or doubled through ClaimX2 once its ad calls back, and closes
 * after either.
 */
#include "game/menu/DailyRewardScreenController.h"

#include "game/foundation/GameFinances.h"
#include "game/foundation/Tools.h"
#include "game/services/AdsController.h"

namespace ct {

void DailyRewardScreenController::OnCreate() {
    Close();
    Instance = this;
}

void DailyRewardScreenController::Initialize() {
    screenParent->SetActive(true);
    rewardText->SetText(Tools::FormatMoney(reward, true));
}

void DailyRewardScreenController::OnFrame() {
    if (IsActive()) claimX2button->interactable = AdsController::RewardedReady();
}

void DailyRewardScreenController::Claim() {
    GameFinances::AddFinances(reward, true);
    Close();
}

void DailyRewardScreenController::ClaimX2() {
    // Nothing is paid here, and the overlay stays open until the callback runs.
    AdsController::ShowRewarded({this, &DailyRewardScreenController::OnClaimedX2}, "DailyRewardDoubleClaim");
}

void DailyRewardScreenController::OnClaimedX2() {
    // This is the whole payment, not a top-up to Claim: a reward of 100 pays 200.
    GameFinances::AddFinances(2 * reward, true);
    Close();
}

}  // namespace ct
