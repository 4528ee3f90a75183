/*
 * Runs a race between two cars, from the start event that every client receives to the settling of
 * the bet. The countdown follows the shared network clock on all screens, and only the two racers
 * go on to the timed part. Each racer's own result is set by RaceEnded, and the opponent's comes
 * through the referee, which CheckRaceOpponent feeds every frame. Whichever of the two arrives
 * second leads to CalculateWinner, and raceUnsettled makes sure that it pays once. The race may
 * thus be settled long after the player has left it.
 */
#include "game/foundation/GameFinances.h"
#include "game/foundation/LanguageManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tools.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/GameplayLines.h"
#include "game/gameplay/Gameplay_UI.h"
#include "game/gameplay/InteractionScreenController.h"
#include "game/multiplayer/CarNetworkView.h"
#include "game/multiplayer/MultiplayerLines.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarDriverController.h"
#include "game/vehicle/CarState.h"
#include "game/world/RaceStartPosition.h"

// The race for a bet. Each racer's game takes its own player's bet, and pays its own player. What the opponent says of
// their race counts only as far as this game saw it happen (RaceReferee), and the winner is known here at the latest
// half a minute after the race ended here.
namespace ct {
namespace {

// A race started at network time 100 shows its first light at 103, the next two at 104 and 105,
// green at 106, and goes dark at 109. The first three seconds give the event time to reach the
// other clients.
constexpr float kLightsAfterSeconds = 3, kLightSeconds = 1, kGreenSeconds = 3;
constexpr float kSecondsToFollowOpponent = 30;
/// After the race ended here; a little longer than the opponent may still drive, since their result needs to travel.
constexpr float kSecondsToWaitForOpponent = kSecondsToFollowOpponent + RaceReferee::kLagSeconds;

void Notify(Line line) { Gameplay_UI::Instance->ShowNotification(LanguageManager::GetString(line)); }

}  // namespace

// The finish screen is not counted, so a new race can start from it even while the last one is
// still unsettled.
bool GameplayController::IsInOnlineRace() const {
    return gameplayState == GameplayState::OnlineRacing_Countdown ||
           gameplayState == GameplayState::OnlineRacing_Racing;
}

void GameplayController::StartRace(Ref<CarComponents> opponent, int bet) {
    // Nothing has been sent or paid at this point, so a busy start line costs the inviter nothing.
    if (!RaceStartPosition::Instance->IsFree()) return Notify(MultiplayerLines::kStartLineBusy);
    // The inviter's own car goes first, as the left one: OnGotRaceStartEvent lets a race count
    // only when it was sent by its left car.
    car()->carNetworkView()->InitRaceCountdown(static_cast<float>(Rooms::NetworkTime()) + kLightsAfterSeconds, car(),
                                               opponent, bet);
}

void GameplayController::OnGotRaceStartEvent(float startTime, Ref<CarComponents> leftCar, Ref<CarComponents> rightCar,
                                             int bet, Ref<CarComponents> sender) {
    InteractionScreenController& interaction = *InteractionScreenController::Instance;
    if (IsInOnlineRace() || !InteractionScreenController::IsReadyForRaces() ||
        !InteractionScreenController::IsValidBet(bet))
        return;
    // At network time 100, a start time of 500 is cut to 106. One that has already passed is kept,
    // and the lights then begin at once.
    raceStartTime = std::min(startTime, static_cast<float>(Rooms::NetworkTime()) +
                                            2 * kLightsAfterSeconds);  // Nobody can hold a racer at the line.
    // False on the clients that merely look on; they run the lights and nothing else. The
    // agreement is not touched unless the sender is the left car.
    const bool racing = sender == leftCar && interaction.TakeAgreedRace(leftCar, rightCar, bet);
    if (racing) {
        // The last race has to be settled before its bet, lane and opponent are overwritten below,
        // since CalculateWinner reads them.
        if (raceUnsettled) GiveUpOnOpponent();
        raceUnsettled = true;
        raceBet = bet;
        // The bet is taken up front. From here on it comes back only through CalculateWinner.
        GameFinances::RemoveFinances(bet, true);
        playerRaceSide = car() == leftCar ? Lane::Left : Lane::Right;
        opponentCar = car() == leftCar ? rightCar : leftCar;
        PutCarOnStartLine(playerRaceSide == Lane::Left);
    }
    // Two countdowns at once would fight over the same lights.
    countdownCoroutine.Stop();
    countdownCoroutine = StartRoutine(RaceCountdownCor(racing));
}

void GameplayController::PutCarOnStartLine(bool leftLane) {
    const SceneObject& lane =
        leftLane ? *RaceStartPosition::Instance->leftLanePos : *RaceStartPosition::Instance->rightLanePos;
    Tools::PutCarOnGround(car(), lane.Position(), lane.Rotation(), true);
    // Engine on, gear 1 and no reverse: the car can pull away at green without any preparation by
    // the player.
    if (car()->carState()->engineState != EngineState::On) car()->carState()->ChangeEngineState(EngineState::On, false);
    car()->carController()->gear = 1;
    car()->carController()->reverse = false;
}

Routine GameplayController::RaceCountdownCor(bool playerIsRacing) {
    static constexpr CountdownState kCount[] = {CountdownState::Three, CountdownState::Two, CountdownState::One};
    // Everything left over from the last race is cleared before the wait, because
    // CheckRaceOpponent already runs during the countdown and would take an old result for a new
    // one.
    if (playerIsRacing) {
        ChangeGameplayState(GameplayState::OnlineRacing_Countdown);
        Notify(MultiplayerLines::kGetReady);
        onlineRaceTimer = opponentFinishedTimer = 0;
        receivedOpponentFinishInfo = false;
        myFinishInfo = opponentFinishInfo = {};
        raceReferee.Reset();
        opponentSilentTimer = 0;
        // The starting point for the finish test in CheckRaceOpponent. With the position from the
        // last race, the first stretch tested could run across the whole map.
        if (opponentCar) opponentLastPosition = opponentCar->Position();
    }
    const Ref<RaceStartPosition> start = RaceStartPosition::Instance;
    start->UpdateLights(CountdownState::None);
    // Waits for a moment on the network clock instead of counting locally, so a client that gets
    // the event late still shows the lights together with the others.
    co_await Until([this] { return Rooms::NetworkTime() >= raceStartTime; });
    for (const CountdownState lights : kCount) {
        start->UpdateLights(lights);
        co_await Seconds(kLightSeconds);
    }
    start->UpdateLights(CountdownState::Go);
    // The referee starts at green, together with the player's own timer, so that both results are
    // measured from the same moment.
    if (playerIsRacing) raceReferee.Start(start->FastestSeconds());
    if (playerIsRacing) {
        racingCoroutine.Stop();
        racingCoroutine = StartRoutine(RacingCoroutine());
    }
    // The racing routine runs alongside; this one stays behind just to put the green light out.
    co_await Seconds(kGreenSeconds);
    start->UpdateLights(CountdownState::None);
}

Routine GameplayController::RacingCoroutine() {
    ChangeGameplayState(GameplayState::OnlineRacing_Racing);
    Notify(MultiplayerLines::kGo);
    RaceStartPosition::Instance->ToggleFrontalCollider(false);
    while (true) {
        onlineRaceTimer += Time::Delta();
        // Stays at 0 until the opponent's result is in. After that the player has 30 seconds to
        // finish before the race times out.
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
    // The countdown has no racing routine yet, so the state is tested as well. Once the race has
    // ended here, further calls have no effect and the result stands.
    if (!racingCoroutine && !IsInOnlineRace()) return;
    racingCoroutine.Stop();
    // The lights would stay as they were; they go dark here, as they do on the other screens once the race is off.
    if (countdownCoroutine) RaceStartPosition::Instance->UpdateLights(CountdownState::None);
    // Without this, a player who left during the countdown would be put into the race at green.
    countdownCoroutine.Stop();
    myFinishInfo = {condition, onlineRaceTimer};
    // Comes before CalculateWinner, which reads the state to decide whether a returned bet needs a
    // notification of its own.
    ChangeGameplayState(condition == RaceEndCondition::Left ? GameplayState::FreePlay
                                                            : GameplayState::OnlineRacing_Finish);
    if (condition == RaceEndCondition::Left) Notify(MultiplayerLines::kLeftRace);
    // If the opponent is still driving, the race stays unsettled and CheckRaceOpponent carries on
    // waiting, even in free play.
    if (receivedOpponentFinishInfo) CalculateWinner();
    SendMyFinishInfo();
}

void GameplayController::SendMyFinishInfo() {
    if (opponentCar) car()->carNetworkView()->SendMyFinishInfo(myFinishInfo, opponentCar->carNetworkView()->Owner());
}

void GameplayController::GetOtherPlayerFinishInfo(const FinishInfo& info, Ref<CarComponents> sender) {
    // The opponent's first word counts: later messages are dropped, both while the referee still
    // weighs it and after it has been accepted.
    if (sender != opponentCar || receivedOpponentFinishInfo || raceReferee.Waiting()) return;
    raceReferee.Hear(info);
    // The verdict may not be ready yet; CheckRaceOpponent then picks it up in a later frame.
    if (const std::optional<FinishInfo> verdict = raceReferee.TakeVerdict()) TakeOpponentResult(*verdict);
}

void GameplayController::TakeOpponentResult(const FinishInfo& info) {
    opponentFinishInfo = info;
    receivedOpponentFinishInfo = true;
    // None means that the player is still racing, and RaceEnded will work out the winner.
    // Otherwise the winner is known before the event below is raised.
    if (myFinishInfo.raceEndCondition != RaceEndCondition::None) CalculateWinner();
    OnGotOpponentFinishInfo();
}

void GameplayController::CheckRaceOpponent() {
    if (opponentCar) {
        const Vec3 position = opponentCar->Position();
        // The finish is tested against the stretch driven since the last frame and not just a
        // point: at 50 m/s and 25 frames a second a car moves 2 m between frames, and could jump
        // the line.
        raceReferee.Watch(Time::Delta(), opponentCar->carState()->inRaceStartPos,
                          RaceStartPosition::Instance->ReachesFinish(opponentLastPosition, position));
        opponentLastPosition = position;
    } else {
        raceReferee.StopWatching();
    }
    // Asked before the opponent is written off below, so a verdict that is ready counts even if
    // their car has just vanished.
    if (const std::optional<FinishInfo> verdict = raceReferee.TakeVerdict()) TakeOpponentResult(*verdict);
    if (receivedOpponentFinishInfo || raceReferee.Waiting()) return;
    if (!opponentCar) {
        TakeOpponentResult({RaceEndCondition::Left, 0});
        OnRaceOpponentLeft();
    } else if (myFinishInfo.raceEndCondition != RaceEndCondition::None) {
        // The silence is timed only once the player's own race is over, so a slow but honest
        // opponent is not cut off earlier.
        opponentSilentTimer += Time::Delta();
        if (opponentSilentTimer > kSecondsToWaitForOpponent) GiveUpOnOpponent();
    }
}

// Used when the wait is over or a new race begins. A verdict of the referee still takes
// precedence; without one the opponent counts as timed out.
void GameplayController::GiveUpOnOpponent() {
    raceReferee.StopWatching();
    const std::optional<FinishInfo> verdict = raceReferee.TakeVerdict();
    if (!receivedOpponentFinishInfo)
        TakeOpponentResult(verdict.value_or(FinishInfo{RaceEndCondition::TimedOut, raceReferee.Clock()}));
}

std::optional<Lane> GameplayController::RaceWinnerLane() const {
    if (!receivedOpponentFinishInfo) return std::nullopt;
    const bool finished = myFinishInfo.raceEndCondition == RaceEndCondition::Finished;
    const bool opponentFinished = opponentFinishInfo.raceEndCondition == RaceEndCondition::Finished;
    // Finishing beats not finishing, whatever the times. If both finished, 12.4 s beats 12.9 s.
    if (finished && (!opponentFinished || myFinishInfo.raceTime < opponentFinishInfo.raceTime)) return playerRaceSide;
    if (opponentFinished && (!finished || opponentFinishInfo.raceTime < myFinishInfo.raceTime))
        return playerRaceSide == Lane::Left ? Lane::Right : Lane::Left;
    return std::nullopt;
}

void GameplayController::CalculateWinner() {
    if (!raceUnsettled) return;
    // Cleared before anything is paid, so a second call for the same race returns at the top.
    raceUnsettled = false;
    // An empty winner equals neither lane, so a race without one is not won.
    const bool won = RaceWinnerLane() == playerRaceSide;
    if (won) {
        // The bet was taken at the start: with a bet of 500, a win pays 1000, a gain of 500, and a
        // race that neither finished pays 500, which comes out even.
        GameFinances::AddFinances(2 * raceBet, true);
        SaveManager::SetXP(SaveManager::XP() + onlineRaceXpReward);
    } else if (myFinishInfo.raceEndCondition != RaceEndCondition::Finished &&
               opponentFinishInfo.raceEndCondition != RaceEndCondition::Finished) {
        // Nobody won, so nobody loses: each racer's game gives its own player's bet back.
        GameFinances::AddFinances(raceBet, true);
        if (gameplayState != GameplayState::OnlineRacing_Finish)  // The result screen says so itself.
            Gameplay_UI::Instance->ShowNotification(
                Format(LanguageManager::GetString(GameplayLines::kRaceBetBack), Tools::FormatMoney(raceBet, true)));
    }
    OnRaceWinnerCalculated(won);
}

void GameplayController::OfferRaceRestart() {
    ChangeGameplayState(GameplayState::FreePlay);
    // The opponent's car is kept after the race so that the same pair can go again for the same
    // bet. If it has gone, the player simply ends up in free play.
    if (!opponentCar) return;
    InteractionScreenController::Instance->otherPlayer = opponentCar->carDriverController()->character;
    InteractionScreenController::Instance->SendRaceInvitation(raceBet);
}

void GameplayController::ToggleAutoGas(bool on) { car()->carController()->autoGas = on; }

}  // namespace ct
