/*
 * Turns the driver's input into forces on the car. Each frame, UpdateSteering works out the
 * steering angle and FeedWheels passes torques, brakes and angles to the wheel colliders, then
 * poses the visible wheels. Each physics step adds air drag, anti-roll and drift assist directly
 * to the rigid body. The wheels must be ordered front left, front right, rear left, rear right,
 * since axles are addressed by index.
 */
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarState.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Gizmos.h"

namespace ct {
namespace {

constexpr Vec2 kAssistKmh{0.1f, 3};   // Over which the counter-steer fades in.
constexpr Vec2 kAssistDegrees{2, 3};  // Of slide.

/// 1 at full droop, 0 at the top of the travel.
float Extension(const WheelColliderNew& wheel) {
    // A wheel in the air hangs at full droop and has no hit point to measure.
    if (!wheel.grounded) return 1;
    // The ground lies below the wheel object, so its local y is negative. A hit 0.45 m down with a
    // radius of 0.35 and a travel of 0.2 gives 0.5.
    return (-wheel.Object().InverseTransformPoint(wheel.hitPoint).y - wheel.radius) / wheel.travelSmooth;
}

}  // namespace

Vec3 CarController::AxleMiddle(Side axle) const {
    const int left = axle == Side::Front ? 0 : 2;
    return (wheels[left].wc->Position() + wheels[left + 1].wc->Position()) / 2.f;
}

void CarController::SetCoG() {
    const Ref<RigidBody> body = components()->rb();
    if (!body) return;
    const Vec3 point = Lerp(AxleMiddle(Side::Rear), AxleMiddle(Side::Front), cogPosition) + Object().Up() * cogHeight;
    Vec3 local = Object().InverseTransformPoint(point);
    local.x = 0;  // Far from the origin, rounding would make the car lean.
    body->SetCenterOfMass(local);
}

void CarController::UpdateSteering() {
    const float forwardKmh = speedLinear * kKmhPerMetrePerSecond;
    // The slide angle is positive when the car travels to the right of its nose, so adding it
    // steers into the slide. At a ratio of 0.5, a 20 degree slide adds 10 degrees once both fades
    // are complete.
    const float assist = !steerAssist
                             ? 0
                             : speedAngle * steerAssistRatio * InverseLerp(kAssistKmh.x, kAssistKmh.y, forwardKmh) *
                                   InverseLerp(kAssistDegrees.x, kAssistDegrees.y, std::abs(speedAngle));
    // At speed, full lock is the angle at which the front tyres grip best.
    const float bestAngle = (wheels[0].wc->perfectSlipAngle + wheels[1].wc->perfectSlipAngle) / 2;
    // With a maximum of 40 degrees, a best angle of 10 and the limit speed at 80 km/h, full lock
    // at 40 km/h is 25 degrees.
    const float lock = steerLimit ? Lerp(maxSteerAngle, bestAngle, forwardKmh / steerLimitMaxSpeed) : maxSteerAngle;
    // The sum is clamped because assist and driver may steer the same way.
    steerAngle = Clamp(assist + lock * smoothSteerInput, -maxSteerAngle, maxSteerAngle);
}

void CarController::FeedWheels() {
    // A car whose engine is off stands on its full foot brake, whatever the pedal says.
    const bool parked = components()->carState()->engineState == EngineState::Off;
    const float footBrake = maxBrakeTorque * (parked ? 1 : brakeInput);
    for (const WheelSetup& wheel : wheels) {
        WheelColliderNew& wc = *wheel.wc;
        wc.handbraking = wheel.handbrake && handbrakeInput;
        // Lifting off the gas slows the driven wheels: at 0.4 gas, 0.6 * 500 = 300 N m.
        const float engineDrag = wheel.drive && !wc.locked ? (1 - gasInput) * rollResist : 0;
        wc.motorTorque = wheel.drive ? driveForce : 0;
        // The strongest brake counts, not the sum, so the handbrake adds nothing to a harder foot
        // brake.
        wc.brakeTorque = std::max({wc.handbraking ? maxHandbrakeTorque : 0, footBrake, engineDrag});
        wc.steerAngle = wheel.steer ? steerAngle : 0;
        wc.angularVelocityLimit = maxWheelsAngVel;
        wc.slipsCombineRatio = tractionControl ? 0 : 1;
        if (!wheel.wheelTransform) continue;
        wheel.wheelTransform->SetPose(wc.GetWorldWheelPos(),
                                      Rotation() * Euler(wc.angularPosition * kRadToDeg, wc.steerAngle, 0));
    }
}

void CarController::OnPhysicsStep() {
    RigidBody& body = *components()->rb();
    // Drag grows with the square of the speed and points against it: 900 N at 30 m/s.
    body.AddForce(-body.Velocity() * (Length(body.Velocity()) * airResist));
    ApplyAntiRoll(*wheels[0].wc, *wheels[1].wc);
    ApplyAntiRoll(*wheels[2].wc, *wheels[3].wc);
    ApplyDriftAssist();
}

void CarController::ApplyAntiRoll(const WheelColliderNew& left, const WheelColliderNew& right) {
    RigidBody& body = *components()->rb();
    // When the body leans right, the left side is more extended: 0.7 against 0.5 gives 1000 N,
    // which pulls the left side down and lifts the right. A wheel in the air counts in the
    // difference but receives no force.
    const float force = (Extension(left) - Extension(right)) * antiroll;
    if (left.grounded) body.AddForceAtPosition(left.Object().Up() * -force, left.hitPoint);
    if (right.grounded) body.AddForceAtPosition(right.Object().Up() * force, right.hitPoint);
}

/// Turns the nose back towards the direction of travel before a slide becomes a spin.
void CarController::ApplyDriftAssist() {
    const float slide = SlideAngle();
    // Both factors must be above zero. With the defaults, a 60 degree slide at 20 km/h gives a
    // strength of 0.5, which makes 2500 N at each axle.
    const float strength = InverseLerp(driftAssistMinSpeed, driftAssistMaxSpeed, speedKmh) *
                           InverseLerp(driftAssistMinAngle, driftAssistMaxAngle, std::abs(slide));
    if (speedLinear < 0 || strength == 0) return;
    RigidBody& body = *components()->rb();
    const Vec3 atFront = Object().Right() * (0.5f * driftAssistPower * strength * Sign(slide));
    // The axles are pushed in opposite directions, so with all wheels down the pair turns the car
    // without shoving it sideways. An axle takes part only with both its wheels on the ground.
    if (wheels[2].wc->grounded && wheels[3].wc->grounded) body.AddForceAtPosition(-atFront, AxleMiddle(Side::Rear));
    if (wheels[0].wc->grounded && wheels[1].wc->grounded) body.AddForceAtPosition(atFront, AxleMiddle(Side::Front));
}

void CarController::OnDrawGizmos() {
    // The same point that SetCoG derives, before its sideways offset is removed.
    const Vec3 middle = Lerp(AxleMiddle(Side::Rear), AxleMiddle(Side::Front), cogPosition);
    Gizmos::DrawSphere(middle + Object().Up() * cogHeight, 0.1f, {1, 0, 0});
}

}  // namespace ct
