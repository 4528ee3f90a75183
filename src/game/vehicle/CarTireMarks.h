#pragma once

#include "game/vehicle/CarComponents.h"
#include "game/vehicle/PhysicsSettings.h"
#include "game/vehicle/WheelSlips.h"

namespace ct {

/// Dark strips on the road behind slipping wheels.
class CarTireMarks : public CarPart {
public:
    const PhysicsSettings* physicsSettings = &PhysicsSettings::Shared();
    float minLatSlip = 14;  ///< Degrees.
    float maxLatSlip = 35;
    float minLongSlip = 2.5f;  ///< m/s.
    float maxLongSlip = 9;
    float tireMarkWidth = 0.22f;  ///< m for a tyre of width 1.

    WheelSlips wheels;

    /// For another player's car.
    void FeedInput(float fLongSlip, float fLatSlip, float rLongSlip, float rLatSlip, float fAngVel, float rAngVel,
                   const WheelSurfaces& surfaceTypes);

    void Fields(FieldList& fields) override;
    void OnFrame() override;

private:
    std::array<int, kWheelCount> markIds{-1, -1, -1, -1};  ///< Where each wheel's strip ends; -1 begins a new one.
};

}  // namespace ct
