#pragma once

#include "game/multiplayer/MultiplayerManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Build.h"

namespace ct {

struct PlayerResultHolder {
    Ref<NetPlayer> player;
    Ref<CarComponents> car;
    int points = 0;
    float totalDamage = 0;
};

/// The marker that everybody hunts.
class RushHourTarget : public Component {
public:
    Ref<SceneObject> spriteTransform;
    std::string posGuid;  ///< Which target it stands for.

    void Setup(Vec3 position, std::string guid);

    void Fields(FieldList& fields) override { CT_FIELDS(fields, spriteTransform, posGuid); }
    void OnFrame() override;
};

/// Runs the rounds of a rush-hour room. The host decides when one starts and where the targets stand; every client
/// follows the schedule by the network's clock. In any other game it switches itself off.
class RushHourController : public Component {
public:
    static constexpr int kPointsPerTarget = 5;
    static constexpr size_t playersRequiredToStartGame = kDevelopmentBuild ? 2 : 3;
    static inline Ref<RushHourController> Instance;

    std::vector<Ref<SceneObject>> spawnPoints;
    std::vector<Ref<SceneObject>> targetPossiblePositions;
    Ref<RushHourTarget> target;
    float roundDuration = 120;  ///< Seconds, as are all the times.
    float finishResultsDelay = 3;
    float finishNewRoundDelay = 20;
    std::vector<int> moneyRewards;  ///< By place.
    Ref<AudioSource> startAudioSource, endAudioSource;
    bool allowStartRound = false;  ///< Also with too few players.

    RushHourState currentState = RushHourState::WaitingForPlayers;
    double roundStartTime = 0, roundEndTime = 0, nextRoundStartTime = 0;
    double timeTillStart = 0, timeTillRoundEnd = 0, timeSinceFinish = 0;
    int localPlayerPoints = 0;
    int calculatedPlayerPlace = 0;  ///< From 0.
    int calculatedPlayerReward = 0;
    std::vector<PlayerResultHolder> calculatedPlayerResults;
    DelegateNoArgument OnStateChanged, OnRoundResultsCalculated;

    void ChangeState(RushHourState newState, bool calledFromLocal);
    void SpawnTarget(Vec3 position, std::string guid) { target->Setup(position, std::move(guid)); }
    void EnteredTarget();
    void SomePlayerPickedTarget(Ref<NetPlayer> player, const std::string& guid);
    void LeaveToMenu();
    /// Nothing without points, or beyond the table.
    int RewardFor(size_t place, int points) const {
        return points != 0 && place < moneyRewards.size() ? moneyRewards[place] : 0;
    }

    // For authoring: scatters target positions between two corners.
    Ref<SceneObject> spawnMinPosTransform, spawnMaxPosTransform;
    int positionsToCreate = 20;
    void CreatePositions();
    void RemoveEmpty();

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnFrame() override;

private:
    static bool ResponsibleForLogic() { return MultiplayerManager::IsHost(); }
    static bool HasEnoughPlayers();
    bool IsOnStartPosition() const;
    void OnLocalPlayerSpawned();
    void PutCarOnStartPosition();
    void InitiateSpawningTarget();
    void OnNetworkHostChanged(Ref<NetPlayer> newHost);
    void WatchForMissingTarget();
    void FollowSchedule();
    void CalculateRoundResults();

    bool roundResultsCalculated = false;
    bool becameMasterRecently = false;
    float masterClientChangeNoTargetTimer = 0;
    bool wasPutOnPosition = false;
    Vec3 assignedPosition;
};

}  // namespace ct
