/*
 * Works out one wheel's tyre for a physics step: how the torques change its spin, how far the
 * tread slips, and what force the ground gives back. StepTire drives it in a fixed order, since
 * each stage reads fields that the one before wrote: SpinFromTorques sets linearVelocity and
 * locked, MeasureSlip turns them into slipRatio and slipAngle, AvailableGrip caps the force, and
 * PushAgainstGround spends that grip and corrects the spin. The curves are rebuilt from the
 * current spring load whenever they are asked for.
 */
#include "game/vehicle/TireCurves.h"
#include "game/vehicle/WheelColliderNew.h"
#include "platform/physics/RigidBody.h"

namespace ct {
namespace {

constexpr float kKilonewton = 1000;
constexpr float kCreepSpeed = 0.5f;  // m/s; slower than this, a brake holds the car instead of sliding.
constexpr float kRollingSpeed = 1;   // m/s; the slip ratio is never measured against less.
constexpr float kLeastSlipRatio = -1, kMostSlipRatio = 2.5f;
constexpr float kLeastRearSlipRatio = -0.1f;  // So that the foot brake leaves the rear its side grip.

float FiniteOrZero(float value) { return std::isfinite(value) ? value : 0; }

}  // namespace

const PhysicsSettings::LongCoefficients& WheelColliderNew::longValues() const {
    return wheelSide == Side::Rear ? physicsSettings->rearTire_longFrictionValues
                                   : physicsSettings->frontTire_longFrictionValues;
}

const PhysicsSettings::LatCoefficients& WheelColliderNew::latValues() const {
    return wheelSide == Side::Rear ? physicsSettings->rearTire_latFrictionValues
                                   : physicsSettings->frontTire_latFrictionValues;
}

float WheelColliderNew::EvaluateLongCurve(float ratio, float load, float friction) const {
    return TireCurve::Longitudinal(longValues(), load, friction).Force(ratio);
}

float WheelColliderNew::EvaluateLatCurve(float angle, float load, float friction) const {
    return TireCurve::Lateral(latValues(), load, friction).Force(angle);
}

TireCurve WheelColliderNew::LongCurve() const {
    // The load goes in as kN, so a spring push of 4000 N enters the curve as 4.
    return TireCurve::Longitudinal(longValues(), Load() / kKilonewton,
                                   longitudinalGrip * surfaceGripFactor * tireGripFactor);
}

TireCurve WheelColliderNew::LatCurve() const {
    return TireCurve::Lateral(latValues(), Load() / kKilonewton, lateralGrip * surfaceGripFactor * tireGripFactor);
}

// Has to run once the spring's force is known and before StepTire, which divides by both results.
void WheelColliderNew::GetPerfectSlipRatioAngle() {
    perfectSlipRatio = LongCurve().PeakSlip(0.01f, 0.5f, 0);
    perfectSlipAngle = LatCurve().PeakSlip(0.5f, 20, -kInfinity);
}

void WheelColliderNew::StepTire(const RigidBody& body) {
    worldVelocity = body.PointVelocity(hitPoint);
    localVelocity = Length(worldVelocity) <= 1e-5f ? Vec3{}
                                                   : Vec3{Dot(worldVelocity, Right()), Dot(worldVelocity, hitNormal),
                                                          Dot(worldVelocity, Forward())};
    const float sideways = localVelocity.x, rolling = localVelocity.z;
    // A solid disc: 20 kg at 0.3 m gives 0.9 kg m².
    const float inertia = 0.5f * mass * radius * radius;

    SpinFromTorques(inertia);
    MeasureSlip();
    const Vec2 grip = AvailableGrip();
    // Near standstill the force shrinks with the sideways speed instead of flipping at full grip:
    // under a 4000 N load, 0.2 m/s asks for at most 800 N.
    tireForce = {-Sign(sideways) * std::min(grip.x, Load() * std::abs(sideways)), 0, 0};
    if (grounded) PushAgainstGround(inertia, grip.y);

    if (angularVelocityLimit > 0) angularVelocity = Clamp(angularVelocity, -angularVelocityLimit, angularVelocityLimit);
    // The spin carries over to the next step, so one NaN would otherwise stay for good.
    if (std::isnan(angularVelocity)) angularVelocity = 0;
    angularPosition = std::fmod(angularPosition + angularVelocity * Time::Delta(), 2 * kPi);
    slipVelocity = angularVelocity * radius - rolling;

    if (locked) angularVelocity = 0;
    // A locked wheel at a crawl is topped up to the holding force, less what PushAgainstGround
    // already gave; the top-up is never negative.
    if (locked && std::abs(rolling) < kCreepSpeed) {
        const float unused = std::min(grip.y, Load() * std::abs(rolling)) - std::abs(tireForce.z);
        tireForce.z -= Sign(rolling) * std::max(unused, 0.f);
    }
    // WheelSlips copies these values, so a wheel in the air reports no slip.
    if (!grounded) slipAngle = slipVelocity = slipRatio = 0;
}

void WheelColliderNew::SpinFromTorques(float inertia) {
    const float step = Time::Delta(), rolling = localVelocity.z;
    const bool pastRedline = angularVelocityLimit > 0 && std::abs(rolling) / radius > angularVelocityLimit &&
                             Sign(motorTorque) == Sign(rolling);
    // Clears the field itself, so a later IsBraked compares the brake with zero. With a limit of
    // 100 rad/s and a 0.3 m radius, the motor is cut above 30 m/s.
    if (pastRedline || IsBraked()) motorTorque = 0;

    // The torque that ends the present spin in exactly one step: 0.9 kg m² at 10 rad/s over 0.02 s
    // needs 450 N m. At a crawl the brake is capped to it, so that it cannot throw the wheel into
    // reverse.
    const float stoppingTorque = inertia * std::abs(angularVelocity) / step;
    const float brake = std::abs(rolling) < kCreepSpeed ? std::min(brakeTorque, stoppingTorque) : brakeTorque;
    angularVelocity += (motorTorque - brake * Sign(angularVelocity)) / inertia * step;

    const float spinLostToBrake = brakeTorque / inertia * step;
    // Without brake torque neither test can hold, so a free wheel does not lock.
    locked = rolling > 0 ? stoppingTorque < brakeTorque : std::abs(angularVelocity) < spinLostToBrake / 2;
    linearVelocity = angularVelocity * radius;
}

void WheelColliderNew::MeasureSlip() {
    const float speed = std::abs(localVelocity.z);
    // A tread at 22 m/s over ground at 20 m/s gives (1.1 - 1) * 0.65 = 0.065. The floor under the
    // speed keeps a standing car from dividing by zero.
    slipRatio = (linearVelocity / std::max(speed, kRollingSpeed) - 1) * slipRatioMult;
    // A rolling tyre always has its peak at hand; PushAgainstGround takes only what it needs of that.
    if (speed > kRollingSpeed && !locked) slipRatio = Sign(slipRatio) * std::max(slipRatio, perfectSlipRatio);
    slipRatio = Clamp(slipRatio, kLeastSlipRatio, kMostSlipRatio);
    if (wheelSide == Side::Rear && !handbraking) slipRatio = std::max(slipRatio, kLeastRearSlipRatio);
    // A purely sideways slide divides by zero and still gives 90 degrees; only 0 / 0 at standstill
    // is NaN, and becomes 0.
    slipAngle = FiniteOrZero(std::abs(std::atan(localVelocity.x / localVelocity.z)) * kRadToDeg);
}

Vec2 WheelColliderNew::AvailableGrip() const {
    const TireCurve lengthwise = LongCurve(), sideways = LatCurve();
    const float longShare = std::abs(slipRatio / perfectSlipRatio), latShare = std::abs(slipAngle / perfectSlipAngle);
    const float combined = std::max(std::sqrt(longShare * longShare + latShare * latShare), 0.0001f);
    const auto mixed = [this](float alone, float shared) {
        return FiniteOrZero(std::abs(Lerp(alone, shared, slipsCombineRatio)));
    };
    return {mixed(sideways.Force(slipAngle), sideways.Force(perfectSlipAngle * combined) * latShare / combined),
            mixed(lengthwise.Force(std::abs(slipRatio)),
                  lengthwise.Force(perfectSlipRatio * combined) * longShare / combined)};
}

/// With the force that would match tread and ground within this step, as far as the grip allows.
void WheelColliderNew::PushAgainstGround(float inertia, float grip) {
    const float step = Time::Delta(), rolling = localVelocity.z;
    linearDelta = linearVelocity - rolling;
    angularDelta = linearDelta / radius;
    torqueDelta = inertia * angularDelta;
    // With 0.9 kg m², a 0.3 m radius and a 3 m/s difference, 0.02 s needs 450 N m, or 1500 N at
    // the tread. If the grip is only 1000 N, a third of the difference remains as slip.
    tBack = std::abs(torqueDelta) / step;
    fBackRaw = tBack / radius;
    fBack = std::min(fBackRaw, grip);
    tireForce.z = fBack * Sign(linearDelta);
    // The spin takes the reaction before the sign may be turned below, so that change touches only
    // the push on the car.
    angularVelocity -= radius * tireForce.z / inertia * step;
    // A strong brake overshoots zero, so the wheel flutters; rolling backward that must not drive the car on.
    if (IsBraked() && tireForce.z < 0 && rolling < -kCreepSpeed) tireForce.z = -tireForce.z;
}

}  // namespace ct
