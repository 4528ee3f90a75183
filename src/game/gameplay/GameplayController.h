#pragma once

#include "game/foundation/GameData.h"
#include "game/gameplay/FinishInfo.h"
#include "game/gameplay/GameplayTypes.h"
#include "game/gameplay/RaceReferee.h"
#include "game/world/MissionTypes.h"
#include "platform/storage/ProtectedValue.h"
#include "platform/ui/Graphic.h"

namespace ct {

class AudioSource;
class Business;
class CarComponents;
class CharacterComponents;
class CustomReflectionZone;
class FuelStation;
class HouseComponents;
class InteractiveBuilding;
class MissionObjectHolder;
class MuscleTrainer;
class ResquePoint;
class Secret;
class SpeedTrap;
class TaxiDestination;
class TaxiMission;
class TaxiPosition;
struct CarResources;
struct InventoryProp;
struct InventorySettings;
struct MapsInfo;
struct MissionInfo;
struct MissionsList;
enum class InventoryMode;

/// What a finished mission came to.
struct MissionOutcome {
    ProtectedInt reward;
    int xp = 0;
    float time = 0;        ///< s.
    float percentage = 0;  ///< Of the parking, 0..1.
    MissionResult result = MissionResult::None;
    MissionResult bestResult = MissionResult::None;
    bool newHighestScore = false;
};

/// The one controller of a map scene. It holds three state machines (what is being played, how the player gets about,
/// and whether indoors), the registries of the world's points, and every action that the HUD offers. Each concern has
/// a source file of its own: start, actions, services, mission, taxi and race.
class GameplayController : public Component {
public:
    static constexpr int onlineRaceXpReward = 30;
    static inline Ref<GameplayController> Instance;

    GameplayController();

    const CarResources* carResources;
    const MissionsList* missionsList;
    const MapsInfo* mapsInfo;
    const InventorySettings* inventorySettings;  ///< The item catalogue, where the engine-fix kit is looked up.

    GameConfig gameConfig;
    PlayerState playerState = PlayerState::Driving;
    GameplayState gameplayState = GameplayState::None;
    PlayerLocationState playerLocationState = PlayerLocationState::Outdoor;
    GameplayState prevGameplayState = GameplayState::None;

    // The place.
    Color inHouseAmbientColor = Color::Hex(0xd9d2c7);
    float viewDistMult = 1;
    Ref<AudioSource> eatSource, drinkSource;
    Ref<Business> lastPurchasedBusiness;
    Ref<CharacterComponents> playerToInteractWith;
    Ref<InteractiveBuilding> buildingPlayerIsIn;
    Ref<MuscleTrainer> muscleTrainerImIn;

    // The mission.
    float perfectParkingAngle = 4;      ///< Degrees within which the angle scores in full.
    float perfectParkingOffset = 0.3f;  ///< m.
    float missionTime = 0;              ///< s.
    float parkingPercentage = 0;        ///< 0..1.
    bool nearParking = false;
    ProtectedInt lastMissionReward;
    const MissionInfo* missionInfo = nullptr;
    Ref<MissionObjectHolder> missionObjectHolder;

    // Taxi jobs.
    int taxiMissionsAvailable = 3;
    ProtectedFloat taxiRewardPerMeter = 2.f;
    float taxiGoalTimePerMeter = 0.16f;            ///< s per metre of the straight line.
    float taxiComfortPenaltyPerCollision = 0.03f;  ///< Per 1000 N s.
    Sprite taxiDestinationMapSprite = "icon:flag-checkered";
    Sprite taxiMissionMapSprite = "icon:taxi";
    float taxiTimeMultiplier = 1;
    float taxiComfortLevel = 0;  ///< 0..1.
    ProtectedFloat currentTaxiMissionMaxReward;
    float currentTaxiMissionGoalTime = 0;  ///< s.
    float taxiMissionTimer = 0;            ///< s.
    bool failedTaxiGoalTime = false;
    Ref<SceneObject> taxiMissionsParent;
    std::vector<Ref<TaxiMission>> taxiMissionsList;  ///< The jobs that wait.
    Ref<TaxiMission> currentTaxiMission;
    Ref<SceneObject> currentTaxiDestinationMarker;

    // The online race.
    float raceStartTime = 0;          ///< Network time, s.
    float onlineRaceTimer = 0;        ///< s.
    float opponentFinishedTimer = 0;  ///< s since the opponent's result came.
    ProtectedInt raceBet;
    FinishInfo myFinishInfo, opponentFinishInfo;
    bool receivedOpponentFinishInfo = false;
    Lane playerRaceSide = Lane::Left;
    Ref<CarComponents> opponentCar;

