#pragma once

#include "game/vehicle/CarComponents.h"
#include "game/vehicle/CarResources.h"
#include "game/vehicle/PhysicsSettings.h"
#include "game/vehicle/WheelSlips.h"

namespace ct {

class ParticleSystem;

/// Exhaust fumes, tyre smoke and dust, in a map.
class CarSmoke : public CarPart {
public:
    const PhysicsSettings* physicsSettings = &PhysicsSettings::Shared();
    const CarResources* resources = &CarResources::Shared();
    Color skidSmokeColor{0.93f, 0.93f, 0.95f};
    float exhaustSmokeMinSpeed = 0;   ///< km/h.
    float exhaustSmokeMaxSpeed = 10;  ///< km/h from which the exhaust cannot be seen.
    float exhaustSmokeMaxAlpha = 0.1f;
    float exhaustSmokeMinEmitSpeed = 1.5f;
    float exhaustSmokeMaxEmitSpeed = 3;

    WheelSlips wheels;
    float engineRpmRatio = 0;
    float speed = 0;  ///< km/h.

    /// For another player's car. `fedSpeed` is m/s, `rpm` the share of the redline.
    void FeedInput(float fLongSlip, float fLatSlip, float rLongSlip, float rLatSlip, float fAngVel, float rAngVel,
                   float fedSpeed, float rpm, const WheelSurfaces& surfaceTypes);

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    void EmitTireSmoke(int wheel, Vec3 position);
    void EmitDust(Vec3 position);
    void UpdateExhaust();

    std::vector<Ref<ParticleSystem>> exhausts;
    bool isGameplayScene = false;
};

}  // namespace ct
