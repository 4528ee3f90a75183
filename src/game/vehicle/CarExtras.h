#pragma once

#include "game/vehicle/CarComponents.h"

/// Components that only some cars carry.
namespace ct {

/// Marks a car whose handling is its own affair; it switches itself off on a car that this device does not drive.
class DynamicHandlingBias : public CarPart {
public:
    void OnFrame() override;
};

/// A wing that rises with speed, and tips up under braking.
class ActiveWing : public CarPart {
public:
    Vec3 lift{0, 0.16f, -0.04f};  ///< m, when fully out.
    float minSpeed = 50;          ///< km/h.
    float maxSpeed = 90;
    float brakingAngle = 35;  ///< Degrees.

    void Fields(FieldList& fields) override;
    void OnCreate() override { restPosition = Object().LocalPosition(); }
    void OnFrame() override;

private:
    Vec3 restPosition;
    float raised = 0;  ///< 0..1.
    float angle = 0;
};

}  // namespace ct