    // The world's points, which register when they start.
    std::vector<Ref<MissionObjectHolder>> missionObjectHolders;
    std::vector<Ref<TaxiDestination>> taxiDestinations;
    std::vector<Ref<TaxiPosition>> taxiPositions;
    std::vector<Ref<FuelStation>> fuelStations;
    std::vector<Ref<MuscleTrainer>> muscleTrainers;
    std::vector<Ref<InteractiveBuilding>> interactiveBuildings;
    std::vector<Ref<ResquePoint>> resquePoints;

    Event<GameplayState> OnGameplayStateChanged;
    Event<PlayerState> OnPlayerStateChanged;
    Event<PlayerLocationState> OnPlayerLocationStateChanged;
    Event<MissionOutcome> OnFinishedMission;
    Event<> OnMissionStarted;
    Event<> OnTaxiMissionStarted;
    Event<> OnGotOpponentFinishInfo;
    Event<> OnRaceOpponentLeft;
    Event<bool> OnRaceWinnerCalculated;  ///< True when the local player won; raised once a race.
    /// Each with twice the reward.
    Event<int> OnDoubledMissionReward, OnDoubledTaxiReward, OnDoubledSpeedTrapReward, OnDoubledMoneyCaseReward,
        OnDoubledSecretReward;

    /// The local player's; each is empty until spawned.
    Ref<CarComponents> car() const;
    Ref<CharacterComponents> character() const;
    Ref<HouseComponents> house() const;

    // States.
    void ChangeGameplayState(GameplayState newState);
    void ChangePlayerState(PlayerState newState);
    void ChangePlayerLocationState(PlayerLocationState newState);
    /// Closes the map, the chat, the inventory or a reward: back to what was being played before any of them.
    void CloseOverlay();

    void RegisterMissionObjectHolder(Ref<MissionObjectHolder> holder) { missionObjectHolders.push_back(holder); }
    void RegisterTaxiPosition(Ref<TaxiPosition> position) { taxiPositions.push_back(position); }
    void RegisterTaxiDestination(Ref<TaxiDestination> destination) { taxiDestinations.push_back(destination); }
    void RegisterResquePoint(Ref<ResquePoint> point) { resquePoints.push_back(point); }
    void RegisterFuelStation(Ref<FuelStation> station) { fuelStations.push_back(station); }
    void RegisterMuscleTrainer(Ref<MuscleTrainer> trainer) { muscleTrainers.push_back(trainer); }
    void RegisterInteractiveBuilding(Ref<InteractiveBuilding> building) { interactiveBuildings.push_back(building); }
    void UnregisterInteractiveBuilding(Ref<InteractiveBuilding> building);

    // Start and end.
    void StartGameplay();
    /// Also the retry, and the way to the next mission in this map.
    void StartMissionLogic();
    void ResetAllStates();
    /// Saves and leaves, once.
    void ReturnToMenu();
    /// After the save has been wiped: nothing of this map is written back to it.
    void AbandonProgress() { abandoned = true; }

    // The player's actions. Each does nothing without its target.
    void ExitCar();
    void EnterCar();
    void ChangeHouseLockedState();
    void EnterBuilding();
    void LeaveBuilding();
    void EnterMuscleTrainer();
    void LeaveMuscleTrainer();
    void SelectGesture(int gestureId);
    void Eat();
    void Drink();

    void OpenInventory(InventoryMode mode, Action<const InventoryProp*> onPropPicked = {});
    void TappedOnOtherPlayer(Ref<CharacterComponents> other);
    void CloseInteractionMenu() { ChangeGameplayState(GameplayState::FreePlay); }
    void OpenPhotoMode() { ChangeGameplayState(GameplayState::PhotoMode); }
    void CloseTutorial() { ChangeGameplayState(GameplayState::FreePlay); }
    void ExitOnlineRaceFinish() { ChangeGameplayState(GameplayState::FreePlay); }

    // Paid services, and what an ad buys instead.
    int RefuelPrice() const;
    int RepairPrice() const;
    int WashPrice() const;
    void GetToFuelStation();
    void Refuel();
    void Repair();
    void Wash();
    void ResqueCar();
    void TeleportToCar();
    void FixEngine();
    void PurchaseBusiness();
    void RefuelForAds();
    void GetWaterForAds();
    void GetFoodForAds();

    // The world's small rewards.
    void PlayerEnteredSecret(Ref<Secret> secret);
    void FinishedSpeedTrap(Ref<SpeedTrap> speedTrap);
    void PlayerPickedUpMoneyCase();
    void DoubleSecretReward();
    void DoubleSpeedTrapReward();
    void DoubleMoneyCaseReward();
    // What a watched ad pays: the reward once more.
    void DoubleSecretRewardAdWatched();
    void DoubleSpeedTrapRewardAdWatched();
    void DoubleMoneyCaseRewardAdWatched();

