/*
 * Starts a map scene and leaves it again. OnCreate takes the configuration and subscribes to the
 * spawner, and OnStart then launches one of two coroutines, one for missions and one for free play
 * and rush hour. Each has the spawner produce a car, sets up the player and moves the gameplay
 * state on from None. startRoutine holds the coroutine in progress, so a restart or a return to
 * the menu can stop it. Leaving and quitting both pass through SaveRecords, which decides what of
 * the car and character is kept.
 */
#include "game/gameplay/GameplayController.h"

#include "game/character/CharacterDataHolder.h"
#include "game/foundation/FadeScreenController.h"
#include "game/foundation/LanguageManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/SceneLoader.h"
#include "game/foundation/ToolsSpawn.h"
#include "game/gameplay/GameplayCamera.h"
#include "game/gameplay/GameplayLines.h"
#include "game/gameplay/MapsInfo.h"
#include "game/gameplay/PlayerSpawner.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarDamage.h"
#include "game/vehicle/CarDataHolder.h"
#include "game/vehicle/CarState.h"
#include "game/world/MissionObjectHolder.h"
#include "game/world/MissionsList.h"
#include "game/world/PedestriansManager.h"
#include "game/world/RaceStartPosition.h"
#include "game/world/TrafficManager.h"
#include "platform/render/Graphics.h"

