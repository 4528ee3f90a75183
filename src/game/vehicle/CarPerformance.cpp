/*
 * Derives the controller's torque, driven wheels, gearing and shift time from the performance
 * record. Imported data is checked and then applied at once; OnStart applies only when nothing has
 * done so before. The values are copied into the controller, so a direct change to data has no
 * effect until ApplyValues runs again.
 */
#include "game/vehicle/CarPerformance.h"

#include "game/foundation/GameData.h"
#include "game/vehicle/CarController.h"

namespace ct {

void CarPerformance::Fields(FieldList& fields) { CT_FIELDS(fields, stockData, powerMultiplier, data); }

void CarPerformance::OnStart() {
    if (!appliedValues) ApplyValues();
}

void CarPerformance::OnEdited() { ApplyValues(); }

int CarPerformance::GetEngineLevel(EngineType type) const {
    switch (type) {
        case EngineType::i4: return data.i4EngineLevel;
        case EngineType::i6: return data.i6EngineLevel;
        case EngineType::V6: return data.v6EngineLevel;
        case EngineType::V8: return data.v8EngineLevel;
    }
    // Reached only by a value outside the enumeration.
    return 0;
}

float CarPerformance::GetEngineBasePower(EngineType type) const {
    switch (type) {
        case EngineType::i4: return physicsSettings->i4EnginePower;
        case EngineType::i6: return physicsSettings->i6EnginePower;
        case EngineType::V6: return physicsSettings->v6EnginePower;
        case EngineType::V8: return physicsSettings->v8EnginePower;
    }
    return 0;
}

float CarPerformance::GetEngineDriveForce(EngineType type) const {
    // The multiplier scales the base alone, not the upgrades: base 200, multiplier 1.5 and 3
    // levels of 10 give 330.
    return GetEngineBasePower(type) * powerMultiplier + physicsSettings->enginePowerPerLevel * GetEngineLevel(type);
}

float CarPerformance::GetShiftTime(int level) const {
    return std::max(physicsSettings->baseShiftTime + physicsSettings->shiftTimeIncrement * level, 0.f);
}

void CarPerformance::ImportData(const CarPerformanceData& otherData) {
    data.Inherit(otherData);
    // The record may carry a number that names no engine or drive type, in which case the stock
    // one is used.
    if (data.engineType < EngineType::i4 || data.engineType > EngineType::V8) data.engineType = stockData.engineType;
    if (data.driveType < DriveType::FWD || data.driveType > DriveType::AWD) data.driveType = stockData.driveType;
    ApplyValues();
}

void CarPerformance::SetStockModification() { ImportData(stockData); }

void CarPerformance::ApplyValues() {
    // Set even without a controller, so OnStart does not try again on such a car.
    appliedValues = true;
    const Ref<CarController> controller = components()->carController();
    if (!controller) return;
    for (int i = 0; i < kWheelCount; ++i)
        controller->wheels[i].drive = data.driveType != (IsFrontWheel(i) ? DriveType::RWD : DriveType::FWD);
    controller->maxMotorTorque = GetEngineDriveForce(data.engineType);
    controller->tractionControl = data.esp;
    controller->topGearRatio = data.driveRatio;
    // A manual gearbox is honoured only in free play.
    controller->automatic = !data.manual || GameData::gameConfig.onlineGameMode != OnlineGameMode::FreePlay;
    controller->shiftTime = GetShiftTime(data.transmissionLevel);
}

}  // namespace ct
