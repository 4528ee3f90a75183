/*
 * Keeps a car's ignition, door locks, fuel and odometer up to date and notes which tagged trigger
 * zones it stands in. Each frame clears stale zone flags, then a remote car stops there while a
 * local one goes on through ignition, locks, fuel and distance. ChangeEngineState and
 * ChangeDoorsLockedState set the state, raise its event and, for a local car, pass it to the
 * network view. The trigger callbacks fill the zone flags and report finish lines, speed traps and
 * rush-hour targets.
 */
#include "game/vehicle/CarState.h"

#include "game/gameplay/GameplayController.h"
#include "game/multiplayer/CarNetworkView.h"
#include "game/multiplayer/RushHourController.h"
#include "game/vehicle/CarController.h"
#include "game/world/SpeedTrap.h"
#include "game/world/TaxiMission.h"
#include "platform/input/VirtualInput.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace ct {
namespace {

constexpr float kZoneSeconds = 0.2f;
constexpr float kLeastFuelForAnEvent = 0.1f;
constexpr Vec2 kFuelUseKmh{3, 10};  // Over which the use fades in.
constexpr float kOdometerRate = kKmhPerMetrePerSecond / 1000;
constexpr float kOdometerEnd = 9999;

/// Missions and the rooms' own modes never run dry.
bool FuelCounts() {
    const GameConfig& config = GameData::gameConfig;
    // The game mode counts only in a gameplay scene, so a Mission mode still set elsewhere does
    // not switch fuel use off.
    const bool inMission = GameData::IsGameplayScene() && config.gameMode == GameMode::Mission;
    return !inMission && config.onlineGameMode == OnlineGameMode::FreePlay;
}

}  // namespace

void CarState::Fields(FieldList& fields) {
    CT_FIELDS(fields, data);
    CT_STATE_FIELDS(fields, engineState, doorsLocked, inFuelStation, inCarRepair, inCarWash, nearTaxiMission,
                    inTaxiDestination, inRaceStartPos);
}

void CarState::OnStart() {
    if (!GameData::IsGameplayScene()) SetEnabled(false);
}

void CarState::ImportData(const CarStateData& other) {
    data.Inherit(other);
    // UpdateIgnition lets no engine run on an empty tank, even where UseFuel burns nothing. A
    // stored fuel of 0 becomes 0.1 here, while 0.6 stays as it is.
    if (!FuelCounts()) data.fuel = std::max(data.fuel, kLeastFuelForAnEvent);
}

void CarState::SetStockModification() { data.fuel = 1; }

void CarState::ChangeEngineState(EngineState newState, bool withSound) {
    // Set before the events go out, so a listener that reads the state sees the new one. Passing
    // the current state again raises its event again.
    engineState = newState;
    if (newState == EngineState::On) OnEngineStarted(withSound);
    if (newState == EngineState::Off) OnEngineShutDown(withSound);
    if (newState == EngineState::Starting) OnEngineStarting(withSound);
    if (!components()->IsRemote()) components()->carNetworkView()->UpdateEngineState(newState);
}

void CarState::ChangeDoorsLockedState(bool locked) {
    doorsLocked = locked;
    OnDoorsLockedChanged();
    if (!components()->IsRemote()) components()->carNetworkView()->UpdateDoorsLocked(locked);
}

void CarState::OnFrame() {
    // OnTriggerStay only sets these flags, so leaving a zone shows only through this timeout:
    // after a last touch at 5.0 s they clear from 5.2 s. The taxi mission reference is not
    // cleared, so nearTaxiMission tells whether it still applies.
    if (Time::Now() - lastTriggerStayTime >= kZoneSeconds)
        inTaxiDestination = inRaceStartPos = inFuelStation = inCarRepair = inCarWash = nearTaxiMission = false;
    if (components()->IsRemote()) return;
    UpdateIgnition();
    if (VirtualInput::Pressed("DoorsLock")) ChangeDoorsLockedState(!doorsLocked);
    UseFuel();
    const float driven = Length(components()->rb()->Velocity()) * Time::Delta() * kOdometerRate;
    data.drivenDistance = std::min(data.drivenDistance + driven, kOdometerEnd);
}

void CarState::UpdateIgnition() {
    // A press is ignored while the starter runs; otherwise it starts a stopped engine or stops a
    // running one.
    if (VirtualInput::Pressed("EngineStartStop") && engineState != EngineState::Starting) {
        startingTimer = 0;
        ChangeEngineState(engineState == EngineState::Off ? EngineState::Starting : EngineState::Off, true);
    }
    // Back to 0 in any state but Starting, so each start waits the full time.
    startingTimer = engineState == EngineState::Starting ? startingTimer + Time::Delta() : 0;
    // With an empty tank the starter still runs its full time, then falls back to Off.
    if (startingTimer > physicsSettings->engineStartTime)
        ChangeEngineState(data.fuel > 0 ? EngineState::On : EngineState::Off, true);
    // The exact comparison works because UseFuel clamps the fuel to 0. As UseFuel runs later in
    // the frame, a tank that empties now stops the engine in the next frame.
    if (engineState == EngineState::On && data.fuel == 0) ChangeEngineState(EngineState::Off, true);
}

void CarState::UseFuel() {
    const Ref<CarController> controller = components()->carController();
    if (!controller || engineState != EngineState::On || !FuelCounts()) return;
    // Full gas at 6.5 km/h gives a load of 0.5, since (6.5 - 3) / 7 = 0.5. Without gas the load is
    // 0, so idling costs nothing.
    const float load = controller->smoothGasInput * InverseLerp(kFuelUseKmh.x, kFuelUseKmh.y, controller->speedKmh);
    data.fuel = Clamp01(data.fuel - load * physicsSettings->fuelConsumptionRate * Time::Delta());
}

void CarState::OnTriggerStay(Collider& other) {
    lastTriggerStayTime = Time::Now();
    // Or-ed in, so that touching a second trigger without the tag does not clear the flag. This
    // one comes before the remote check because it is kept for other players' cars too.
    inRaceStartPos |= other.HasTag("RaceStartPosition");
    if (components()->IsRemote()) return;
    inFuelStation |= other.HasTag("FuelStation");
    inCarRepair |= other.HasTag("CarRepair");
    inCarWash |= other.HasTag("CarWash");
    inTaxiDestination |= other.HasTag("TaxiDestination");
    if (other.HasTag("TaxiMission")) {
        nearTaxiMission = true;
        taxiMissionToStart = other.Object().GetInParents<TaxiMission>();
    }
    if (other.HasTag("OnlineRaceFinish")) GameplayController::Instance->PlayerTouchedOnlineRaceFinish();
}

void CarState::OnTriggerEnter(Collider& other) {
    // Crossings count only for a car with a controller. They are handled on entry, not during the
    // stay, so one pass is reported once.
    if (!components()->carController()) return;
    if (other.HasTag("FinishLine")) {
        GameplayController::Instance->OnHitFinish();
    } else if (other.HasTag("SpeedTrap")) {
        // The trap is given km/h: 25 m/s is reported as 90.
        const float kmh = Length(components()->rb()->Velocity()) * kKmhPerMetrePerSecond;
        other.Object().GetInParents<SpeedTrap>()->CarEnteredMe(kmh);
    } else if (other.HasTag("RushHourTarget")) {
        RushHourController::Instance->EnteredTarget();
    }
}

}  // namespace ct
