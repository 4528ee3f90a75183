/*
 * Keeps the buttons and lights of the driving and walking controls in step with the car and the
 * character. OnCarLoaded brings the controls into line with the loaded car, then WatchCar
 * subscribes the Show methods to its events, so that the lights are redrawn on a change. The
 * Update methods work the other way: they read position, fuel, damage and place afresh at each
 * call and show, hide or grey out buttons. The Show methods read the car from PlayerSpawner, so a
 * car must be loaded before they run.
 */
#include "game/gameplay/Gameplay_UI.h"

#include "game/character/CharacterSport.h"
#include "game/character/CharacterState.h"
#include "game/character/HouseState.h"
#include "game/character/InteractiveBuilding.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/PlayerSpawner.h"
#include "game/menu/SettingsController.h"
#include "game/services/AdsController.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarDamage.h"
#include "game/vehicle/CarDriverController.h"
#include "game/vehicle/CarPerformance.h"
#include "game/vehicle/CarState.h"
#include "platform/render/Effects.h"

namespace ct {
namespace {

constexpr float kStoppedKmh = 3;
constexpr float kDoorReach = 2, kHoodReach = 1;  // m.
// A tank at 0.995 counts as full, so a few drops used at the station do not bring the refuel
// button back.
constexpr float kFullTank = 0.99f;
constexpr float kVisibleDirt = 0.05f;
constexpr float kBrokenEngine = 0.5f;

// Distance alone is not enough: a player across the car may also be within 2 m of the seat. The
// sign of the local x must therefore match the steering wheel's side: with the wheel on the left,
// x = -1 passes and x = 1 fails. The feet are raised by kUp to compare nearer the height of the
// seat.
bool IsAtDriversDoor(const CarComponents& car, Vec3 feet) {
    const CarDriverController& driver = *car.carDriverController();
    const float side = car.Object().InverseTransformPoint(feet).x;
    return Distance(feet + kUp, driver.DriverSeatWorldPos()) < kDoorReach &&
           (driver.steeringWheelSide() == SideLat::Right ? side > 0 : side < 0);
}

}  // namespace

void Gameplay_UI::OnCarLoaded() {
    const Ref<CarComponents> car = PlayerSpawner::Car();
    // A car set to manual still gets the automatic shifter outside the free play mode.
    const bool manual =
        car->carPerformance()->data.manual && GameData::gameConfig.onlineGameMode == OnlineGameMode::FreePlay;
    carUi.automaticShifter->SetActive(!manual);
    carUi.manualShifter->SetActive(manual);
    carUi.policeFlasherButton->SetActive(car->carBody()->policeFlasher || car->carBody()->taxiFlasher);
    // These two methods are told the state instead of reading it from the car, so both lights
    // start unlit and then follow the events.
    ShowCruiseControl(false);
    ShowSportMode(false);
    ShowEngineLight();
    ShowDoorLock();
    ShowTurnSignals(false);
    ShowHeadlights();
    SetupCarControls();
    // The exchange stores the new car and compares it with the last one. For the same car the
    // controls above are reset, but the handlers and the map marks exist already and must not be
    // added twice.
    if (std::exchange(watchedCar, car) == car) return;  // A mission's retry.
    WatchCar(*car);
    PlayerSpawner::Character()->characterSport()->OnGotTired.Subscribe(this, &Gameplay_UI::OnGotTired);
    AddOwnMarks(car, PlayerSpawner::Character());
}

// The car given here serves to find the events. Handlers without a parameter drop the event's bool
// and read the current state from PlayerSpawner::Car().
void Gameplay_UI::WatchCar(const CarComponents& car) {
    CarState& state = *car.carState();
    for (Event<bool>* change : {&state.OnEngineStarting, &state.OnEngineStarted, &state.OnEngineShutDown})
        change->Subscribe(this, &Gameplay_UI::ShowEngineLight);
    state.OnDoorsLockedChanged.Subscribe(this, &Gameplay_UI::ShowDoorLock);
    CarBody& body = *car.carBody();
    // Both events pass their bool on as lit, so a new mode is drawn without waiting for the next
    // change of the blink.
    body.OnTurnlightCycleChanged.Subscribe(this, &Gameplay_UI::ShowTurnSignals);
    body.OnTurnlightStateChanged.Subscribe(this, &Gameplay_UI::ShowTurnSignals);
    body.OnHeadlightsStateChanged.Subscribe(this, &Gameplay_UI::ShowHeadlights);
    car.carController()->OnCruiseControlChanged.Subscribe(this, &Gameplay_UI::ShowCruiseControl);
    car.carController()->OnSportModeChanged.Subscribe(this, &Gameplay_UI::ShowSportMode);
}

void Gameplay_UI::SetupCarControls() {
    // The order matters, because ControlsType() is compared with these as 0, 1 and 2. Another
    // number, such as 3, would hide the three ways to steer and both brake pedals and leave just
    // the gas pedal.
    enum { kArrows, kWheel, kTilt };
    const int type = SettingsController::ControlsType();
    carUi.arrowSteerControls->SetActive(type == kArrows);
    carUi.steeringWheelSteerControls->SetActive(type == kWheel);
    carUi.tiltSteerControls->SetActive(type == kTilt);
    carUi.brakePedalRight->SetActive(type == kArrows || type == kWheel);
    carUi.brakePedalLeft->SetActive(type == kTilt);
    carUi.gasPedal->SetActive(true);
}

void Gameplay_UI::ShowCruiseControl(bool on) { carUi.cruiseControlImage->color = carUi.LightColor(on); }
void Gameplay_UI::ShowSportMode(bool on) { carUi.sportModeText->color = carUi.LightColor(on); }

void Gameplay_UI::ShowEngineLight() {
    // Lit in every state but Off, so it is on before the engine reaches On.
    carUi.startStopButtonLight->SetActive(PlayerSpawner::Car()->carState()->engineState != EngineState::Off);
}

void Gameplay_UI::ShowDoorLock() {
    const bool locked = PlayerSpawner::Car()->carState()->doorsLocked;
    carUi.lockClosedIcon->SetActive(locked);
    carUi.lockOpenIcon->SetActive(!locked);
}

void Gameplay_UI::ShowTurnSignals(bool lit) {
    const CarBody& body = *PlayerSpawner::Car()->carBody();
    // At most one of the three images shows. With hazard lights the mode is Both, which lights the
    // emergency image and neither arrow; when lit is false all three go dark, whatever the mode.
    const auto shows = [&](TurnlightMode mode) { return lit && body.turnLightsOn && body.turnlightMode == mode; };
    carUi.emergencyLightBlinkingImage->SetEnabled(shows(TurnlightMode::Both));
    carUi.leftTurnLightBlinkingImage->SetEnabled(shows(TurnlightMode::Left));
    carUi.rightTurnLightBlinkingImage->SetEnabled(shows(TurnlightMode::Right));
}

void Gameplay_UI::ShowHeadlights() {
    const HeadlightsState state = PlayerSpawner::Car()->carBody()->headlightsState;
    carUi.headlightsImage->sprite =
        state == HeadlightsState::Far ? carUi.heaedlightsFarIcon : carUi.headlightsCloseIcon;
    carUi.headlightsImage->color = carUi.LightColor(state != HeadlightsState::Off);
}

void Gameplay_UI::UpdateVehicleButtons(const CarComponents& car, const CharacterComponents& character) {
    if (Game().playerState == PlayerState::Driving) {
        const bool stopped =
            car.carController()->speedKmh < kStoppedKmh && Game().gameplayState == GameplayState::FreePlay;
        carUi.exitVehicleButton->interactable = stopped;
        carUi.recoverVehicleButton->interactable = stopped && !Game().resquePoints.empty();
    } else if (Game().playerState == PlayerState::Walking) {
        walkingUi.enterVehicleButton->SetActive(IsAtDriversDoor(car, character.Position()));
        // Must come after the door button is set, because the hood button gives way to it.
        UpdateHoodButtons(car, character);
    }
}

void Gameplay_UI::UpdateHoodButtons(const CarComponents& car, const CharacterComponents& character) {
    const CarBody& body = *car.carBody();
    // The number plate at the engine's end marks where the hood is. Height is left out of the
    // distance, so a plate half a metre above the feet does not use up part of the 1 m reach.
    const Vec3 toPlate =
        (body.engineOnBack ? body.rearPlateText : body.frontPlateText)->Position() - character.Position();
    const bool atHood = Length(Vec2{toPlate.x, toPlate.z}) < kHoodReach;
    walkingUi.toggleHoodButton->SetActive(atHood && body.hood && !walkingUi.enterVehicleButton->ActiveSelf());
    // Damage of exactly 0.5 is not enough, and the hood must be opened first.
    walkingUi.fixEngineButton->SetActive(atHood && body.hoodOpen && car.carDamage()->data.engineDamage > kBrokenEngine);
}

void Gameplay_UI::UpdateCarActions(const CarComponents& car) {
    const CarState& state = *car.carState();
    // Dry means exactly 0: with 0.001 left the car keeps its bottom buttons.
    const bool dry = state.data.fuel == 0;
    services.getFuelWindow->SetActive(dry);
    if (dry) services.refuelForAdsButton->interactable = AdsController::RewardedReady();
    carUi.bottomCarButtons->SetActive(!dry && GameData::gameConfig.onlineGameMode != OnlineGameMode::RushHour);
    // Once engineWasWorking is set, switching the engine off does not bring this hint back.
    carUi.engineStartFingerButton->SetActive(state.engineState == EngineState::Off && !engineWasWorking && !dry);
    services.refuelButton->SetActive(state.inFuelStation && state.data.fuel < kFullTank);
    services.repairButton->SetActive(state.inCarRepair && car.carDamage()->GetTotalDamageRatio() > 0);
    services.washButton->SetActive(state.inCarWash && car.carBody()->data.dirtiness > kVisibleDirt);
    // StartTaxiMission tests none of these conditions itself and goes straight to its question.
    services.startTaxiMissionButton->SetActive(state.nearTaxiMission &&
                                               Game().gameplayState == GameplayState::FreePlay &&
                                               Game().playerState == PlayerState::Driving);
}

void Gameplay_UI::UpdateWalkingActions(const CharacterComponents& character) {
    const CharacterState& state = *character.characterState();
    // Stays null away from an entrance and for a building without a HouseState, which hides the
    // lock button and both lock icons while the enter button can still show. A networked house
    // shows its icon but offers no lock button.
    const Ref<HouseState> house =
        state.inBuildingEnterPlace && state.buildingToEnter ? state.buildingToEnter->Get<HouseState>() : nullptr;
    walkingUi.enterHouseButton->SetActive(state.inBuildingEnterPlace);
    walkingUi.exitHouseButton->SetActive(state.inBuildingExitPlace);
    walkingUi.enterMuscleTrainerButton->SetActive(state.inMuscleTrainerEnterPlace);
    walkingUi.purchaseBusinessButton->SetActive(state.nearBusiness);
    walkingUi.openShopButton->SetActive(state.nearShop);
    walkingUi.lockUnlockHouseButton->SetActive(house && !house->networked);
    walkingUi.lockedHouseIcon->SetActive(house && house->locked);
    walkingUi.unlockedHouseIcon->SetActive(house && !house->locked);
    // Greyed out indoors instead of hidden, unlike the buttons above.
    walkingUi.teleportToCarButton->interactable = Game().playerLocationState == PlayerLocationState::Outdoor;
}

}  // namespace ct