namespace ct {

void GameplayController::OnCreate() {
    // A map that is opened as the first scene has no menu behind it, and runs with its own configuration.
    constexpr float kFirstSceneSeconds = 1;
    if (Time::Now() > kFirstSceneSeconds) gameConfig = GameData::gameConfig;
    Instance = this;
    // Before any other subscriber, so that the damage is noted before a rush-hour round repairs it.
    const Ref<PlayerSpawner> spawner = Get<PlayerSpawner>();
    spawner->OnPlayerSpawned.Subscribe(this, &GameplayController::OnCarLoaded);
    spawner->OnSpawnFailed.Subscribe(this, &GameplayController::ReturnToMenu);
}

void GameplayController::OnStart() {
    showedNoStaminaMessage = SaveManager::ShowedNoStaminaMessage();
    GameData::beenInMap = true;
    const Environment& environment = Graphics::SceneEnvironment();
    // The ambient light is noted as the scene was loaded, before play can alter it.
    defaultAmbientMode = environment.flatAmbient;
    defaultAmbientGroundColor = environment.ambientGround;
    defaultAmbientEquatorColor = environment.ambientEquator;
    defaultAmbientSkyColor = environment.ambientSky;
    if (const Ref<RaceStartPosition> raceStart = RaceStartPosition::Instance) {
        // The start line belongs to online play and is switched off in other modes. A map without
        // one is skipped.
        raceStart->Object().SetActive(gameConfig.gameMode == GameMode::Multiplayer);
        raceStart->UpdateLights(CountdownState::None);
    }
    ChangeGameplayState(GameplayState::None);
    if (gameConfig.gameMode == GameMode::Mission) return StartMissionLogic();
    StartGameplay();
}

void GameplayController::StartGameplay() {
    // Stopping the previous routine first keeps two starts from running side by side, each
    // spawning a player.
    startRoutine.Stop();
    startRoutine = StartRoutine(StartGameplayCor());
}

void GameplayController::StartMissionLogic() {
    startRoutine.Stop();
    startRoutine = StartRoutine(StartMissionLogicCor());
}

Routine GameplayController::StartGameplayCor() {
    FadeScreenController::Activate(kHoldBlack);
    // Gives the black screen a frame before the spawn begins.
    co_await NextFrame();

    const bool online = gameConfig.gameMode == GameMode::Multiplayer;
    const bool freePlay = gameConfig.onlineGameMode == OnlineGameMode::FreePlay;
    // Outside multiplayer the room mode is not consulted for the spawn. A room in Bomb mode, for
    // example, matches neither branch and goes back to the menu, and returning there avoids the
    // wait below for a car that was never requested.
    if (!online || freePlay) {
        PlayerSpawner::Instance->SpawnPlayerFreePlay();
    } else if (gameConfig.onlineGameMode == OnlineGameMode::RushHour) {
        PlayerSpawner::Instance->SpawnPlayerForRushHour();
    } else {
        Log::Error("Room mode {} cannot be played", gameConfig.onlineGameMode);
        ReturnToMenu();
        co_return;
    }
    while (!car()) co_await NextFrame();

    // True only for rush hour here, since the other room modes have already returned. Those
    // players begin behind the wheel with the engine running, and all others begin on foot.
    const bool seated = online && !freePlay;
    if (!seated) ChangePlayerState(PlayerState::Walking);
    ChangePlayerLocationState(PlayerLocationState::Outdoor);
    ChangeGameplayState(GameplayState::FreePlay);
    if (seated) {
        EnterCar();
        car()->carState()->ChangeEngineState(EngineState::On, true);
        car()->carController()->ToggleSportMode(true);
    }
    if (online) MultiplayerManager::CheckInitialProperties();
    // Jobs are placed by their distance from the car, so this has to come after the wait for the
    // car.
    if (!online && freePlay) SpawnTaxiMissions();
}

Routine GameplayController::StartMissionLogicCor() {
    FadeScreenController::Activate(kHoldBlack);
    co_await NextFrame();
    // Has to succeed before the spawn, which is given the missionInfo that it sets.
    if (!SelectMission()) {
        Log::Error("This map has no mission \"{}\"", gameConfig.missionGuid);
        ReturnToMenu();
        co_return;
    }
    FadeScreenController::Activate(kHoldBlack);
    co_await NextFrame();
    PlayerSpawner::Instance->SpawnPlayerForMission(*missionInfo);
    // There is no wait for the car here, unlike in free play. If none is present after the spawn
    // call, the routine ends, and OnSpawnFailed is the event that leads to the menu.
    if (!car()) co_return;
    PlaceMissionCar();
    OnMissionStarted();
}

// Finds the chosen mission both in the mission list and among the courses placed on the map, and
// needs both. If several holders carry the same guid, the last one is taken.
bool GameplayController::SelectMission() {
    const MissionInfo* mission = missionsList->GetMission(gameConfig.missionGuid);
    Ref<MissionObjectHolder> found;
    for (const Ref<MissionObjectHolder>& holder : missionObjectHolders) {
        if (mission && holder->missionGuid == mission->guid) found = holder;
    }
    // Nothing has been changed up to here, so a failed selection leaves the current course
    // standing.
    if (!found) return false;

    // A run that is still going must not be judged by the course that is being put up.
    if (gameplayState == GameplayState::Mission) ChangeGameplayState(GameplayState::None);
    missionInfo = mission;
    missionObjectHolder = found;
    // The other courses are taken down before the chosen one is put up.
    for (const Ref<MissionObjectHolder>& holder : missionObjectHolders) {
        if (holder != found) holder->Deactivate();
    }
    found->Activate();
    // Either manager may be absent from a map, so each is tested before the course's restrictions
    // are passed to it.
    if (TrafficManager::Instance) TrafficManager::Instance->trafficNotAllowed = found->disableTraffic;
    if (PedestriansManager::Instance) PedestriansManager::Instance->pedestriansNotAllowed = found->disablePeds;
    return true;
}

void GameplayController::PlaceMissionCar() {
    // A car supplied by the mission starts undamaged and clean, while the player's own car keeps
    // its condition.
    if (missionInfo->customCar) {
        car()->carDamage()->ResetAllDamage();
        car()->carBody()->data.dirtiness = 0;
        car()->carBody()->UpdateDirtiness(true);
    }
    EnterCar();
    ResetAllStates();
    ChangePlayerLocationState(PlayerLocationState::Outdoor);
    ChangeGameplayState(GameplayState::MissionOverview);
    // Must follow ResetAllStates, which turns sport mode off. Parking missions are left without
    // it.
    if (missionInfo->missionGroup != MissionGroup::Parking) car()->carController()->ToggleSportMode(true);
    const SceneObject& start = *missionObjectHolder->carStartPos;
    Tools::PutCarOnGround(car(), start.Position(), start.Rotation(), true);
    GameplayCamera::Instance->InitDrivingCamera();
}

void GameplayController::OnCarLoaded() {
    CarDamage& damage = *car()->carDamage();
    // Noted on each spawn event, also for a car already being watched, so SaveRecords can fall
    // back on the latest values.
    defaultFrontDamage = damage.data.frontDamage;
    defaultRearDamage = damage.data.rearDamage;
    defaultEngineDamage = damage.data.engineDamage;
    // The exchange stores the new car and hands back the old one. If they are the same, the
    // subscriptions below already exist, and adding them again would run each handler twice per
    // event.
    if (std::exchange(watchedCar, car()) == car()) return;
    damage.OnCarCollision.Subscribe(this, &GameplayController::OnCarCollided);
    damage.OnCarLeftTrigger.Subscribe(this, &GameplayController::OnCarLeftTrigger);
    damage.OnCarEnteredTrigger.Subscribe(this, &GameplayController::OnCarEnteredTrigger);
}

// Brings the car to rest settings. The toggles are called only for features that are on, so no
// change is requested where there is none.
void GameplayController::ResetAllStates() {
    CarState& state = *car()->carState();
    CarController& controller = *car()->carController();
    if (state.engineState != EngineState::Off) state.ChangeEngineState(EngineState::Off, false);
    controller.ResetSteering();
    if (controller.cruiseControl) controller.ToggleCruiseControl(false);
    if (controller.sportMode) controller.ToggleSportMode(false);
    if (controller.reverse) controller.ToggleReverse(false);
    car()->carBody()->DisableLights();
}

void GameplayController::SaveRecords() {
    // A car lent by a mission is not the player's, so neither it nor the character is saved in
    // that case.
    if (abandoned || !car() || car()->carDataHolder()->isCustomMissionCar) return;
    // Rush-hour damage is not carried over. With engine damage of 0.2 at spawn and 0.9 at the end,
    // 0.2 is written.
    if (GameData::gameConfig.onlineGameMode == OnlineGameMode::RushHour)
        car()->carDamage()->data = {defaultFrontDamage, defaultRearDamage, defaultEngineDamage};
    car()->carDataHolder()->SaveCar();
    if (character()) character()->dataHolder()->Save();
}

void GameplayController::ReturnToMenu() {
    // The first call gets false and goes on; later ones get true and stop. A second press or a
    // late spawn failure therefore cannot save and load the menu again.
    if (std::exchange(leaving, true)) return;
    startRoutine.Stop();
    // Play may have slowed or stopped time, and the menu must not inherit that.
    Time::SetScale(1);
    // Saved while the car and character still exist, before the scene is replaced.
    SaveRecords();
    SceneLoader::LoadScene(mapsInfo->menu, false, LanguageManager::GetString(GameplayLines::kMainMenu), true);
}

void GameplayController::OnQuit() { SaveRecords(); }

}  // namespace ct
