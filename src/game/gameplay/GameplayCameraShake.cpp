/*
 * Adds up the camera's collision, static, speed and revving shakes and applies the sum as its pose
 * relative to the rig. OnCarCollision records a hit, which CollisionShake then fades out over
 * later frames. The mode decides which shakes take part and how strong they are.
 */
#include "game/gameplay/GameplayCamera.h"

#include "game/vehicle/CarController.h"
#include "platform/render/Camera.h"

namespace ct {
namespace {

using enum GameplayCameraMode;

/// -1..1 over time. Each `row` of the noise wanders by itself.
float Wander(float row, float rate) { return 2 * PerlinNoise(row, Time::Now() * rate) - 1; }
Vec3 Tremble(float rate) { return {Wander(0, rate), Wander(5.3f, rate), 0}; }
Vec3 Nod(float rate) { return {Wander(2.5f, rate), Wander(7.7f, rate), 0}; }

}  // namespace

void GameplayCamera::ApplyShakes(const CarComponents& car) {
    Shake sum;
    // Called in every mode, because the collision and revving shakes also update their remembered
    // ratios.
    for (const Shake& shake : {CollisionShake(), StaticShake(), SpeedShake(car), RevvingShake(car)}) {
        sum.position += shake.position;
        sum.angles += shake.angles;
    }
    // Replaces the last pose instead of adding to it, so offsets cannot build up and a zero sum
    // puts the camera back on its rig.
    cam()->Object().SetLocalPose(sum.position, Euler(sum.angles));
}

void GameplayCamera::OnCarCollision(float force) {
    // A lighter hit cannot weaken a stronger one still fading, though it restarts the fade. With
    // the default limits a force of 9500 gives 0.5.
    collisionShakeRatio =
        std::max(collisionShakeRatio, InverseLerp(minShakeCollisionForce, maxShakeCollisionForce, force));
    lastCollisionTime = Time::Now();
}

GameplayCamera::Shake GameplayCamera::CollisionShake() {
    const float end = lastCollisionTime + shakeDuration;
    // Cleared once over, or the old strength would count in the next hit's maximum.
    if (!IsDrivingMode(mode) || mode == DrivingLookAt || Time::Now() > end) collisionShakeRatio = 0;
    if (collisionShakeRatio == 0) return {};
    // The reversed range falls from 1 at the hit to 0 at the end: 0.25 s into the default 0.5 s it
    // is 0.5.
    const float strength = (mode == DrivingInterior ? interiorSettings.shakeMult : 1) * collisionShakeRatio *
                           InverseLerp(end, lastCollisionTime, Time::Now());
    return {(Tremble(shakeRate) + kForward * Wander(10.6f, shakeRate)) * shakeAmp * strength};
}

GameplayCamera::Shake GameplayCamera::StaticShake() const {
    if (mode != StaticCam) return {};
    const float rate = staticShakeRate;
    return {Vec3{Wander(0, rate), Wander(1.1f, rate), Wander(2.2f, rate)} * staticShakePosAmp,
            Vec3{Wander(3.3f, rate), Wander(4.4f, rate), 0} * staticShakeRotAmp};
}

GameplayCamera::Shake GameplayCamera::SpeedShake(const CarComponents& car) const {
    if (mode != DrivingFollowClose && mode != DrivingFollowFar) return {};
    const DrivingFollowCameraSettings& settings = mode == DrivingFollowClose ? followCloseSettings : followFarSettings;
    const float strength = InverseLerp(0, settings.shakeMaxSpeed, car.carController()->speedKmh);
    return {Tremble(settings.shakeRate) * settings.speedShakePosAmp * strength,
            Nod(settings.shakeRate) * settings.speedShakeRotAmp * strength};
}

GameplayCamera::Shake GameplayCamera::RevvingShake(const CarComponents& car) {
    constexpr float kEasing = 8;  // Per second.
    constexpr float kShareInside = 0.2f;
    const CarController& controller = *car.carController();
    // Engine speed counts only in neutral and in its top tenth: a ratio of 0.95 gives 0.5.
    const float revs = controller.gear == 0 ? InverseLerp(0.9f, 1, controller.engineRpmRatio()) : 0;
    const float slip = InverseLerp(revvingShakeMinSlipVel, revvingShakeMaxSlipVel, controller.maxLongSlip);
    // The stronger cause wins, and easing keeps the shake from starting or stopping abruptly.
    revvingShakeRatio = Lerp(revvingShakeRatio, std::max(revs, slip), kEasing * Time::Delta());
    const float strength = revvingShakeRatio * (mode == DrivingInterior ? kShareInside : 1);
    return {Tremble(revvingShakeRate) * revvingShakePosAmp * strength,
            Nod(revvingShakeRate) * revvingShakeRotAmp * strength};
}

}  // namespace ct
