#pragma once

#include "game/vehicle/CarComponents.h"

namespace ct {

/// Where the gameplay camera sits in a car, and what it follows.
class CarCameraSettings : public CarPart {
public:
    Ref<SceneObject> followCamTargetPos;
    Ref<SceneObject> hoodCamPos;
    Ref<SceneObject> leftInteriorCamPos, rightInteriorCamPos;
    float followDistanceMult = 1;

    /// On the driver's side.
    Ref<SceneObject> InteriorCamPos() const;

    void Fields(FieldList& fields) override;
};

}  // namespace ct
