#pragma once

#include "game/vehicle/CarComponents.h"
#include "game/vehicle/CarData.h"
#include "game/vehicle/CarResources.h"
#include "game/vehicle/PhysicsSettings.h"

namespace ct {

class Rim;
class TireController;

/// Fits, sizes and paints the tyre and rim models, and gives the wheels their radius and their tyres' grip. The models
/// are made for a wheel of radius 1/3 m, on the left side of the car.
class CarWheels : public CarPart {
public:
    const PhysicsSettings* physicsSettings = &PhysicsSettings::Shared();
    const CarResources* carResources = &CarResources::Shared();
    std::array<Ref<SceneObject>, kWheelCount> rimHolders;
    std::array<Ref<SceneObject>, kWheelCount> tireHolders;
    float wheelsRadiusMult = 1;
    WheelsData stockData;
    WheelsData data;
    std::array<Ref<TireController>, kWheelCount> spawnedTires;
    std::array<Ref<Rim>, kWheelCount> spawnedRims;

    void ImportData(const WheelsData& otherData);
    void SetStockModification();
    void LoadAll();
    void LoadTires();
    void LoadRims();
    void ScaleWheels();
    void PaintRims();
    void ApplyRadius();
    void ApplyTireFrictionValues();
    void ApplyGrip();

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnEdited() override;

private:
    bool appliedValues = false;
};

}  // namespace ct
