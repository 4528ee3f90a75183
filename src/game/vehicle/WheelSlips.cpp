/*
 * Gathers the slip state of the wheels, either from a live car's colliders or from one set of
 * values per axle.
 */
#include "game/vehicle/WheelSlips.h"

#include "game/vehicle/CarController.h"

namespace ct {

WheelSlips WheelSlips::Of(const CarController& controller) {
    WheelSlips slips;
    for (int i = 0; i < kWheelCount; ++i) {
        const WheelSetup& wheel = controller.wheels[i];
        slips.longSlips[i] = wheel.wc->slipVelocity;
        slips.latSlips[i] = wheel.wc->slipAngle;
        slips.angVelocities[i] = wheel.wc->angularVelocity;
        slips.surfaceTypes[i] = wheel.surfaceTypeId;
    }
    return slips;
}

WheelSlips WheelSlips::OfAxles(Vec3 front, Vec3 rear, const WheelSurfaces& surfaces) {
    // Wheels 0 and 1 are the front pair, 2 and 3 the rear, so both wheels of an axle get the same
    // value.
    const auto perWheel = [&](int value) { return std::array{front[value], front[value], rear[value], rear[value]}; };
    return {perWheel(0), perWheel(1), perWheel(2), surfaces};
}

}  // namespace ct