    // Missions.
    void StartMission();
    void OnHitFinish();
    void Finish();
    void DoubleMissionReward();
    void DoubleMissionRewardAdWatched();
    void SkipMissionForAds();
    /// Back to the menu when there is none.
    void NextMission();

    // Taxi jobs.
    void SpawnTaxiMissions();
    void StartTaxiMission();
    void QuitTaxiMission();
    void DoubleTaxiReward();
    void DoubleTaxiRewardWatched();
    ProtectedInt CurrentTaxiMissionReward() const;

    // The online race.
    void RaceEnded(RaceEndCondition condition);
    void OfferRaceRestart();
    /// On the inviter's side, once the invitation is accepted.
    void StartRace(Ref<CarComponents> opponent, int bet);
    /// On every client; `sender` is the car that it came from.
    void OnGotRaceStartEvent(float startTime, Ref<CarComponents> leftCar, Ref<CarComponents> rightCar, int bet,
                             Ref<CarComponents> sender);
    void PlayerTouchedOnlineRaceFinish();
    void LeaveOnlineRace() { RaceEnded(RaceEndCondition::Left); }
    /// Counts once a race, and only from the opponent.
    void GetOtherPlayerFinishInfo(const FinishInfo& info, Ref<CarComponents> sender);
    void ToggleAutoGas(bool on);
    bool IsInOnlineRace() const;
    /// Whose lane won, by both results as they count here: none while either is missing, when neither racer
    /// finished, or when both took the same time.
    std::optional<Lane> RaceWinnerLane() const;

    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnQuit() override;

private:
    /// Speeds at which the screen fades in from black.
    static constexpr float kHoldBlack = 0, kSlowFade = 1, kQuickFade = 2;

    void EnterState(GameplayState state);

    Routine StartGameplayCor();
    Routine StartMissionLogicCor();
    bool SelectMission();
    void PlaceMissionCar();
    void OnCarLoaded();
    void SaveRecords();

    void PollButtons();
    void ShowExhaustionHint();
    Ref<CustomReflectionZone> PlayerZone() const;
    void FollowZone();

    Routine BusinessOverviewCor();
    void PayReward(int money, int xp);
    void RefuelForAdsAdWatched();
    void GetWaterforAdWatched();
    void GetFoodforAdWatched();
    /// Pays a reward once more and tells the HUD the doubled sum.
    void PayAgain(int reward, Event<int>& doubled);

    int MissionIndex() const;
    void WaitForThrottle();
    void DoMissionLogic();
    void OnCarCollided(float impulse);
    void OnCarLeftTrigger(Ref<Collider> trigger);
    void OnCarEnteredTrigger(Ref<Collider> trigger);
    void OnSkipMissionAdWatched();
    void GoToMission(const MissionInfo& next);

    /// Empty when every destination is too near.
    Ref<TaxiDestination> FindTaxiDest(Vec3 taxiPos) const;
    void DoTaxiLogic();
    void FinishTaxiMission();
    void ClearTaxiJob();
    void DestroyTaxiDestinationPoint();

    /// The race's share of each frame, from the countdown until its winner is known.
    void CheckRaceOpponent();
    /// Settles a race that has ended here, and whose opponent has not said how it ended for them.
    void GiveUpOnOpponent();
    void PutCarOnStartLine(bool leftLane);
    Routine RaceCountdownCor(bool playerIsRacing);
    Routine RacingCoroutine();
    void TakeOpponentResult(const FinishInfo& info);
    void CalculateWinner();
    void SendMyFinishInfo();

    GameplayState stateBelowOverlays = GameplayState::None;
    // The scene's outdoor ambient light, put back whenever the player comes out.
    bool defaultAmbientMode = false;  ///< Flat: the sky colour from every side.
    Color defaultAmbientGroundColor, defaultAmbientEquatorColor, defaultAmbientSkyColor;
    RoutineHandle startRoutine, racingCoroutine, countdownCoroutine;
    RaceReferee raceReferee;
    bool raceUnsettled = false;     ///< A bet was taken, and the winner is not yet known.
    float opponentSilentTimer = 0;  ///< s since the race ended here without the opponent's result.
    Vec3 opponentLastPosition;
    Ref<CarComponents> watchedCar;  ///< The car whose events are subscribed to.
    float defaultFrontDamage = 0, defaultRearDamage = 0, defaultEngineDamage = 0;  ///< At the spawn.
    bool showedNoStaminaMessage = false;
    bool leaving = false;
    bool abandoned = false;
};

}  // namespace ct
