/*
 * Spends each frame of the map scene on whatever is being played, and carries out what the player
 * does on foot, at the wheel, in buildings and on training benches. OnFrame polls the HUD buttons
 * first, then hands the frame to the logic of the current gameplay state, and last matches the sun
 * and the LUT values to the player's reflection zone. The actions move the character or change the
 * world first, and then switch one of the three state machines. What the player is inside or
 * facing is kept in refs such as buildingPlayerIsIn, which have to be set for as long as the
 * matching state lasts.
 */
#include "game/gameplay/GameplayController.h"

#include "game/character/CharacterCustomization.h"
#include "game/character/CharacterInfo.h"
#include "game/character/CharacterMovementController.h"
#include "game/character/CharacterState.h"
#include "game/character/HouseComponents.h"
#include "game/character/HouseCustomization.h"
#include "game/character/HouseState.h"
#include "game/character/InteractiveBuilding.h"
#include "game/character/InventoryScreenController.h"
#include "game/character/MuscleTrainer.h"
#include "game/foundation/SaveManager.h"
#include "game/gameplay/Dialogs.h"
#include "game/gameplay/GameplayLines.h"
#include "game/gameplay/SunController.h"
#include "game/multiplayer/CarNetworkView.h"
#include "game/tools/LutValuesController.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarDriverController.h"
#include "game/vehicle/CarState.h"
#include "game/vehicle/CustomReflectionZone.h"
#include "game/world/RaceStartPosition.h"
#include "platform/audio/Audio.h"
#include "platform/input/VirtualInput.h"

