#pragma once

#include "game/vehicle/CarComponents.h"

namespace ct {

/// Where a model has its wheels, in metres. Its origin lies on the ground, midway between the axles.
struct AxleLayout {
    float wheelbase = 2.6f;
    float track = 1.55f;  ///< Between the centres of an axle's wheels.
    float wheelRadius = 0.32f;
};

/// Makes `root` a car that drives, tuned by assets/data/Cars/<name>.json (`path` is "Cars/<name>"): hub, rigid body,
/// controller, wheels with their tyre and rim holders, suspension, performance, state, dealer card, purchases, sound,
/// smoke and marks. It also adds CarDamage and CarDriverController, for the caller to point at the model.
CarComponents& AddChassis(SceneObject& root, std::string_view path, const AxleLayout& axles);

}  // namespace ct
