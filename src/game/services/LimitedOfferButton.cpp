/*
 * Runs the offer's countdown and pays out when the rewarded ad was watched. Toggle(true) starts
 * the timer, OnFrame counts it down, and either its end or the reward hides the object through
 * Toggle(false).
 */
#include "game/services/LimitedOfferButton.h"

#include "game/foundation/GameFinances.h"
#include "game/foundation/GlobalTime.h"
#include "game/foundation/LanguageManager.h"
#include "game/foundation/MessageController.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tools.h"
#include "game/menu/MenuController.h"
#include "game/services/AdsController.h"

namespace ct {

void LimitedOfferButton::Fields(FieldList& fields) {
    CT_FIELDS(fields, button, timerText, timerLimit, rewardAmount);
    CT_STATE_FIELDS(fields, timer);
}

void LimitedOfferButton::OnStart() {
    // Toggle may be called before OnStart; the flag keeps this line from hiding an offer that was
    // just switched on.
    if (!toggledManually) Toggle(false);
}

void LimitedOfferButton::Toggle(bool on) {
    toggledManually = true;
    Object().SetActive(on);
    if (!on) return;
    timer = timerLimit;
    StepTimer();
}

void LimitedOfferButton::OnFrame() {
    button->interactable = AdsController::RewardedReady();
    StepTimer();
}

void LimitedOfferButton::StepTimer() {
    timer -= Time::Delta();
    timerText->SetText(Tools::FormatNormalTime(timer));
    // Toggle(false) returns before it reaches StepTimer, so this does not recurse. With a
    // timerLimit of 0, Toggle(true) ends with the object hidden.
    if (timer <= 0) Toggle(false);
}

void LimitedOfferButton::OnClick() {
    // The date is saved on the click, whether or not the reward is then earned.
    SaveManager::SetLastLimitedOfferWatchedDate(GlobalTime::launchDateTime);
    AdsController::ShowRewarded({this, &LimitedOfferButton::OnRewardedWatched}, "LimitedOffer");
}

void LimitedOfferButton::OnRewardedWatched() {
    MenuController::watchedLimitedOfferToday = true;
    GameFinances::AddFinances(rewardAmount, true);
    MessageController::ShowOkMessage(LanguageManager::GetString(FoundationLines::kSuccess),
                                     Format("+ {0}!", Tools::FormatMoney(rewardAmount, true)), "Ok", {}, true);
    Toggle(false);
}

}  // namespace ct