namespace ct {
namespace {

void MoveTo(CharacterComponents& character, const SceneObject& mark) {
    character.Object().SetPose(mark.Position(), mark.Rotation());
}

}  // namespace

// The steps are separate tests and not an else chain, so each one reads gameplayState afresh,
// after whatever the steps above it have done.
void GameplayController::OnFrame() {
    using enum GameplayState;
    PollButtons();
    // The building went with its owner, who left the room.
    if (playerState == PlayerState::Walking && playerLocationState == PlayerLocationState::InBuilding &&
        !buildingPlayerIsIn)
        LeaveBuilding();
    // The menu has nobody to act on once the other player's character is gone, so it closes
    // itself.
    if (gameplayState == PlayerInteractionMenu && !playerToInteractWith) ChangeGameplayState(FreePlay);
    // From here on the car and the character are used without further checks. The two steps above
    // have to work without them, because a building or another player can vanish at any time.
    if (!car() || !character()) return;

    if (gameplayState == MissionWaitingForThrottle) WaitForThrottle();
    if (gameplayState == TaxiDriving) DoTaxiLogic();
    if (gameplayState == FreePlay) ShowExhaustionHint();
    if (gameplayState == Mission) DoMissionLogic();
    // The range test relies on the race states being declared in a row, from countdown to finish.
    // raceUnsettled keeps the check alive after the player has left for free play while the
    // opponent's result is still open, or the bet would not be settled.
    if (raceUnsettled || (gameplayState >= OnlineRacing_Countdown && gameplayState <= OnlineRacing_Finish))
        CheckRaceOpponent();

    const Ref<RaceStartPosition> raceStart = RaceStartPosition::Instance;
    // RacingCoroutine opens this collider at the green light. It is closed again here only when
    // the player is back in free play and their car is off the start position, so it does not
    // close on a car that still stands there.
    if (raceStart && raceStart->frontalCollider && !raceStart->frontalCollider->ActiveSelf() &&
        gameplayState == FreePlay && !car()->carState()->inRaceStartPos)
        raceStart->ToggleFrontalCollider(true);
    FollowZone();
}

void GameplayController::PollButtons() {
    static constexpr std::pair<std::string_view, void (GameplayController::*)()> kButtons[] = {
        {"ExitCar", &GameplayController::ExitCar},
        {"EnterCar", &GameplayController::EnterCar},
        {"LockUnlockHouse", &GameplayController::ChangeHouseLockedState},
        {"EnterBuilding", &GameplayController::EnterBuilding},
        {"ExitBuilding", &GameplayController::LeaveBuilding},
        {"EnterMuscleTrainer", &GameplayController::EnterMuscleTrainer},
        {"LeaveMuscleTrainer", &GameplayController::LeaveMuscleTrainer},
    };
    // The character is looked up again for each button, since an earlier action in the same frame
    // may have changed things.
    for (const auto& [button, action] : kButtons) {
        if (VirtualInput::Released(button) && character()) (this->*action)();
    }
}

void GameplayController::ShowExhaustionHint() {
    // The hint comes once: the flag stops it for this session, and the saved copy is there for
    // later ones. A stamina of 0 triggers it, while 0.1 does not.
    if (showedNoStaminaMessage || character()->charMoveController()->currentStamina != 0) return;
    showedNoStaminaMessage = true;
    SaveManager::SetShowedNoStaminaMessage(true);
    Dialogs::Tell(GameplayLines::kOutOfBreath, GameplayLines::kTrainToRunLonger);
}

// Needs both the car and the character. Anything but driving, muscle training included, goes by
// the character's zone.
Ref<CustomReflectionZone> GameplayController::PlayerZone() const {
    return playerState == PlayerState::Driving ? car()->carBody()->myCustomReflectionZone
                                               : character()->characterState()->myReflectionZone;
}

void GameplayController::FollowZone() {
    const Ref<CustomReflectionZone> zone = PlayerZone();
    // Assigned anew each frame, so leaving a zone needs no event: without a zone the sun is simply
    // no longer disabled. In the same way, a zone without LUT values of its own counts as none
    // below.
    if (SunController::Instance) SunController::Instance->disabled = zone && zone->disableSun;
    if (LutValuesController::Instance)
        LutValuesController::Instance->customReflectionZone = zone && zone->useCustomLutValues ? zone : nullptr;
}

void GameplayController::ExitCar() {
    // The character is out of the seat before the state changes, so whatever ChangePlayerState
    // sets off finds it already outside. EnterCar keeps the same order.
    car()->carDriverController()->ExtractCharacterFromSeat();
    ChangePlayerState(PlayerState::Walking);
}

void GameplayController::EnterCar() {
    car()->carDriverController()->PutCharacterOnSeat();
    ChangePlayerState(PlayerState::Driving);
}

void GameplayController::ChangeHouseLockedState() {
    if (house()) house()->houseState()->ChangeLockState(!house()->houseState()->locked);
}

void GameplayController::EnterBuilding() {
    const Ref<InteractiveBuilding> building = character()->characterState()->buildingToEnter;
    if (!building) return;
    // A building without a HouseState has no lock and lets the player in.
    if (const Ref<HouseState> lock = building->Get<HouseState>(); lock && lock->KeepsPlayerOut()) return;
    // Has to stay set while the location is InBuilding: OnFrame takes an empty ref there to mean
    // that the building is gone, and leads the player out.
    buildingPlayerIsIn = building;
    building->ToggleInterior(true, false);
    if (const Ref<HouseCustomization> home = building->Get<HouseCustomization>()) home->CheckInteriorProps();
    character()->characterInfo()->ChangeShadowType(ShadowType::Mesh);
    MoveTo(*character(), *building->exitMark);
    ChangePlayerLocationState(PlayerLocationState::InBuilding);
}

// Reached by the button, and from OnFrame when the building has vanished. In that case there is no
// mark to move to and no interior to hide, but the shadow and the location state are still put
// back.
void GameplayController::LeaveBuilding() {
    if (const Ref<InteractiveBuilding> building = std::exchange(buildingPlayerIsIn, {})) {
        MoveTo(*character(), *building->enterMark);
        building->ToggleInterior(false, false);
    }
    // Checked here because OnFrame can call this before its own test for the character.
    if (character()) character()->characterInfo()->ChangeShadowType(ShadowType::Projector);
    ChangePlayerLocationState(PlayerLocationState::Outdoor);
}

void GameplayController::EnterMuscleTrainer() {
    const Ref<MuscleTrainer> bench = character()->characterState()->muscleTrainerToEnter;
    if (!bench || bench->occupied) return;
    muscleTrainerImIn = bench;
    bench->Occupy(character());
    car()->carNetworkView()->SendOccupyTrainerEvent(bench->muscleTrainerId);
    ChangePlayerState(PlayerState::MuscleTraining);
}

// Taking the bench out of the member first makes a second call do nothing, so the others are not
// told twice that the bench is free.
void GameplayController::LeaveMuscleTrainer() {
    const Ref<MuscleTrainer> bench = std::exchange(muscleTrainerImIn, {});
    if (!bench) return;
    bench->Deoccupy();
    car()->carNetworkView()->SendDeoccupyTrainerEvent(bench->muscleTrainerId);
    ChangePlayerState(PlayerState::Walking);
}

void GameplayController::SelectGesture(int gestureId) {
    character()->charMoveController()->ShowGesture(gestureId);
    car()->carNetworkView()->ShowGesture(gestureId);
}

void GameplayController::Eat() {
    eatSource->Play();
    character()->characterCustomization()->data.hunger = 0;
}

void GameplayController::Drink() {
    drinkSource->Play();
    character()->characterCustomization()->data.thirst = 0;
}

void GameplayController::OpenInventory(InventoryMode mode, Action<const InventoryProp*> onPropPicked) {
    ChangeGameplayState(GameplayState::Inventory);
    InventoryScreenController::Instance->Initialize(mode, character()->characterState()->shopImIn,
                                                    std::move(onPropPicked));
}

void GameplayController::TappedOnOtherPlayer(Ref<CharacterComponents> other) {
    // Both have to be in free play: what this player is doing now, and the mode of the online
    // game.
    if (gameplayState != GameplayState::FreePlay || gameConfig.onlineGameMode != OnlineGameMode::FreePlay) return;
    // Set before the state changes, because OnFrame closes an interaction menu that has no player.
    playerToInteractWith = other;
    ChangeGameplayState(GameplayState::PlayerInteractionMenu);
}

}  // namespace ct
