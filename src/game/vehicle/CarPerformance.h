#pragma once

#include "game/vehicle/CarComponents.h"
#include "game/vehicle/CarData.h"
#include "game/vehicle/PhysicsSettings.h"

namespace ct {

/// Turns the record's engine, gearbox and drive into the values that the controller drives with.
class CarPerformance : public CarPart {
public:
    const PhysicsSettings* physicsSettings = &PhysicsSettings::Shared();
    CarPerformanceData stockData;
    float powerMultiplier = 1;  ///< Scales every engine's base torque in this car.
    CarPerformanceData data;

    int GetEngineLevel(EngineType type) const;
    /// N m.
    float GetEngineBasePower(EngineType type) const;
    float GetEngineDriveForce(EngineType type) const;
    /// s.
    float GetShiftTime(int level) const;

    void ApplyValues();
    void ImportData(const CarPerformanceData& otherData);
    void SetStockModification();

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnEdited() override;

private:
    bool appliedValues = false;
};

}  // namespace ct
