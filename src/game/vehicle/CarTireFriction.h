#pragma once

#include "game/vehicle/CarComponents.h"
#include "game/vehicle/PhysicsSettings.h"

namespace ct {

/// Recognises the ground under each wheel of the car that is driven in a map, and sets its grip.
class CarTireFriction : public CarPart {
public:
    const PhysicsSettings* physicsSettings = &PhysicsSettings::Shared();

    void UpdateFriction();

    void OnStart() override;
    void OnFrame() override;

private:
    bool gameplayScene = false;
};

}  // namespace ct
