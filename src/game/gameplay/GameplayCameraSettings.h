#pragma once

#include "platform/core/Fields.h"

namespace ct {

// How the gameplay camera behaves in each of its modes. Angles are degrees, lengths metres, rates per second.

struct DrivingFollowCameraSettings {
    float rotSpeed = 5;
    float swipeSpeed = 0.25f;  ///< Degrees per pixel.
    float targetAngleY = 8;    ///< The automatic pitch.
    float distance = 5.4f;
    float vertOffset = 0.6f;
    float customAngleCancelTime = 2;  ///< s after a swipe before the automatic angle may return.
    float fov = 55;
    float accelerationMaxValue = 7;  ///< m/s².
    float accelerationMinValue = 1;
    float accelerationFov = 64;
    float brakingFov = 50;
    float accelerationFovMaxSpeed = 200;  ///< km/h.
    float speedShakePosAmp = 0.012f;
    float speedShakeRotAmp = 0.15f;
    float shakeRate = 9;
    float shakeMaxSpeed = 220;    ///< km/h.
    float autoRotationSpeed = 0;  ///< Circles the car without end.

    void Fields(FieldList& fields);
};

struct DrivingInteriorCameraSettings {
    float fov = 62;
    float shakeMult = 0.2f;
    float accelerationMoveMult = 0.006f;  ///< Of head sway, per m/s².
    float accelerationMoveLimit = 0.06f;
    float swipeSpeed = 0.2f;
    float rotSpeed = 3;
    float swipeRotSpeed = 12;
    float xLimit = 110;
    float yLimit = 30;

    void Fields(FieldList& fields);
};

struct Character3rdPersonCameraSettings {
    float height = 1.55f;
    float distance = 3.4f;
    float rotSpeed = 2;
    float swipeRotSpeed = 8;  ///< A factor on `rotSpeed`.
    float targetAngleY = 9;
    float minAngleY = -20;
    float maxAngleY = 60;
    float fov = 55;
    float swipeSpeed = 0.25f;

    void Fields(FieldList& fields);
};

struct Character1stPersonCameraSettings {
    float fov = 65;
    float minAngleY = -60;
    float maxAngleY = 55;
    float rotSpeed = 18;

    void Fields(FieldList& fields);
};

}  // namespace ct
