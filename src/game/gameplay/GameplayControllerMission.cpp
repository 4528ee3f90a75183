/*
 * Takes a mission from its start line to its result, and on to the next one. StartMission clears
 * the score and waits; the first throttle begins the Mission state, in which DoMissionLogic counts
 * the time and scores the parking. Hard collisions, leaving the bounds and touching a fail trigger
 * end in MissionFailed, while the finish line, or an engine switched off on the parking spot,
 * leads to Finish, which pays, saves and announces the outcome. NextMission then restarts in this
 * scene or loads another map.
 */
#include "game/gameplay/GameplayController.h"

#include "game/foundation/FadeScreenController.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/SceneLoader.h"
#include "game/foundation/Tools.h"
#include "game/gameplay/Dialogs.h"
#include "game/gameplay/GameplayCamera.h"
#include "game/gameplay/GameplayLines.h"
#include "game/gameplay/MapsInfo.h"
#include "game/services/AdsController.h"
#include "game/services/AnalyticsEventsController.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarState.h"
#include "game/world/MissionObjectHolder.h"
#include "game/world/MissionsList.h"
#include "platform/physics/Collider.h"

namespace ct {
namespace {

// Measured in all three axes from the car to the spot. Only within it is the parking scored, and
// only there does switching the engine off end the mission.
constexpr float kParkingZoneMetres = 4;
constexpr float kFailingImpulse = 3000;  // N s.

/// 1 up to `perfect`, falling to 0 at ten times that.
float Accuracy(float error, float perfect) { return InverseLerp(10 * perfect, perfect, error); }

}  // namespace

// The place within the mission's own group, counted from 0. An unknown group or guid gives 0 as
// well, so 0 does not prove that this is the first mission.
int GameplayController::MissionIndex() const {
    const std::vector<MissionInfo>* group = missionsList->GetMissionsArray(missionInfo->missionGroup);
    if (!group) return 0;
    const auto found = std::ranges::find(*group, missionInfo->guid, &MissionInfo::guid);
    return found == group->end() ? 0 : static_cast<int>(found - group->begin());
}

void GameplayController::StartMission() {
    nearParking = false;
    missionTime = parkingPercentage = 0;
    FadeScreenController::Activate(kQuickFade);
    ChangeGameplayState(GameplayState::MissionWaitingForThrottle);
    // With the engine off, the player has to start it and press the gas before the clock runs.
    // Gear 1 already meets the gear condition of WaitForThrottle.
    car()->carState()->ChangeEngineState(EngineState::Off, false);
    car()->carController()->gear = 1;
}

void GameplayController::WaitForThrottle() {
    const CarController& controller = *car()->carController();
    if (controller.gasInput > 0 && controller.gear != 0 && car()->carState()->engineState == EngineState::On)
        ChangeGameplayState(GameplayState::Mission);
}

void GameplayController::DoMissionLogic() {
    missionTime += Time::Delta();
    // In the other groups only the clock runs here; their end comes through OnHitFinish.
    if (missionInfo->missionGroup != MissionGroup::Parking) return;
    const SceneObject& spot = *missionObjectHolder->parkingSpot;
    const Vec3 offset = car()->Position() - spot.Position();
    nearParking = Length(offset) < kParkingZoneMetres;
    if (!nearParking) return;
    // The car's forward is laid flat onto the plane of the spot, so a car that pitches on its
    // springs is not marked down for it.
    const float angle = Angle(ProjectOnPlane(car()->Object().Forward(), spot.Up()), spot.Forward());
    // The two scores are multiplied, so a bad angle cannot be made up for by a good position. With
    // the defaults, 22 degrees off scores (40 - 22) / 36 = 0.5, and 1.65 m off scores (3 - 1.65) /
    // 2.7 = 0.5, which makes 0.25 together. Height is left out of the offset.
    parkingPercentage =
        Accuracy(angle, perfectParkingAngle) * Accuracy(Length(Vec2{offset.x, offset.z}), perfectParkingOffset);
    if (car()->carState()->engineState == EngineState::Off) Finish();
}

void GameplayController::OnCarCollided(float impulse) {
    // With the default penalty, an impulse of 2000 N s takes 0.06 off, say from 1 to 0.94.
    if (gameplayState == GameplayState::TaxiDriving)
        taxiComfortLevel = Clamp01(taxiComfortLevel - taxiComfortPenaltyPerCollision * impulse / 1000);
    if (gameplayState == GameplayState::Mission && impulse > kFailingImpulse && !missionObjectHolder->ignoreCollisions)
        ChangeGameplayState(GameplayState::MissionFailed);
}

void GameplayController::OnCarLeftTrigger(Ref<Collider> trigger) {
    // Looks up through the parents, so the bounds may be built of several child colliders under
    // one MissionBoundsCollider. The fail trigger below has to carry its component on the very
    // object that was touched.
    if (gameplayState == GameplayState::Mission && trigger && trigger->Object().GetInParents<MissionBoundsCollider>())
        ChangeGameplayState(GameplayState::MissionFailed);
}

void GameplayController::OnCarEnteredTrigger(Ref<Collider> trigger) {
    if (gameplayState == GameplayState::Mission && trigger && trigger->Get<MissionFailCollider>())
        ChangeGameplayState(GameplayState::MissionFailed);
}

void GameplayController::OnHitFinish() {
    // A finish line crossed while waiting for the throttle, or after the mission has failed, does
    // not count.
    if (gameplayState == GameplayState::Mission) Finish();
}

void GameplayController::Finish() {
    // Leaving the Mission state first means that a collision or a trigger that comes afterwards
    // can neither fail the mission nor finish it again.
    ChangeGameplayState(GameplayState::MissionResult);
    FadeScreenController::Activate(kSlowFade);
    GameplayCamera::Instance->SetStaticCamera(missionObjectHolder->resultCamPos);

    const MissionInfo& mission = *missionInfo;
    // A share from 0 to 1 for parking, but seconds for the other groups, so scores of different
    // groups cannot be compared.
    const float score = mission.missionGroup == MissionGroup::Parking ? parkingPercentage : missionTime;
    const MissionResult result = mission.CalculateResult(score);
    // Both rewards depend on the best result so far, so they come before it is updated.
    const int xp = mission.GetXpReward(result);
    lastMissionReward = mission.GetMoneyReward(result);
    PayReward(lastMissionReward, xp);
    // Keeps the better of the two, so a poor retry does not take away an earlier result. This
    // relies on the enumerators of MissionResult rising from worse to better.
    mission.SetResult(std::max(mission.Result(), result));
    const bool newHighestScore = mission.UpdateHighestScore(score);

    if (result == MissionResult::None) {
        AnalyticsEventsController::MissionFail(mission.missionGroup, MissionIndex());
    } else {
        AnalyticsEventsController::MissionSuccess(mission.missionGroup, MissionIndex());
        SaveManager::SetLastFinishedMission(mission.missionGroup, MissionIndex());
    }
    // The values follow the field order of MissionOutcome. mission.Result() is read after the
    // update, so the best result already includes this run.
    OnFinishedMission(
        {lastMissionReward, xp, missionTime, parkingPercentage, result, mission.Result(), newHighestScore});

    // Reading and clearing the flag in one step shows the tutorial's closing message once.
    if (!std::exchange(GameData::isTutorial, false)) return;
    Dialogs::Tell(GameplayLines::kSuccess, GameplayLines::kTutorialFinished);
    AnalyticsEventsController::TutorialCompleted();
}

void GameplayController::DoubleMissionReward() {
    AdsController::ShowRewarded({this, &GameplayController::DoubleMissionRewardAdWatched}, "DoubleMission");
}

// Finish has already paid the reward once, so paying the same sum again doubles it.
void GameplayController::DoubleMissionRewardAdWatched() { PayAgain(lastMissionReward, OnDoubledMissionReward); }

void GameplayController::SkipMissionForAds() {
    AdsController::ShowRewarded({this, &GameplayController::OnSkipMissionAdWatched}, "SkipMission");
}

void GameplayController::OnSkipMissionAdWatched() {
    // A skipped mission is saved as the last one finished, but gets no result, score or reward.
    SaveManager::SetLastFinishedMission(missionInfo->missionGroup, MissionIndex());
    NextMission();
}

void GameplayController::NextMission() {
    const MissionInfo* next = missionsList->GetNextMission(missionInfo->guid);
    if (!next) return ReturnToMenu();
    if (!AdsController::IsInterstitialDue()) return GoToMission(*next);
    // The next mission is chosen before the ad, and the callback holds a pointer into
    // missionsList, which therefore has to stay as it is until the ad closes.
    AdsController::ShowInterstitial({this, [this, next] { GoToMission(*next); }});
}

void GameplayController::GoToMission(const MissionInfo& next) {
    // The static config outlives this scene and is there for the next one, while the member
    // belongs to this controller and serves a restart in place.
    for (GameConfig* config : {&GameData::gameConfig, &gameConfig}) {
        config->gameMode = GameMode::Mission;
        config->missionGroup = next.missionGroup;
        config->missionGuid = next.guid;
    }
    // missionInfo is still the mission just played, so its scene is the one that is loaded now.
    if (next.sceneName == missionInfo->sceneName) return StartMissionLogic();
    const MapInfo* map = mapsInfo->GetMapInfoBySceneName(next.sceneName);
    if (!map) {
        Log::Error("There is no map \"{}\"", next.sceneName);
        return ReturnToMenu();
    }
    SceneLoader::LoadScene(*map, false, Tools::FormatMissionGroup(next.missionGroup), false);
}

}  // namespace ct
