/*
 * Lists the views the camera can take and sorts them into driving and walking ones.
 */
#pragma once

namespace ct {

enum class GameplayCameraMode {
    DrivingFollowClose,
    DrivingFollowFar,
    DrivingLookAt,
    DrivingInterior,
    DrivingHood,
    Character3rdPerson,
    Character1stPerson,
    MuscleTraining,
    StaticCam,
};

// Relies on the enum's order: the driving modes stand first and end with DrivingHood.
constexpr bool IsDrivingMode(GameplayCameraMode mode) { return mode <= GameplayCameraMode::DrivingHood; }
constexpr bool IsWalkingMode(GameplayCameraMode mode) {
    return mode == GameplayCameraMode::Character3rdPerson || mode == GameplayCameraMode::Character1stPerson;
}

}  // namespace ct
