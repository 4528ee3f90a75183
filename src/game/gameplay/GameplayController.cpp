/*
 * Moves the game between its gameplay, player and location states and applies what each change
 * brings: the camera mode, the time scale, the car's input, the ambient light and which buildings
 * are active. Each change stores the new state first and raises its event last, so listeners find
 * the new state in place. Gameplay states also remember what lies below the overlays, which is
 * where CloseOverlay returns.
 */
#include "game/gameplay/GameplayController.h"

#include "game/character/CharacterComponents.h"
#include "game/character/InteractiveBuilding.h"
#include "game/character/InventorySettings.h"
#include "game/foundation/FadeScreenController.h"
#include "game/gameplay/GameplayCamera.h"
#include "game/gameplay/InteractionScreenController.h"
#include "game/gameplay/MapsInfo.h"
#include "game/gameplay/PhotoMode.h"
#include "game/gameplay/PlayerSpawner.h"
#include "game/gameplay/SunController.h"
#include "game/multiplayer/ChatController.h"
#include "game/services/AnalyticsEventsController.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarDriverController.h"
#include "game/vehicle/CarResources.h"
#include "game/world/MissionObjectHolder.h"
#include "game/world/MissionsList.h"
#include "platform/audio/Audio.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"

namespace ct {
namespace {

using enum GameplayState;

constexpr float kSpeedTrapTimeScale = 0.1f;

/// These lie over a game that goes on, and can open over each other.
bool IsOverlay(GameplayState state) {
    return state == Map || state == Chat || state == Inventory || state == SpeedTrapReward ||
           state == MoneyCaseReward || state == SecretReward;
}

// Worked out again on every state change, so entering a state not listed here gives the car its
// input back.
bool HoldsCar(GameplayState state) {
    return state == MissionOverview || state == GameplayState::MissionResult || state == MissionFailed ||
           state == OnlineRacing_Countdown || state == OnlineRacing_Finish;
}

}  // namespace

GameplayController::GameplayController()
    : carResources(&CarResources::Shared()),
      missionsList(&MissionsList::Shared()),
      mapsInfo(&MapsInfo::Shared()),
      inventorySettings(&InventorySettings::Shared()) {}

void GameplayController::Fields(FieldList& fields) {
    CT_FIELDS(fields, gameConfig, inHouseAmbientColor, viewDistMult, eatSource, drinkSource, perfectParkingAngle,
              perfectParkingOffset, taxiMissionsAvailable, taxiRewardPerMeter, taxiGoalTimePerMeter,
              taxiComfortPenaltyPerCollision, taxiDestinationMapSprite, taxiMissionMapSprite, taxiTimeMultiplier);
    CT_STATE_FIELDS(fields, playerState, gameplayState, playerLocationState, prevGameplayState, missionTime,
                    parkingPercentage, nearParking, lastMissionReward, taxiComfortLevel, currentTaxiMissionGoalTime,
                    taxiMissionTimer, failedTaxiGoalTime, onlineRaceTimer, raceBet);
}

Ref<CarComponents> GameplayController::car() const { return PlayerSpawner::Car(); }

// The character, like the house below, is reached through the player's car, so without a car both
// are null.
Ref<CharacterComponents> GameplayController::character() const {
    return car() ? car()->carDriverController()->character : nullptr;
}

Ref<HouseComponents> GameplayController::house() const { return car() ? car()->carDriverController()->house : nullptr; }

void GameplayController::UnregisterInteractiveBuilding(Ref<InteractiveBuilding> building) {
    std::erase(interactiveBuildings, building);
}

void GameplayController::ChangeGameplayState(GameplayState newState) {
    // Stored before EnterState runs, so code called from there already sees the new state.
    prevGameplayState = std::exchange(gameplayState, newState);
    // Overlays leave this alone: with Chat opened over Map, closing it returns to the game below
    // and not to Map.
    if (!IsOverlay(newState)) stateBelowOverlays = newState;
    if (newState != GameplayState::PhotoMode) ct::PhotoMode::Dismiss();
    EnterState(newState);
    // Tied to the state being left, so time runs normally again whichever state follows the
    // reward.
    if (prevGameplayState == SpeedTrapReward) Time::SetScale(1);
    if (taxiMissionsParent) taxiMissionsParent->SetActive(newState != TaxiDriving);
    if (car()) car()->carController()->disableInput = HoldsCar(newState);
    OnGameplayStateChanged(newState);
}

// What a state needs must be set before changing to it: the mission object holder for the overview
// and the throttle wait, the mission info for a failure, the other player for the interaction
// menu. States without a case need nothing on entry.
void GameplayController::EnterState(GameplayState state) {
    switch (state) {
        case Chat: return ChatController::Instance->Initialize();
        case PlayerInteractionMenu: return InteractionScreenController::Instance->Initialize(playerToInteractWith);
        case MissionOverview: return GameplayCamera::Instance->SetStaticCamera(missionObjectHolder->overviewCamPos);
        case MissionWaitingForThrottle:
            return GameplayCamera::Instance->SetCameraMode(missionObjectHolder->startCameraMode);
        case MissionFailed: return AnalyticsEventsController::MissionFail(missionInfo->missionGroup, MissionIndex());
        case GameplayState::PhotoMode: return ct::PhotoMode::Appear();
        case SpeedTrapReward:
            // Multiplayer keeps its normal speed.
            if (GameData::gameConfig.gameMode != GameMode::Multiplayer) Time::SetScale(kSpeedTrapTimeScale);
            return;
        default: return;
    }
}

// This is a full state change, so the entry step of the state below runs again: over
// MissionOverview, the static camera is set once more.
void GameplayController::CloseOverlay() { ChangeGameplayState(stateBelowOverlays); }

void GameplayController::ChangePlayerState(PlayerState newState) {
    playerState = newState;
    GameplayCamera& camera = *GameplayCamera::Instance;
    // Driving and walking return to the view last used for each; any other player state gets the
    // MuscleTraining camera.
    camera.SetCameraMode(newState == PlayerState::Driving   ? camera.LastDrivingMode()
                         : newState == PlayerState::Walking ? camera.LastWalkingMode()
                                                            : GameplayCameraMode::MuscleTraining);
    OnPlayerStateChanged(playerState);
}

// Going indoors switches off the other buildings and the sun and gives the ambient light a single
// colour; going outdoors restores the stored defaults. `buildingPlayerIsIn` has to be set before
// an indoor change, or the player's own building is switched off too.
void GameplayController::ChangePlayerLocationState(PlayerLocationState newState) {
    playerLocationState = newState;
    const bool outdoor = newState == PlayerLocationState::Outdoor;
    for (const Ref<InteractiveBuilding>& building : interactiveBuildings) {
        // Empty references in the list are skipped.
        if (building) building->Object().SetActive(outdoor || building == buildingPlayerIsIn);
    }
    Environment& environment = Graphics::SceneEnvironment();
    environment.flatAmbient = outdoor ? defaultAmbientMode : true;
    environment.ambientSky = outdoor ? defaultAmbientSkyColor : inHouseAmbientColor;
    environment.ambientEquator = outdoor ? defaultAmbientEquatorColor : inHouseAmbientColor;
    environment.ambientGround = outdoor ? defaultAmbientGroundColor : inHouseAmbientColor;
    // The sun controller may be absent, and then there is no light to switch.
    if (SunController::Instance) SunController::Instance->light->SetEnabled(outdoor);
    FadeScreenController::Activate(kQuickFade);
    OnPlayerLocationStateChanged(newState);
}

}  // namespace ct
