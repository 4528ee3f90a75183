#include "game/foundation/GameFinances.h"
#include "game/foundation/LanguageManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tools.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/Gameplay_UI.h"
#include "game/gameplay/InteractionScreenController.h"
#include "game/multiplayer/CarNetworkView.h"
#include "game/multiplayer/MultiplayerLines.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarDriverController.h"
#include "game/vehicle/CarState.h"
#include "game/world/RaceStartPosition.h"

// The race for a bet. Each racer's game takes its own player's bet, and pays its own player.
namespace ct {
namespace {

constexpr float kLightsAfterSeconds = 3, kLightSeconds = 1, kGreenSeconds = 3;
constexpr float kSecondsToFollowOpponent = 30;

void Notify(Line line) { Gameplay_UI::Instance->ShowNotification(LanguageManager::GetString(line)); }

}  // namespace

bool GameplayController::IsInOnlineRace() const {
    return gameplayState == GameplayState::OnlineRacing_Countdown ||
           gameplayState == GameplayState::OnlineRacing_Racing;
}

void GameplayController::StartRace(Ref<CarComponents> opponent, int bet) {
    if (!RaceStartPosition::Instance->IsFree()) return Notify(MultiplayerLines::kStartLineBusy);
    car()->carNetworkView()->InitRaceCountdown(static_cast<float>(Rooms::NetworkTime()) + kLightsAfterSeconds, car(),
                                               opponent, bet);
}

void GameplayController::OnGotRaceStartEvent(float startTime, Ref<CarComponents> leftCar, Ref<CarComponents> rightCar,
                                             int bet, Ref<CarComponents> sender) {
    InteractionScreenController& interaction = *InteractionScreenController::Instance;
    if (IsInOnlineRace() || !InteractionScreenController::IsReadyForRaces() ||
        !InteractionScreenController::IsValidBet(bet))
        return;
    raceStartTime = std::min(startTime, static_cast<float>(Rooms::NetworkTime()) +
                                            2 * kLightsAfterSeconds);  // Nobody can hold a racer at the line.
    const bool racing = sender == leftCar && interaction.TakeAgreedRace(leftCar, rightCar, bet);
    if (racing) {
        raceBet = bet;
        GameFinances::RemoveFinances(bet, true);
        playerRaceSide = car() == leftCar ? Lane::Left : Lane::Right;
        opponentCar = car() == leftCar ? rightCar : leftCar;
        PutCarOnStartLine(playerRaceSide == Lane::Left);
    }
    countdownCoroutine.Stop();
    countdownCoroutine = StartRoutine(RaceCountdownCor(racing));
}

void GameplayController::PutCarOnStartLine(bool leftLane) {
    const SceneObject& lane =
        leftLane ? *RaceStartPosition::Instance->leftLanePos : *RaceStartPosition::Instance->rightLanePos;
    Tools::PutCarOnGround(car(), lane.Position(), lane.Rotation(), true);
    if (car()->carState()->engineState != EngineState::On) car()->carState()->ChangeEngineState(EngineState::On, false);
    car()->carController()->gear = 1;
    car()->carController()->reverse = false;
}

Routine GameplayController::RaceCountdownCor(bool playerIsRacing) {
    static constexpr CountdownState kCount[] = {CountdownState::Three, CountdownState::Two, CountdownState::One};
    if (playerIsRacing) {
        ChangeGameplayState(GameplayState::OnlineRacing_Countdown);
        Notify(MultiplayerLines::kGetReady);
        onlineRaceTimer = opponentFinishedTimer = 0;
        receivedOpponentFinishInfo = false;
        myFinishInfo = opponentFinishInfo = {};
    }
    const Ref<RaceStartPosition> start = RaceStartPosition::Instance;
    start->UpdateLights(CountdownState::None);
    co_await Until([this] { return Rooms::NetworkTime() >= raceStartTime; });
    for (const CountdownState lights : kCount) {
        start->UpdateLights(lights);
        co_await Seconds(kLightSeconds);
    }
    start->UpdateLights(CountdownState::Go);
    if (playerIsRacing) {
        racingCoroutine.Stop();
        racingCoroutine = StartRoutine(RacingCoroutine());
    }
    co_await Seconds(kGreenSeconds);
    start->UpdateLights(CountdownState::None);
}

Routine GameplayController::RacingCoroutine() {
    ChangeGameplayState(GameplayState::OnlineRacing_Racing);
    Notify(MultiplayerLines::kGo);
    RaceStartPosition::Instance->ToggleFrontalCollider(false);
    while (true) {
        onlineRaceTimer += Time::Delta();
        if (receivedOpponentFinishInfo) opponentFinishedTimer += Time::Delta();
        if (opponentFinishedTimer > kSecondsToFollowOpponent) break;
        co_await NextFrame();
    }
    RaceEnded(RaceEndCondition::TimedOut);
}

void GameplayController::PlayerTouchedOnlineRaceFinish() {
    if (gameplayState == GameplayState::OnlineRacing_Racing) RaceEnded(RaceEndCondition::Finished);
}

void GameplayController::RaceEnded(RaceEndCondition condition) {
    if (!racingCoroutine && !IsInOnlineRace()) return;
    racingCoroutine.Stop();
    // The lights would stay as they were; they go dark here, as they do on the other screens once the race is off.
    if (countdownCoroutine) RaceStartPosition::Instance->UpdateLights(CountdownState::None);
    countdownCoroutine.Stop();
    myFinishInfo = {condition, onlineRaceTimer};
    ChangeGameplayState(condition == RaceEndCondition::Left ? GameplayState::FreePlay
                                                            : GameplayState::OnlineRacing_Finish);
    if (condition == RaceEndCondition::Left) Notify(MultiplayerLines::kLeftRace);
    if (receivedOpponentFinishInfo) CalculateWinner();
    SendMyFinishInfo();
}

void GameplayController::SendMyFinishInfo() {
    if (opponentCar) car()->carNetworkView()->SendMyFinishInfo(myFinishInfo, opponentCar->carNetworkView()->Owner());
}

void GameplayController::GetOtherPlayerFinishInfo(const FinishInfo& info, Ref<CarComponents> sender) {
    if (sender == opponentCar && !receivedOpponentFinishInfo) TakeOpponentResult(info);
}

void GameplayController::TakeOpponentResult(const FinishInfo& info) {
    opponentFinishInfo = info;
    receivedOpponentFinishInfo = true;
    if (gameplayState == GameplayState::OnlineRacing_Finish) CalculateWinner();
    OnGotOpponentFinishInfo();
}

void GameplayController::CheckRaceOpponent() {
    if (opponentCar || receivedOpponentFinishInfo) return;
    TakeOpponentResult({RaceEndCondition::Left, 0});
    OnRaceOpponentLeft();
}

void GameplayController::CalculateWinner() {
    const bool faster = myFinishInfo.raceTime < opponentFinishInfo.raceTime;
    const bool opponentFailed = opponentFinishInfo.raceEndCondition != RaceEndCondition::Finished;
    const bool won = myFinishInfo.raceEndCondition == RaceEndCondition::Finished ? opponentFailed || faster
                                                                                 : opponentFailed && faster;
    if (won) {
        GameFinances::AddFinances(2 * raceBet, true);
        SaveManager::SetXP(SaveManager::XP() + onlineRaceXpReward);
    }
    OnRaceWinnerCalculated(won);
}

void GameplayController::OfferRaceRestart() {
    ChangeGameplayState(GameplayState::FreePlay);
    if (!opponentCar) return;
    InteractionScreenController::Instance->otherPlayer = opponentCar->carDriverController()->character;
    InteractionScreenController::Instance->SendRaceInvitation(raceBet);
}

void GameplayController::ToggleAutoGas(bool on) { car()->carController()->autoGas = on; }

}  // namespace ct
