/*
 * Shows an online race while it runs and then its finish screen, and passes the race buttons on to
 * the gameplay controller. The race's data stays in that controller; these methods read it and
 * write widgets. SetupRaceFinishScreen puts the screen in its waiting state, each racer's result
 * then replaces one lane's placeholder, and OnRaceWinnerCalculated reveals the outcome and the
 * buttons. Labels belong to lanes, so the player's side decides which one is the player's own.
 */
#include "game/gameplay/Gameplay_UI.h"

#include "game/foundation/LanguageManager.h"
#include "game/foundation/SaveManager.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/GameplayLines.h"
#include "game/gameplay/HudText.h"
#include "game/multiplayer/CarNetworkView.h"
#include "game/vehicle/CarComponents.h"

namespace ct {
namespace {

// The comparison is strict, so the label is still hidden at exactly 5 seconds.
constexpr float kHurryAfterSeconds = 5;

// The name is reached through the opponent's car, so "N/A" appears when there is no car. A car
// that is set must have an owner, which is dereferenced directly.
std::string OpponentName(const GameplayController& game) {
    return game.opponentCar ? game.opponentCar->carNetworkView()->Owner()->nickName : "N/A";
}

// A placeholder is grey and at 0.7 of full size; a final result is white and at full size. Colour
// and scale are set on both paths, so the same label can go from one to the other and back.
void ShowTime(Label& label, std::string_view text, bool final) {
    label.SetText(text);
    label.color = final ? kWhite : Color{0.5f, 0.5f, 0.5f};
    label.Object().SetLocalScale(Vec3{final ? 1 : 0.7f});
}

/// A time only for a racer who finished.
std::string ResultText(const FinishInfo& result) {
    switch (result.raceEndCondition) {
        case RaceEndCondition::Finished: return Tools::FormatRaceTime(result.raceTime);
        case RaceEndCondition::Left: return LanguageManager::GetString(GameplayLines::kRacerLeft);
        default: return "N/A";
    }
}

}  // namespace

// The hurry label follows the timer in both directions, so it hides again once
// opponentFinishedTimer is back at 5 or below.
void Gameplay_UI::UpdateRacePanel() {
    race.onlineRaceTimeText->SetText(Tools::FormatRaceTime(Game().onlineRaceTimer));
    race.onlineRaceHurryLabel->SetActive(Game().opponentFinishedTimer > kHurryAfterSeconds);
}

void Gameplay_UI::FillRaceFinishPlayerNames() {
    const bool left = Game().playerRaceSide == Lane::Left;
    (left ? race.leftRacePlayerNameText : race.rightRacePlayerNameText)->SetText(SaveManager::PlayerName());
    (left ? race.rightRacePlayerNameText : race.leftRacePlayerNameText)->SetText(OpponentName(Game()));
}

// Must run before the results are filled in, because it overwrites both lanes' times with the
// placeholder. It also hides both outcome icons, which OnRaceWinnerCalculated relies on, since
// that method turns one on and never turns the other off.
void Gameplay_UI::SetupRaceFinishScreen() {
    FillRaceFinishPlayerNames();
    for (const Ref<Label>& time : {race.leftRaceTimeText, race.rightRaceTimeText})
        ShowTime(*time, LanguageManager::GetString(GameplayLines::kStillRacing), false);
    race.raceWinnerIcon->SetActive(false);
    race.noRaceWinnerIcon->SetActive(false);
    race.finishRaceButtons->SetActive(false);
    race.raceRewardText->SetText("+" + HudText::Money(Game().raceBet));
    race.raceXpText->SetText("+" + HudText::Xp(GameplayController::onlineRaceXpReward));
    race.onlineRaceCaptionText->SetText(
        Format(LanguageManager::GetString(GameplayLines::kRaceAgainst), OpponentName(Game())));
}

void Gameplay_UI::FillMyFinishInfo() {
    Label& own = *(Game().playerRaceSide == Lane::Left ? race.leftRaceTimeText : race.rightRaceTimeText);
    ShowTime(own, ResultText(Game().myFinishInfo), true);
}

// Mirror image of FillMyFinishInfo: a player in the left lane has the opponent's result on the
// right.
void Gameplay_UI::OnGotOpponentFinishInfo() {
    ShowTime(*(Game().playerRaceSide == Lane::Left ? race.rightRaceTimeText : race.leftRaceTimeText),
             ResultText(Game().opponentFinishInfo), true);
}

// The winner is read from the controller as a lane, which may be empty, so the flag passed in is
// not needed. The buttons take the side opposite the icon. For example, with no winner and the
// player in the right lane, the no-winner icon goes right and the buttons go left.
void Gameplay_UI::OnRaceWinnerCalculated(bool /*playerWon*/) {
    const GameplayController& game = Game();
    const std::optional<Lane> winner = game.RaceWinnerLane();
    // Without a winner, the player's own lane says so, and whether the bet came back.
    const bool left = winner.value_or(game.playerRaceSide) == Lane::Left;
    const Ref<SceneObject> outcome = winner ? race.raceWinnerIcon : race.noRaceWinnerIcon;
    outcome->SetParent(left ? race.raceWinner_LeftPos : race.raceWinner_RightPos, false);
    race.finishRaceButtons->SetParent(left ? race.raceWinner_RightPos : race.raceWinner_LeftPos, false);
    // Both racers must have failed to finish. If one left and the other finished, the line about
    // the returned bet stays hidden.
    const bool betBack = game.myFinishInfo.raceEndCondition != RaceEndCondition::Finished &&
                         game.opponentFinishInfo.raceEndCondition != RaceEndCondition::Finished;
    race.raceBetBackText->SetText(
        betBack ? Format(LanguageManager::GetString(GameplayLines::kRaceBetBack), HudText::Money(game.raceBet)) : "");
    race.raceBetBackText->Object().SetActive(betBack);
    // Shown last, once the parents and texts are in place.
    outcome->SetActive(true);
    race.finishRaceButtons->SetActive(true);
}

void Gameplay_UI::LeaveOnlineRace() { Game().RaceEnded(RaceEndCondition::Left); }
void Gameplay_UI::ExitOnlineRaceFinish() { Game().ExitOnlineRaceFinish(); }
void Gameplay_UI::OfferOnlineRaceRestart() { Game().OfferRaceRestart(); }

}  // namespace ct
