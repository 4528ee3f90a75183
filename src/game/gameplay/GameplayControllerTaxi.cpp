/*
 * Runs taxi jobs from the waiting passenger to the payment. SpawnTaxiMissions fills the map with
 * jobs up to a limit, and StartTaxiMission takes one, removes the rest and derives the top reward
 * and goal time from the distance. DoTaxiLogic advances the clock by one frame and ends the ride
 * when the car stops at the destination. Finishing and quitting both end in ClearTaxiJob, which
 * clears the old ride and puts out new jobs.
 */
#include "game/gameplay/GameplayController.h"

#include "game/foundation/GameFinances.h"
#include "game/foundation/LanguageManager.h"
#include "game/gameplay/GameplayLines.h"
#include "game/gameplay/Gameplay_UI.h"
#include "game/services/AdsController.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarState.h"
#include "game/world/TaxiDestination.h"
#include "game/world/TaxiMission.h"
#include "game/world/TaxiPosition.h"
#include "platform/core/Random.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

constexpr float kLeastDistance = 10;  // m, from the car to a new passenger and from there to the destination.
constexpr float kStoppedKmh = 3;
// Share of the reward that is left once the goal time has passed.
constexpr float kLateShare = 0.5f;
constexpr Color kWaitingColor{1, 0.64509803f, 0.010980393f};
constexpr Color kDestinationColor{1, 0.46078432f, 0.007843138f};

// keepOnBorders affects only the mini map, and the legend only the big map.
void AddMarkers(const Sprite& sprite, Color color, SceneObject& object, bool keepOnBorders, std::string_view legend) {
    Gameplay_UI::Instance->AddMiniMapMarker(sprite, color, object, true, keepOnBorders, false);
    Gameplay_UI::Instance->AddBigMapMarker(sprite, color, object, true, true, legend, false);
}

}  // namespace

// Picks at random among destinations more than 10 m away; one at exactly 10 m is dropped. The
// result is null if none remain.
Ref<TaxiDestination> GameplayController::FindTaxiDest(Vec3 taxiPos) const {
    std::vector<Ref<TaxiDestination>> farEnough = taxiDestinations;
    std::erase_if(farEnough, [&](const auto& destination) {
        return Distance(destination->Position(), taxiPos) <= kLeastDistance;
    });
    return farEnough.empty() ? nullptr : Random::Shared().Pick(farEnough);
}

void GameplayController::SpawnTaxiMissions() {
    if (!taxiMissionsParent) taxiMissionsParent = SceneObject::Create("TaxiMissions");
    // A copy, so that striking out candidates leaves the map's own list whole.
    std::vector<Ref<TaxiPosition>> candidates = taxiPositions;
    std::erase_if(candidates, [this](const Ref<TaxiPosition>& position) {
        return position->occupied || Distance(position->Position(), car()->Position()) <= kLeastDistance;
    });
    // Tops the list up to the limit: with one job present and three allowed, two are added. Each
    // pass removes a candidate, so the loop ends even if no destination suits any position.
    while (std::ssize(taxiMissionsList) < taxiMissionsAvailable && !candidates.empty()) {
        const Ref<TaxiPosition> position = Random::Shared().Pick(candidates);
        std::erase(candidates, position);
        const Ref<TaxiDestination> destination = FindTaxiDest(position->Position());
        if (!destination) continue;

        SceneObject& object = taxiMissionsParent->AddChild("TaxiMission", position->Position(), position->Rotation());
        TaxiMission& job = object.Add<TaxiMission>();
        job.Initialize(position, destination);
        taxiMissionsList.emplace_back(job);
        // While this is set, later calls pass the position over, so two passengers cannot share
        // it.
        position->occupied = true;
        position->myMission = job;
        AddMarkers(taxiMissionMapSprite, kWaitingColor, object, false,
                   LanguageManager::GetString(GameplayLines::kTaxiJobLegend));
    }
}

