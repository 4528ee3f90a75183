#pragma once

#include "game/vehicle/CarData.h"
#include "game/vehicle/CarResources.h"
#include "game/vehicle/WheelColliderNew.h"

namespace ct {

class SuspensionOffroad;
class SuspensionWheel;

/// Gives the wheels their springs and the controller its steering lock and brakes, and feeds the visible suspension.
class CarSuspension : public CarPart {
public:
    const CarResources* carResources = &CarResources::Shared();
    const PhysicsSettings* physicsSettings = &PhysicsSettings::Shared();
    std::array<Ref<WheelColliderNew>, kWheelCount> wcs;
    std::array<Ref<SceneObject>, kWheelCount> wheelHolders;  ///< At the wheels' centres: steered, cambered and spun.
    std::vector<Ref<SuspensionWheel>> suspensionWheels;      ///< Four, or none.
    Ref<SuspensionOffroad> suspensionOffroad;
    SuspensionData stockData;
    SuspensionData data;

    float steerAngle = 0;  ///< Degrees.
    float smoothSteerAngle = 0;
    std::array<float, kWheelCount> angularVelocities{};  ///< rad/s.
    std::array<float, kWheelCount> angularPositions{};   ///< rad.

    void ApplyValues();
    void ImportData(const SuspensionData& other);
    void SetStockModification();
    /// N m.
    float GetBrakeForce(int brakesLevel) const;
    Vec3 GetGroundHitPoint(int wheelId) const;
    void UpdateSuspensionMaterials();
    /// For another player's car.
    void FeedInput(float frontAngVel, float rearAngVel, float fedSteerAngle);

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnFrame() override;
    void OnEdited() override;

private:
    bool appliedValues = false;
};

}  // namespace ct
