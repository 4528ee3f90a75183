/*
 * Runs the rounds of a rush-hour room: waiting, countdown, gameplay with a target to reach, then
 * results. OnFrame calls FollowSchedule, by which each client moves through the states on the
 * network clock, while the one for which ResponsibleForLogic holds also sets the times, publishes
 * the states and picks the targets. Published states come back as ChangeState calls with
 * calledFromLocal false. EnteredTarget reports a target, SomePlayerPickedTarget scores it, and
 * CalculateRoundResults ranks the players by their points.
 */
#include "game/multiplayer/RushHourController.h"

#include "game/foundation/GameFinances.h"
#include "game/foundation/MessageController.h"
#include "game/foundation/Tools.h"
#include "game/gameplay/GameplayCamera.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/PlayerSpawner.h"
#include "game/multiplayer/CarNetworkView.h"
#include "game/multiplayer/MultiplayerLines.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarDamage.h"
#include "platform/core/Build.h"
#include "platform/physics/Physics.h"

namespace ct {
namespace {

constexpr double kCountdownSeconds = 10, kResultsSeconds = 3;
constexpr float kNewHostPatienceSeconds = 3;
constexpr float kOnSlotMetres = 2;
constexpr float kDamageWorthRepairing = 0.05f;
constexpr int kTargetGuidLength = 5;

// Needs a local car. One part above the threshold resets them all: 0.06 on the engine alone is
// enough, while 0.04 on each of the three is left.
void RepairLocalCar() {
    CarDamage& damage = *PlayerSpawner::Car()->carDamage();
    if (std::max({damage.data.frontDamage, damage.data.rearDamage, damage.data.engineDamage}) > kDamageWorthRepairing)
        damage.ResetAllDamage();
}

}  // namespace

void RushHourTarget::Setup(Vec3 position, std::string guid) {
    // Position and guid are set before the object is switched on, so it never shows at its old
    // place or under its old guid.
    Object().SetPosition(position);
    posGuid = std::move(guid);
    Object().SetActive(true);
}

void RushHourTarget::OnFrame() {
    // Faces against the camera's view direction, flattened onto the ground plane, so the target
    // stays upright when the camera tilts.
    Object().SetRotation(LookRotation(-ProjectOnPlane(GameplayCamera::Instance->Object().Forward(), kUp)));
}

void RushHourController::Fields(FieldList& fields) {
    CT_FIELDS(fields, spawnPoints, targetPossiblePositions, target, roundDuration, finishResultsDelay,
              finishNewRoundDelay, moneyRewards, startAudioSource, endAudioSource, positionsToCreate, allowStartRound);
    CT_OPTIONAL_FIELDS(fields, spawnMinPosTransform, spawnMaxPosTransform);
    CT_STATE_FIELDS(fields, currentState, timeTillStart, timeTillRoundEnd, localPlayerPoints, roundResultsCalculated,
                    calculatedPlayerPlace, calculatedPlayerReward);
    fields.Button("CreatePositions", [this] { CreatePositions(); });
    fields.Button("RemoveEmpty", [this] { RemoveEmpty(); });
}

void RushHourController::OnStart() {
    // Being disabled also matters to callers outside: HandleProperties and SomePlayerPickedTarget
    // test Enabled() before they act.
    if (GameData::gameConfig.onlineGameMode != OnlineGameMode::RushHour) return SetEnabled(false);
    target->Object().SetActive(false);
    if (ResponsibleForLogic()) ChangeState(RushHourState::WaitingForPlayers, true);
    PlayerSpawner::Instance->OnPlayerSpawned.Subscribe(this, &RushHourController::OnLocalPlayerSpawned);
    Rooms::OnHostChanged.Subscribe(this, &RushHourController::OnNetworkHostChanged);
    MultiplayerManager::SetPlayersRushHourPoints(Rooms::LocalPlayer(), 0);
}

bool RushHourController::HasEnoughPlayers() {
    return MultiplayerManager::allRoomPlayers.size() >= playersRequiredToStartGame;
}
bool RushHourController::IsOnStartPosition() const {
    return wasPutOnPosition && Distance(PlayerSpawner::Car()->Position(), assignedPosition) < kOnSlotMetres;
}

void RushHourController::OnLocalPlayerSpawned() {
    PutCarOnStartPosition();
    RepairLocalCar();
}

void RushHourController::PutCarOnStartPosition() {
    if (spawnPoints.empty()) return;
    const auto& players = MultiplayerManager::allRoomPlayers;
    // The slot follows from the player's index in the room, wrapped round: with 8 points, index 9
    // gets slot 1. If the local player is not listed, find returns the end, and the modulo still
    // gives a valid slot.
    const SceneObject& slot =
        *spawnPoints[static_cast<size_t>(std::ranges::find(players, Rooms::LocalPlayer()) - players.begin()) %
                     spawnPoints.size()];
    wasPutOnPosition = true;
    assignedPosition = slot.Position();
    Tools::PutCarOnGround(PlayerSpawner::Car(), slot.Position(), slot.Rotation(), false);
}

void RushHourController::ChangeState(RushHourState newState, bool calledFromLocal) {
    // When a client has already changed state by its own clock, the published copy that arrives
    // later ends here. WaitingForPlayers passes even if repeated, so the call in OnStart takes
    // effect whatever the state was; a received one is not published, so it cannot go round in
    // circles.
    if (newState == currentState && newState != RushHourState::WaitingForPlayers) return;
    currentState = newState;
    if (newState == RushHourState::Gameplay) roundResultsCalculated = false;
    if (newState == RushHourState::Finished) target->Object().SetActive(false);
    if (newState == RushHourState::WaitingForPlayers || newState == RushHourState::Countdown) {
        if (PlayerSpawner::Car() && !IsOnStartPosition()) PutCarOnStartPosition();
        if (PlayerSpawner::Car()) RepairLocalCar();
        MultiplayerManager::SetPlayersRushHourPoints(Rooms::LocalPlayer(), 0);
    }
    if (ResponsibleForLogic()) {
        // A received countdown brings its times along, so only the client that starts one computes
        // them. At network time 100, with a roundDuration of 120 and a finishNewRoundDelay of 15,
        // the round starts at 110 and ends at 230, and the next is due at 245.
        if (newState == RushHourState::Countdown && calledFromLocal) {
            roundStartTime = Rooms::NetworkTime() + kCountdownSeconds;
            roundEndTime = roundStartTime + roundDuration;
            nextRoundStartTime = roundEndTime + finishNewRoundDelay;
        }
        if (newState == RushHourState::Gameplay) InitiateSpawningTarget();
        // FollowSchedule passes true on every client; it is the ResponsibleForLogic block around
        // this that limits the writing.
        if (calledFromLocal)
            MultiplayerManager::UpdateRushHourState(newState, roundStartTime, roundEndTime, nextRoundStartTime);
    }
    OnStateChanged();
}

void RushHourController::OnFrame() {
    if (!MultiplayerManager::InRoom()) return;  // On the way back to the menu there is no clock to follow.
    // A player's tagObject is their car, so the countdown waits until the others' cars exist here.
    // For an empty list all_of is true, which lets allowStartRound begin a round with one player.
    if (ResponsibleForLogic() && currentState == RushHourState::WaitingForPlayers &&
        (HasEnoughPlayers() || allowStartRound) &&
        std::ranges::all_of(MultiplayerManager::otherRoomPlayers,
                            [](const Ref<NetPlayer>& player) { return static_cast<bool>(player->tagObject); })) {
        ChangeState(RushHourState::Countdown, true);
    }
    WatchForMissingTarget();
    const Ref<CarComponents> localCar = PlayerSpawner::Car();
    // Set on each frame, so a car that spawns in the middle of a round gets the right value too.
    if (localCar) localCar->carController()->allowOnlyRevving = currentState != RushHourState::Gameplay;
    FollowSchedule();
    // Once the car has left its slot, driving back within two metres does not count as being
    // placed, and the next countdown puts it there again with the slot's rotation.
    if (localCar && Distance(localCar->Position(), assignedPosition) > kOnSlotMetres) wasPutOnPosition = false;
}

void RushHourController::WatchForMissingTarget() {
    // Covers a host who left after a target was taken and before the next was published. The new
    // host allows three seconds of gameplay for a target already on its way, then picks one.
    if (!becameMasterRecently || currentState != RushHourState::Gameplay) return;
    if (target->Object().ActiveSelf()) {
        becameMasterRecently = false;
    } else {
        masterClientChangeNoTargetTimer += Time::Delta();
        if (masterClientChangeNoTargetTimer > kNewHostPatienceSeconds) {
            becameMasterRecently = false;
            InitiateSpawningTarget();
        }
    }
}

void RushHourController::FollowSchedule() {
    const double now = Rooms::NetworkTime();
    // These are separate tests and not a chain, so one call can pass through several states when
    // the clock is already beyond more than one of the times.
    if (currentState == RushHourState::Countdown) {
        timeTillStart = roundStartTime - now;
        if (timeTillStart > 2 && timeTillStart < 3 && !startAudioSource->IsPlaying()) startAudioSource->Play();
        if (timeTillStart <= 0) ChangeState(RushHourState::Gameplay, true);
    }
    if (currentState == RushHourState::Gameplay) {
        // The max stops the value at exactly 0, which the comparison below depends on.
        timeTillRoundEnd = std::max(roundEndTime - now, 0.0);
        timeSinceFinish = 0;
        if (timeTillRoundEnd == 0) {
            endAudioSource->Play();
            ChangeState(RushHourState::Finished, true);
        }
    }
    if (currentState == RushHourState::Finished) {
        timeSinceFinish = now - roundEndTime;
        if (ResponsibleForLogic() && now > nextRoundStartTime)
            ChangeState(HasEnoughPlayers() ? RushHourState::Countdown : RushHourState::WaitingForPlayers, true);
        // For a round that ended at 230 the results are taken after 233, which gives the last
        // points time to arrive. A player who has no car at that moment gets them once there is
        // one.
        if (timeSinceFinish > kResultsSeconds && !roundResultsCalculated && PlayerSpawner::Car())
            CalculateRoundResults();
    }
}

void RushHourController::InitiateSpawningTarget() {
    // Publishes the target without placing it; HandleProperties does that when the change arrives.
    // The same position may come up twice in a row, and the new guid tells the two apart. The list
    // must hold no empty references, as the pick is dereferenced; RemoveEmpty clears them out.
    if (targetPossiblePositions.empty()) return;
    const Vec3 position = Random::Shared().Pick(targetPossiblePositions)->Position();
    MultiplayerManager::UpdateRushHourTargetPos(position, Tools::GenerateRandomString(kTargetGuidLength));
}

void RushHourController::EnteredTarget() {
    // Only reports the target; the points are given in SomePlayerPickedTarget. Hiding it at once
    // keeps it from being entered again meanwhile.
    PlayerSpawner::Car()->carNetworkView()->SendEnteredRushHourTargetEvent(target->posGuid);
    target->Object().SetActive(false);
}

void RushHourController::SomePlayerPickedTarget(Ref<NetPlayer> player, const std::string& guid) {
    if (!Enabled() || !ResponsibleForLogic()) return;
    // The guid ties the points to the present target: if two players report the same one, the
    // second gets nothing once the target carries a new guid.
    if (guid == target->posGuid) MultiplayerManager::AddPointsToPlayer(player, kPointsPerTarget);
    InitiateSpawningTarget();
}

void RushHourController::OnNetworkHostChanged(Ref<NetPlayer> newHost) {
    if (!newHost->isLocal) return;
    // Starts the watch in WatchForMissingTarget, with its full patience even if this client has
    // been host before.
    becameMasterRecently = true;
    masterClientChangeNoTargetTimer = 0;
}

void RushHourController::CalculateRoundResults() {
    roundResultsCalculated = true;
    calculatedPlayerResults.clear();
    for (const Ref<NetPlayer>& player : MultiplayerManager::allRoomPlayers) {
        const Ref<CarComponents> car = player->isLocal ? PlayerSpawner::Car() : MultiplayerManager::CarOf(player);
        // Someone whose car does not exist here is left out, because the ranking needs the car's
        // damage.
        if (car)
            calculatedPlayerResults.push_back(
                {player, car, MultiplayerManager::RushHourPointsOf(player), car->carDamage()->GetTotalDamageRatio()});
    }
    // More points come first, then less damage: 5 points beat 3, and of two players with 3, damage
    // of 0.1 beats 0.5. Full ties keep the room's order. Widening to 64 bits lets even the lowest
    // int be negated.
    std::ranges::stable_sort(calculatedPlayerResults, {}, [](const PlayerResultHolder& it) {
        return std::pair(-int64_t{it.points}, it.totalDamage);
    });
    // Counts from 0, so the winner has place 0, and RewardFor is given that number.
    calculatedPlayerPlace =
        static_cast<int>(std::ranges::find(calculatedPlayerResults, Rooms::LocalPlayer(), &PlayerResultHolder::player) -
                         calculatedPlayerResults.begin());
    calculatedPlayerReward = RewardFor(calculatedPlayerPlace, localPlayerPoints);
    GameFinances::AddFinances(calculatedPlayerReward, true);
    OnRoundResultsCalculated();
}

void RushHourController::LeaveToMenu() {
    MessageController::Ask(FoundationLines::kAreYouSure, MultiplayerLines::kLeaveRushHour,
                           {&*GameplayController::Instance, &GameplayController::ReturnToMenu});
}

void RushHourController::CreatePositions() {
    constexpr float kCastHeightMetres = 100, kCastMetres = 10'000;
    if (!spawnMinPosTransform || !spawnMaxPosTransform) return;
    // The exchange empties the list before the old objects are destroyed, so it is never left
    // pointing at them.
    for (const Ref<SceneObject>& position : std::exchange(targetPossiblePositions, {})) DestroyNow(position);
    const Vec3 low = spawnMinPosTransform->Position(), high = spawnMaxPosTransform->Position();
    for (int i = 0; i < positionsToCreate; ++i) {
        // Each cast starts 100 metres above the lower marker: with low.y at 5 it begins at 105 and
        // reaches down to -9895. Ground higher than the start is not found, and a cast that hits
        // nothing adds no position, so fewer than positionsToCreate may result.
        const Vec3 above{Random::Shared().Range(low.x, high.x), low.y + kCastHeightMetres,
                         Random::Shared().Range(low.z, high.z)};
        const std::optional<CastHit> ground = Physics::Raycast(above, kDown, kCastMetres);
        if (ground)
            targetPossiblePositions.emplace_back(
                Object().AddChild("PossibleTargetPosition", Object().InverseTransformPoint(ground->point)));
    }
}

void RushHourController::RemoveEmpty() { std::erase(targetPossiblePositions, Ref<SceneObject>()); }

}  // namespace ct
