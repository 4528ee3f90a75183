/*
 * Drives a pooled car along its route, frame by frame. StartMovement resets it on a route point;
 * after that OnFrame measures the speed, fades the car, checks whether the camera has lost it, and
 * works the wheels. The steps share the steering, gas and brake inputs, and their order matters:
 * DriveWheels runs before the new inputs are worked out, so the wheels act on those of the frame
 * before. The car hands itself back through ReturnToPool when it has faded out or run out of a
 * one-way route.
 */
#include "game/world/TrafficCar.h"

#include "game/gameplay/GameplayCamera.h"
#include "game/world/TrafficManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Gizmos.h"
#include "platform/render/Renderer.h"

namespace ct {
namespace {

constexpr float kKmhPerMetreASecond = 3.6f;
constexpr float kFadePerSecond = 2;
constexpr float kCrashImpulse = 1000;  // N s.
constexpr float kCrashSeconds = 10;
constexpr float kNoseMetres = 2;
constexpr float kShadowLiftMetres = 0.02f;
constexpr size_t kSteeredWheels = 2;
/// Farther from the camera a car looks ahead in every other frame, half of them in each, and so brakes a frame later
/// for what is in its way; the player, whom it must see at once, is always nearer than this when it can.
constexpr float kEveryFrameMetres = 40;
/// How much nearer than where its wheels or shadow start to be drawn they are placed again, for a car that nears fast.
constexpr float kSeenMarginMetres = 8;

}  // namespace

void TrafficCar::Fields(FieldList& fields) {
    CT_FIELDS(fields, rb, wheelColliders, wheels, comPos, maxMotorForce, maxBrakeForce, maxSteerAngle, engineSound,
              minPitch, maxPitch, engineVolume, paintRenderers, bodyOpaqueMaterial, bodyTransparentMaterial,
              detectionRadius, maxSpeedForward, speedWhileSteering, slowSpeedSteerAngle, hardTurnBrakingDistance,
              steerSpeed, avoidanceRaycastOrigin, avoidanceLength, avoidanceSpherecastRadius, avoidanceRaycastMask,
              notVisibleTimeToReturnToPool, notVisibleDistance, returnToPoolMinDistance);
    CT_OPTIONAL_FIELDS(fields, shadowParent, shadowRenderer);
    CT_STATE_FIELDS(fields, route, currentRoutePoint, moving, disappearing, crashed, otherCarAhead, alpha, shadowRatio,
                    xInput, gasInput, brakeInput, targetSpeed, speed);
}

// Waking from the pool enables the car again, so SoundEngine brings the engine up from silence on
// each run.
void TrafficCar::OnEnable() { engineSound->volume = 0; }

void TrafficCar::OnStart() {
    rb->SetCenterOfMass(Object().InverseTransformPoint(comPos->Position()));
    // Farther off its level of detail leaves out the wheels, and nobody sees where they are.
    const Ref<LodGroup> lod = Get<LodGroup>();
    const Ref<Renderer> wheel = wheels.empty() ? nullptr : wheels.front()->Get<Renderer>();
    // The last level that contains the first wheel decides, which relies on the levels being
    // ordered from near to far. Without a wheel or a level of detail group the distance stays
    // infinite and the wheels are placed at any range.
    for (const LodGroup::Level& level : lod ? lod->levels : std::vector<LodGroup::Level>{}) {
        if (wheel && std::ranges::count(level.renderers, wheel) > 0) wheelsSeenMetres = level.upToDistance;
    }
}

void TrafficCar::StartMovement(TrafficRoute& newRoute, int firstPoint, Color color) {
    // A car started while traffic is forbidden is still at alpha 0 when Fade first runs, so it
    // goes straight back to the pool.
    disappearing = TrafficManager::Instance->trafficNotAllowed;
    SetAlpha(0);
    for (const TrafficCarRenderer& part : paintRenderers) part.Paint(color);
    route = newRoute;
    startRoutePoint = firstPoint;
    StartMovement();
}

// Needs `route` and `startRoutePoint` to be set. A pooled car still has the state of its last run,
// so motion, timers and flags are all reset here.
void TrafficCar::StartMovement() {
    currentRoutePoint = route->After(startRoutePoint);
    const Vec3 start = route->points[startRoutePoint];
    Object().SetPose(start, LookRotation(CurrentRoutePointPos() - start));
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
    moving = true;
    notVisible = crashed = otherCarAhead = false;
    notVisibleTimer = crashTimer = avoidance = 0;
    static int started = 0;
    // The counter is shared by all cars, so successive starts get 0, 1, 0, 1 and the distant looks
    // are spread over both frames.
    lookingFrames = started++ % 2;
    speedMult = Random::Shared().Range(0.8f, 1.2f);
}

void TrafficCar::ReturnToPool() { TrafficManager::Instance->ReturnToPool(*this); }

void TrafficCar::OnCollidedWithCar(float force) {
    // Only sets the flag: WaitOutCrash clears it, and another knock during the wait does not
    // restart the timer.
    if (force > kCrashImpulse) crashed = true;
}

void TrafficCar::OnContactStart(const Contact& contact) {
    if (MaskOf(contact.other->Object().GetLayer()) & MaskOf(Layer::kPlayerCar, Layer::kRemoteCar))
        OnCollidedWithCar(Length(contact.impulse));
}

Vec3 TrafficCar::CurrentRoutePointPos() const { return route->points[currentRoutePoint]; }

Vec3 TrafficCar::SpherecastDir() const {
    // Looks half as far again into the turn as the wheels point: at full input and 38 degrees of
    // steering, 57 degrees.
    return AngleAxis(xInput * maxSteerAngle * 1.5f, kUp) * avoidanceRaycastOrigin->Forward();
}

void TrafficCar::OnFrame() {
    speed = Length(rb->Velocity()) * kKmhPerMetreASecond;
    if (moving) {
        const Ref<Camera> eye = Camera::Main();
        // The margin is added to the distance, so a car 50 m away is treated as if at 58 m.
        // Without a camera the result is 0, and wheels and shadow are placed as for a near car.
        const float seen = eye ? Distance(Position(), eye->Position()) + kSeenMarginMetres : 0;
        // May return the car to the pool while the rest of this frame still runs; FollowRoute may
        // then ask again, which the manager ignores.
        Fade();
        CheckVisibility();
        DriveWheels(seen <= wheelsSeenMetres);
        if (!shadowRenderer || seen <= shadowRenderer->drawDistance) PlaceShadow();
        SoundEngine();
        Steer();
        ChooseSpeed();
        WorkPedals();
        FollowRoute();
    }
    // Must follow WorkPedals, whose inputs it overrides while the car is crashed; DriveWheels
    // applies them in the next frame.
    WaitOutCrash();
    TintShadow();
}

void TrafficCar::SetAlpha(float value) {
    // The clamp lets the fade end on exactly 0 or 1, which the comparisons here and in Fade depend
    // on.
    alpha = Clamp01(value);
    for (const TrafficCarRenderer& part : paintRenderers) {
        part.renderer->properties.SetFloat("_Visiblity", alpha);
        part.renderer->materials[0] = alpha == 1 ? bodyOpaqueMaterial : bodyTransparentMaterial;
    }
}

void TrafficCar::Fade() {
    const float step = kFadePerSecond * Time::Delta();
    if (disappearing) {
        SetAlpha(alpha - step);
        if (alpha == 0) ReturnToPool();
    } else if (alpha < 1) {
        SetAlpha(alpha + step);
    }
}

void TrafficCar::CheckVisibility() {
    const SceneObject& camera = GameplayCamera::Instance->Object();
    const Vec3 offset = Position() - camera.Position();
    notVisible = Dot(offset, camera.Forward()) < 0 || Length(offset) > notVisibleDistance;
    notVisibleTimer = notVisible ? notVisibleTimer + Time::Delta() : 0;
    // Both conditions must hold: with the defaults, a car behind the camera for over 3 s goes at
    // 60 m but stays at 30 m. Once `disappearing` is set, coming back into view does not cancel
    // it; only a new start does.
    const bool forgotten = notVisibleTimer > notVisibleTimeToReturnToPool && Length(offset) > returnToPoolMinDistance;
    if (forgotten || TrafficManager::Instance->trafficNotAllowed) disappearing = true;
}

void TrafficCar::DriveWheels(bool seen) {
    for (size_t i = 0; i < wheelColliders.size(); ++i) {
        WheelCollider& wheel = *wheelColliders[i];
        if (seen) wheels[i]->SetPose(wheel.WheelPosition(), wheel.WheelRotation());
        wheel.probeEveryStep = seen;
        wheel.motorTorque = gasInput * maxMotorForce;
        wheel.brakeTorque = brakeInput * maxBrakeForce;
        if (i < kSteeredWheels) wheel.steerAngle = maxSteerAngle * xInput;
    }
}

void TrafficCar::PlaceShadow() {
    if (!shadowParent) return;
    // From the wheels' own places, which are where the seen wheels stand and are worked out also where none is seen.
    const auto wheel = [&](size_t i) { return wheelColliders[i]->WheelPosition(); };
    Vec3 contacts;
    for (size_t i = 0; i < wheelColliders.size(); ++i) contacts += wheel(i) - Object().Up() * wheelColliders[i]->radius;
    const Vec3 first = wheel(0);
    // Takes the ground's slope from the first three wheels, so there must be at least three, not
    // in one line, and their order decides which way the normal points.
    const Vec3 normal = Normalized(Cross(wheel(1) - first, wheel(2) - first));
    shadowParent->SetPose(contacts / static_cast<float>(wheelColliders.size()) + normal * kShadowLiftMetres,
                          LookRotation(ProjectOnPlane(Object().Forward(), normal), normal));
}

void TrafficCar::SoundEngine() {
    const float wobble = Lerp(0.8f, 1.2f, PerlinNoise(2 * Time::Now(), 0));
    engineSound->pitch = Lerp(minPitch, maxPitch, speed / maxSpeedForward * wobble);
    engineSound->volume = Lerp(engineSound->volume, engineVolume, 2 * Time::Delta());
}

void TrafficCar::Steer() {
    const Vec3 toPoint = ProjectOnPlane(CurrentRoutePointPos() - avoidanceRaycastOrigin->Position(), kUp);
    const float bearing = SignedAngle(Normalized(ProjectOnPlane(Object().Forward(), kUp)), toPoint, kUp);
    // A point 19 degrees to the side asks for half of a 38 degree lock. The input eases towards
    // that instead of jumping.
    xInput = Lerp(xInput, Clamp(bearing / maxSteerAngle, -1, 1), Time::Delta() * steerSpeed);
}

void TrafficCar::ChooseSpeed() {
    const Vec3 point = CurrentRoutePointPos();
    const float turn = Angle(point - route->points[route->Before(currentRoutePoint)],
                             route->points[route->After(currentRoutePoint)] - point);
    const float sharpness = InverseLerp(0, slowSpeedSteerAngle, turn);
    const float nearness = InverseLerp(hardTurnBrakingDistance, 0, Distance(Position(), point));
    // Slows only as far as the turn is both sharp and near. With the defaults, a 12 degree turn 16
    // m away gives 0.5 * 0.5 = 0.25, so 46 drops to 38.25 before the car's own factor.
    targetSpeed = Lerp(maxSpeedForward, speedWhileSteering, sharpness * nearness) * speedMult;
}

void TrafficCar::WorkPedals() {
    // In a skipped frame `avoidance` and `otherCarAhead` keep their last values, so the car goes
    // on braking for what it saw.
    if (Distance(Position(), GameplayCamera::Instance->Position()) < kEveryFrameMetres ||
        Time::FrameCount() % 2 == lookingFrames) {
        const auto obstacle = Physics::SphereCast(avoidanceRaycastOrigin->Position(), avoidanceSpherecastRadius,
                                                  SpherecastDir(), avoidanceLength, avoidanceRaycastMask);
        otherCarAhead = obstacle.has_value();
        // Braking rises over the first quarter of the reach: with 15 m, an obstacle at 13.1 m
        // gives about 0.5 and one at 11.25 m or nearer gives 1.
        avoidance = obstacle ? Clamp01((1 - obstacle->distance / avoidanceLength) * 4) : 0;
    }
    // For a target of 40 the gas is full up to 20, half at 30 and gone at 40, where the brake
    // begins; that is full at 48. An obstacle lowers the gas by as much as it sets the brake.
    gasInput = std::min(InverseLerp(targetSpeed, 0.5f * targetSpeed, speed), 1 - avoidance);
    brakeInput = std::max(InverseLerp(targetSpeed, 1.2f * targetSpeed, speed), avoidance);
}

void TrafficCar::FollowRoute() {
    if (Distance(Position() + Object().Forward() * kNoseMetres, CurrentRoutePointPos()) < detectionRadius) {
        currentRoutePoint = route->After(currentRoutePoint);
        // The run ends when the last point becomes the target: on a one-way route of 5 points, on
        // reaching point 3.
        if (route->oneWay && currentRoutePoint == route->Count() - 1) ReturnToPool();
    }
    // Catches a car that started on the last but one point. It already had the last as its target,
    // so reaching it wraps round to 0.
    if (route->oneWay && currentRoutePoint == 0) ReturnToPool();
}

void TrafficCar::WaitOutCrash() {
    if (!crashed) {
        crashTimer = 0;
        return;
    }
    brakeInput = 1;
    gasInput = xInput = 0;
    crashTimer += Time::Delta();
    crashed = crashTimer <= kCrashSeconds;
}

void TrafficCar::TintShadow() {
    if (!shadowRenderer) return;
    // The shadow fades as the car tips over: full when upright, half at an up component of 0.75,
    // none from 60 degrees of tilt.
    const float upright = InverseLerp(0.5f, 1, Object().Up().y);
    shadowRatio = Lerp(shadowRatio, alpha * upright, 5 * Time::Delta());
    shadowRenderer->properties.SetColor("_Color", kBlack.WithAlpha(shadowRatio));
}

void TrafficCar::OnDrawGizmos() {
    const Vec3 origin = avoidanceRaycastOrigin->Position();
    Gizmos::DrawArrow(origin, origin + SpherecastDir() * avoidanceLength, otherCarAhead ? Color{1, 0, 0} : kWhite);
}

}  // namespace ct
