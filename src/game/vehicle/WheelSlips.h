#pragma once

#include "game/vehicle/CarTypes.h"
#include "platform/scene/Component.h"

namespace ct {

class CarController;

/// The surface id under each wheel.
using WheelSurfaces = std::array<int, kWheelCount>;
constexpr WheelSurfaces kDefaultSurfaces{-1, -1, -1, -1};

/// What smoke and tyre marks need to know of the wheels: read from the controller, or fed by axle from the network.
struct WheelSlips {
    std::array<float, kWheelCount> longSlips{};      ///< m/s.
    std::array<float, kWheelCount> latSlips{};       ///< Degrees.
    std::array<float, kWheelCount> angVelocities{};  ///< rad/s.
    WheelSurfaces surfaceTypes = kDefaultSurfaces;

    static WheelSlips Of(const CarController& controller);
    /// Each axle as (long slip, lateral slip, angular velocity).
    static WheelSlips OfAxles(Vec3 front, Vec3 rear, const WheelSurfaces& surfaces);
};

}  // namespace ct