void GameplayController::StartTaxiMission() {
    const Ref<TaxiMission> job = car()->carState()->taxiMissionToStart;
    if (!job || gameplayState != GameplayState::FreePlay) return;
    currentTaxiMission = job;
    ChangeGameplayState(GameplayState::TaxiDriving);
    // Clears any earlier marker before the reference to it is overwritten below.
    DestroyTaxiDestinationPoint();
    // The exchange empties the member list and the loop works on the old contents. The accepted
    // job is spared, because its position and destination are still needed; ClearTaxiJob destroys
    // it later.
    for (const Ref<TaxiMission>& waiting : std::exchange(taxiMissionsList, {})) {
        if (waiting && waiting != job) Destroy(&waiting->Object());
    }
    Gameplay_UI::Instance->DeleteMarkForMap(job->Object());

    const Vec3 dropOff = TaxiMission::OnGround(job->myDestination->Position());
    currentTaxiDestinationMarker = Resources::Spawn("TaxiDestinationMarker", dropOff);
    AddMarkers(taxiDestinationMapSprite, kDestinationColor, *currentTaxiDestinationMarker, true,
               LanguageManager::GetString(GameplayLines::kTaxiDestinationLegend));

    const float distance = Distance(job->Position(), dropOff);
    // Both values follow the straight-line distance, not the road. At 400 m, with 2 per metre and
    // a multiplier of 1.5, the top reward is 400 * 2 * 1.5 = 1200; the goal time is formed the
    // same way from its own rate.
    currentTaxiMissionMaxReward = distance * taxiRewardPerMeter * taxiTimeMultiplier;
    currentTaxiMissionGoalTime = distance * taxiGoalTimePerMeter * taxiTimeMultiplier;
    taxiMissionTimer = 0;
    failedTaxiGoalTime = false;
    taxiComfortLevel = 1;
    // Raised last, so that subscribers find the reward, goal time and timer of the new ride in
    // place.
    OnTaxiMissionStarted();
}

void GameplayController::DoTaxiLogic() {
    // Arrival is tested before the clock moves, so the frame in which the car stops cannot make
    // the ride late.
    if (car()->carState()->inTaxiDestination && car()->carController()->speedKmh < kStoppedKmh)
        return FinishTaxiMission();
    taxiMissionTimer += Time::Delta();
    if (taxiMissionTimer > currentTaxiMissionGoalTime) failedTaxiGoalTime = true;
}

// With a top reward of 1000, comfort of 0.75 and a late arrival, the result is 1000 * 0.75 * 0.5 =
// 375. Fractions are dropped.
ProtectedInt GameplayController::CurrentTaxiMissionReward() const {
    return static_cast<int>(currentTaxiMissionMaxReward * taxiComfortLevel * (failedTaxiGoalTime ? kLateShare : 1));
}

void GameplayController::FinishTaxiMission() {
    ChangeGameplayState(GameplayState::TaxiResult);
    GameFinances::AddFinances(CurrentTaxiMissionReward(), true);
    ClearTaxiJob();
}

void GameplayController::QuitTaxiMission() {
    ChangeGameplayState(GameplayState::FreePlay);
    Gameplay_UI::Instance->ShowNotification(LanguageManager::GetString(GameplayLines::kTaxiJobQuit));
    ClearTaxiJob();
}

// The old job goes before new ones are placed. The reward, comfort and lateness values are left
// alone, because DoubleTaxiRewardWatched works the amount out again from them.
void GameplayController::ClearTaxiJob() {
    DestroyTaxiDestinationPoint();
    if (currentTaxiMission) Destroy(&currentTaxiMission->Object());
    SpawnTaxiMissions();
}

void GameplayController::DestroyTaxiDestinationPoint() { Destroy(currentTaxiDestinationMarker); }

void GameplayController::DoubleTaxiReward() {
    AdsController::ShowRewarded({this, &GameplayController::DoubleTaxiRewardWatched}, "DoubleTaxi");
}

void GameplayController::DoubleTaxiRewardWatched() { PayAgain(CurrentTaxiMissionReward(), OnDoubledTaxiReward); }

}  // namespace ct
