/*
 * Lists the camera anchors for the field system and picks the interior anchor by the side of the
 * steering wheel, which the car's driver controller must be there to tell.
 */
#include "game/vehicle/CarCameraSettings.h"

#include "game/vehicle/CarDriverController.h"

namespace ct {

void CarCameraSettings::Fields(FieldList& fields) {
    CT_FIELDS(fields, followCamTargetPos, hoodCamPos, leftInteriorCamPos, rightInteriorCamPos, followDistanceMult);
}

Ref<SceneObject> CarCameraSettings::InteriorCamPos() const {
    return components()->carDriverController()->steeringWheelSide() == SideLat::Right ? rightInteriorCamPos
                                                                                      : leftInteriorCamPos;
}

}  // namespace ct
