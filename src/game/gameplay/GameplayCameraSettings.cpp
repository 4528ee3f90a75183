/*
 * Passes the members of the camera's settings structs to a FieldList, one Fields method for each
 * struct.
 */
#include "game/gameplay/GameplayCameraSettings.h"

namespace ct {

// Members are named one by one, here and in the methods below, so a setting added to a struct
// reaches the list only once it is named here too.
void DrivingFollowCameraSettings::Fields(FieldList& fields) {
    CT_FIELDS(fields, rotSpeed, swipeSpeed, targetAngleY, distance, vertOffset, customAngleCancelTime, fov,
              accelerationMaxValue, accelerationMinValue, accelerationFov, brakingFov, accelerationFovMaxSpeed,
              speedShakePosAmp, speedShakeRotAmp, shakeRate, shakeMaxSpeed, autoRotationSpeed);
}

void DrivingInteriorCameraSettings::Fields(FieldList& fields) {
    CT_FIELDS(fields, fov, shakeMult, accelerationMoveMult, accelerationMoveLimit, swipeSpeed, rotSpeed, swipeRotSpeed,
              xLimit, yLimit);
}

void Character3rdPersonCameraSettings::Fields(FieldList& fields) {
    CT_FIELDS(fields, height, distance, rotSpeed, swipeRotSpeed, targetAngleY, minAngleY, maxAngleY, fov, swipeSpeed);
}

void Character1stPersonCameraSettings::Fields(FieldList& fields) {
    CT_FIELDS(fields, fov, minAngleY, maxAngleY, rotSpeed);
}

}  // namespace ct
