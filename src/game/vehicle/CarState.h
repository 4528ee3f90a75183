#pragma once

#include "game/vehicle/CarComponents.h"
#include "game/vehicle/CarData.h"
#include "game/vehicle/PhysicsSettings.h"

namespace ct {

class TaxiMission;

/// A car's everyday state in a map: ignition, door locks, fuel, odometer, and the zones in which it stands.
class CarState : public CarPart {
public:
    const PhysicsSettings* physicsSettings = &PhysicsSettings::Shared();
    CarStateData data;
    EngineState engineState = EngineState::Off;
    bool doorsLocked = false;

    // These clear together, shortly after the car last touched any trigger.
    bool inFuelStation = false;
    bool inCarRepair = false;
    bool inCarWash = false;
    bool nearTaxiMission = false;
    bool inTaxiDestination = false;
    bool inRaceStartPos = false;
    Ref<TaxiMission> taxiMissionToStart;

    // Each says whether it should be heard.
    Event<bool> OnEngineStarting;
    Event<bool> OnEngineStarted;
    Event<bool> OnEngineShutDown;
    Event<> OnDoorsLockedChanged;

    void ChangeEngineState(EngineState newState, bool withSound);
    void ChangeDoorsLockedState(bool locked);
    void ImportData(const CarStateData& other);
    void SetStockModification();

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    void UpdateIgnition();
    void UseFuel();

    float lastTriggerStayTime = 0;
    float startingTimer = 0;
};

}  // namespace ct
