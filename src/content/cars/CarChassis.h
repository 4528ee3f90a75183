#pragma once

#include "game/vehicle/CarComponents.h"

namespace ct {

/// Where a model has its wheels, in metres. Its origin lies on the ground, midway between the axles.
struct AxleLayout {
    float wheelbase = 2.6f;
    float track = 1.55f;  ///< Between the centres of an axle's wheels.
    float wheelRadius = 0.32f;
    float tireWidth = 0.22f;

    void Fields(FieldList& fields) { CT_FIELDS(fields, wheelbase, track, wheelRadius, tireWidth); }
};

/// Gives `root` every component of a car, with its wheels, and tunes them from the car's table (assets/data/Cars),
/// which holds the fields of each component under its class's name. The caller points them at the model.
CarComponents& AddChassis(SceneObject& root, const Json& tuning, const AxleLayout& axles);

}  // namespace ct
