/*
 * Shows a rush-hour round to the player: the countdown, the clock, a live board of the cars in
 * play and the results with an offer to double the reward. RushHourController holds the state of
 * the round; the screen polls its times each frame and listens to its two events. Live rows are
 * made as cars spawn, sorted again when points change or a car goes, and removed with their car.
 * Result rows are rebuilt whenever results arrive.
 */
#include "game/multiplayer/RushHourController_UI.h"

#include "game/foundation/GameData.h"
#include "game/foundation/GameFinances.h"
#include "game/foundation/Tools.h"
#include "game/foundation/Util.h"
#include "game/gameplay/Gameplay_UI.h"
#include "game/gameplay/PlayerSpawner.h"
#include "game/multiplayer/RushHourController.h"
#include "game/services/AdsController.h"
#include "game/vehicle/CarDamage.h"
#include "platform/ui/Theme.h"

namespace ct {
namespace {

constexpr double kCountedSeconds = 3;

// Needs a live controller. OnStart turns the component off where there is none, so that OnFrame
// doesn't come here.
RushHourController& rh() { return *RushHourController::Instance; }
LeaderboardUiElement& NewRow(const LeaderboardUiElement& sample) {
    return *Util::Clone(sample.Object()).Get<LeaderboardUiElement>();
}

}  // namespace

void LeaderboardUiElement::Fields(FieldList& fields) {
    CT_FIELDS(fields, placeText, playerNameText, pointsText, normalTextColor, localPlayerTextColor);
    CT_OPTIONAL_FIELDS(fields, rewardText);
}

void LeaderboardUiElement::Setup(std::string_view playerName, Ref<CarComponents> car, bool isLocalPlayer, int reward,
                                 bool removeWithCar) {
    playerNameText->SetText(playerName);
    myPlayerCar = car;
    destroyIfCarDestroyed = removeWithCar;
    playerNameText->color = pointsText->color = placeText->color =
        isLocalPlayer ? localPlayerTextColor : normalTextColor;
    if (!rewardText) return;
    rewardText->SetText("+" + Tools::FormatMoney(reward, true));
    if (reward <= 0) rewardText->color = Theme::kMutedText;  // Nothing won reads as nothing, not as a gain.
}

void LeaderboardUiElement::UpdatePoints(int points) {
    myPoints = points;
    pointsText->SetText(std::to_string(points));
}

void LeaderboardUiElement::UpdatePlace(int place) {
    placeText->SetText(std::to_string(place + 1));
    Object().SetSiblingIndex(place);
}

void LeaderboardUiElement::OnFrame() {
    if (destroyIfCarDestroyed && !myPlayerCar) RushHourController_UI::Instance->LeaderboardElementsCarLeft(*this);
}

void LeaderboardUiElement::OnDestroy() {
    // At teardown the screen may go before its rows. Result rows come through here too, but they
    // aren't in the live list, so nothing is erased for them.
    if (RushHourController_UI::Instance) RushHourController_UI::Instance->UnregisterLeaderboardElement(this);
}

void RushHourController_UI::Fields(FieldList& fields) {
    CT_FIELDS(fields, roundParent, timerText, waitingForPlayersLabel, getReadyText, finishText, countdownText,
              leaderboardParent, leaderboardUiElementPrefab, resultScreen, doubleRewardButton, playerPlaceText,
              playerRewardText, resultLeaderboardUiElementPrefab);
}

void RushHourController_UI::OnStart() {
    resultScreen->SetActive(false);
    leaderboardUiElementPrefab->Object().SetActive(false);
    resultLeaderboardUiElementPrefab->Object().SetActive(false);
    if (!RushHourController::Instance || GameData::gameConfig.onlineGameMode != OnlineGameMode::RushHour) {
        leaderboardParent->SetActive(false);
        roundParent->SetActive(false);
        return SetEnabled(false);
    }
    PlayerSpawner::Instance->OnPlayerSpawned.Subscribe(this, &RushHourController_UI::OnLocalPlayerSpawned);
    rh().OnRoundResultsCalculated.Subscribe(this, &RushHourController_UI::EnableResultScreen);
    rh().OnStateChanged.Subscribe(this, &RushHourController_UI::OnStateChanged);
}

void RushHourController_UI::OnLocalPlayerSpawned() { AddLeaderboardEntry(PlayerSpawner::Car(), true); }

// Starts from the points its owner already has, so a car that spawns in mid-round doesn't come up
// with 0. The row must be registered before the sort, which is what gives it its place.
void RushHourController_UI::AddLeaderboardEntry(Ref<CarComponents> car, bool isLocal) {
    const Ref<NetPlayer> owner = car->netView()->Owner();
    LeaderboardUiElement& row = NewRow(*leaderboardUiElementPrefab);
    row.Setup(owner ? owner->nickName : "", car, isLocal, 0, true);
    row.UpdatePoints(MultiplayerManager::RushHourPointsOf(owner));
    RegisterLeaderboardUiElement(row);
    SortLeaderboard();
}

void RushHourController_UI::SortLeaderboard() {
    // Cars still there come first, then more points, then the lower damage ratio: of two cars with
    // 10 points, one at 0.2 stands above one at 0.6, and both above a car with 5. Points are
    // negated to sort downwards, in 64 bits so that no int overflows. Full ties keep their order,
    // so equal rows don't swap places between sorts.
    std::ranges::stable_sort(leaderboardUiElements, {}, [](const Ref<LeaderboardUiElement>& row) {
        return std::tuple(!row->myPlayerCar, -int64_t{row->myPoints},
                          row->myPlayerCar ? row->myPlayerCar->carDamage()->GetTotalDamageRatio() : 0.f);
    });
    for (int place = 0; place < std::ssize(leaderboardUiElements); ++place)
        leaderboardUiElements[place]->UpdatePlace(place);
}

void RushHourController_UI::UpdatePlayersPoints(Ref<NetPlayer> player, int points) {
    for (const Ref<LeaderboardUiElement>& row : leaderboardUiElements) {
        if (row->myPlayerCar && row->myPlayerCar->netView()->Owner() == player) row->UpdatePoints(points);
    }
    SortLeaderboard();
}

// Destroying the row runs its OnDestroy, which takes it off the list, so the sort must come second
// to close the gap in the places.
void RushHourController_UI::LeaderboardElementsCarLeft(LeaderboardUiElement& row) {
    DestroyNow(&row.Object());
    SortLeaderboard();
}

void RushHourController_UI::OnFrame() {
    const RushHourController& round = rh();
    const bool countingDown = round.currentState == RushHourState::Countdown;
    getReadyText->SetActive(countingDown && round.timeTillStart > kCountedSeconds);
    countdownText->Object().SetActive(countingDown && round.timeTillStart < kCountedSeconds);
    // The clamp keeps the number within 1 to 3: with 2.4 seconds left it is 3, and with 0.2 or a
    // slightly negative time it is still 1, not 0.
    if (countingDown)
        countdownText->SetText(
            std::to_string(CeilToInt(static_cast<float>(std::clamp(round.timeTillStart, 1.0, kCountedSeconds)))));
    if (round.currentState == RushHourState::Gameplay)
        timerText->SetText(Tools::FormatRaceTime(static_cast<float>(round.timeTillRoundEnd)));
    if (round.currentState == RushHourState::Finished) {
        doubleRewardButton->interactable =
            !watchedAdsForDoublingReward && AdsController::RewardedReady() && round.calculatedPlayerReward > 0;
    }
}

// Hides the results in every state, Finished included, so the event with the results has to come
// after the change to Finished for them to stay on screen.
void RushHourController_UI::OnStateChanged() {
    const RushHourState state = rh().currentState;
    Gameplay_UI::Instance->ToggleGameplayScreenFromOtherControllers(true);
    waitingForPlayersLabel->SetActive(state == RushHourState::WaitingForPlayers);
    roundParent->SetActive(state == RushHourState::Gameplay);
    finishText->SetActive(state == RushHourState::Finished);
    leaderboardParent->SetActive(state != RushHourState::Finished);
    resultScreen->SetActive(false);
    watchedAdsForDoublingReward = false;
}

void RushHourController_UI::EnableResultScreen() {
    const RushHourController& round = rh();
    resultScreen->SetActive(true);
    playerPlaceText->SetText(std::to_string(round.calculatedPlayerPlace + 1));
    playerRewardText->SetText(Tools::FormatMoney(round.calculatedPlayerReward, true));
    Gameplay_UI::Instance->ToggleGameplayScreenFromOtherControllers(false);
    // The list is emptied before the new rows are made, because its size gives each of them its
    // place: 0 for the first, 1 for the next.
    for (const Ref<LeaderboardUiElement>& row : std::exchange(resultLeaderboardUiElements, {}))
        DestroyNow(&row->Object());
    for (const PlayerResultHolder& result : round.calculatedPlayerResults) {
        const size_t place = resultLeaderboardUiElements.size();
        LeaderboardUiElement& row = NewRow(*resultLeaderboardUiElementPrefab);
        // The reward goes by place, yet a player without points gets 0 even in first place. The
        // final false keeps the row when its car goes.
        row.Setup(result.player->nickName, result.car, result.player->isLocal, round.RewardFor(place, result.points),
                  false);
        row.UpdatePoints(result.points);
        row.UpdatePlace(static_cast<int>(place));
        row.SetEnabled(false);
        resultLeaderboardUiElements.emplace_back(row);
    }
}

void RushHourController_UI::DoubleReward() {
    watchedAdsForDoublingReward = true;
    // The reward is captured when the ad is asked for, so a later round's result can't change what
    // this one pays.
    AdsController::ShowRewarded({this, [this, reward = rh().calculatedPlayerReward] { OnWatchedRewarded(reward); }},
                                "RushHourDoubleReward");
}

// Pays only the second half: for a reward of 500 the label says 1000 and 500 is added to the
// finances.
void RushHourController_UI::OnWatchedRewarded(int reward) {
    Log::Info("Watched {}", reward);
    playerRewardText->SetText(Tools::FormatMoney(2 * reward, true));
    GameFinances::AddFinances(reward, true);
}

void RushHourController_UI::ReturnToMenu() { rh().LeaveToMenu(); }

}  // namespace ct
