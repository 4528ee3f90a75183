/*
 * Switches one ladder level between its three looks and, each frame, keeps its watch button or its
 * countdown up to date.
 */
#include "game/services/AdWatchLevelPanel.h"

#include "game/foundation/GlobalTime.h"
#include "game/services/AdsController.h"

namespace ct {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

}  // namespace

void AdWatchLevelPanel::Fields(FieldList& fields) {
    CT_FIELDS(fields, panelImage, checkIcon, lockIcon, watchButton, rewardText, timeTillRecoverText, availableColor,
              watchedColor, lockedColor);
}

void AdWatchLevelPanel::SetState(AdWatchPanelState state) {
    using enum AdWatchPanelState;
    panelImage->color = state == Watched ? watchedColor : state == Locked ? lockedColor : availableColor;
    checkIcon->SetActive(state == Watched);
    watchButton->Object().SetActive(state == Available);
    lockIcon->SetActive(state == Locked);
    timeTillRecoverText->Object().SetActive(state == Watched);
}

void AdWatchLevelPanel::OnFrame() {
    if (watchButton->Object().ActiveSelf()) watchButton->interactable = AdsController::RewardedReady();
    if (!timeTillRecoverText->Object().ActiveSelf()) return;
    // At 22:30:15 there are 5385 seconds left, shown as 01:29:45. On the stroke of midnight the
    // full 86400 would read as 24 hours; the remainder by 24 makes it 00:00:00.
    const int left = static_cast<int>(kSecondsPerDay - GlobalTime::GetNowTime().SecondsOfDay());
    timeTillRecoverText->SetText(Format("{:02}:{:02}:{:02}", left / 3600 % 24, left / 60 % 60, left % 60));
}

}  // namespace ct
