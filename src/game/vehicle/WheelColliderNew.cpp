/*
 * Simulates one wheel's suspension and passes its forces to the car's body. Each physics step
 * eases the travel, casts for the ground, then works out the spring, the slip and the tyre before
 * applying the sum. The order matters, because every stage reads what the earlier ones stored,
 * above all hitDistance and compression.
 */
#include "game/vehicle/WheelColliderNew.h"

#include "game/vehicle/CarController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Gizmos.h"

namespace ct {
namespace {

constexpr float kTravelEasing = 10;  // Per second.

}  // namespace

void WheelColliderNew::Fields(FieldList& fields) {
    CT_FIELDS(fields, wheelSide, mass, springForce, damper, radius, sideOffset, travel, lateralGrip, longitudinalGrip);
    CT_STATE_FIELDS(fields, travelSmooth, surfaceGripFactor, tireGripFactor, motorTorque, brakeTorque, steerAngle,
                    grounded, compression, tireForce, angularVelocity, slipVelocity, slipRatio, slipAngle, locked,
                    linearDelta, angularDelta, torqueDelta, tBack, fBackRaw, fBack);
}

void WheelColliderNew::SetTravel(float value) {
    travel = value;
    // The first travel is taken at once, with the wheel hanging fully; later changes are eased in
    // by OnPhysicsStep.
    if (travelSmooth != 0) return;
    travelSmooth = value;
    hitDistance = travelSmooth + radius;
}

Vec3 WheelColliderNew::Right() const { return Rotation() * (AngleAxis(steerAngle, kUp) * kRight); }
Vec3 WheelColliderNew::Forward() const { return Rotation() * (AngleAxis(steerAngle, kUp) * kForward); }

float WheelColliderNew::SprungMass() const {
    const CarComponents& car = *components();
    const float frontShare = car.carController() ? car.carController()->cogPosition : 0.5f;
    const bool inFront = car.Object().InverseTransformPoint(Position()).z >= 0;
    // A front share of 0.6 on a 1500 kg car puts 0.6 * 1500 * 0.5 = 450 kg on each front wheel.
    return Clamp01(inFront ? frontShare : 1 - frontShare) * car.rb()->Mass() * 0.5f;
}

float WheelColliderNew::CompressionAtRest() const { return SprungMass() * Length(Physics::kGravity) / springForce; }

Vec3 WheelColliderNew::GetWorldWheelPos() const {
    return Position() - Object().Up() * (hitDistance - radius) + Object().Right() * sideOffset;
}

void WheelColliderNew::Settle() {
    angularVelocity = 0;
    // Forgetting the last hit makes the next spring velocity 0, so a jump in height in between
    // causes no damper force.
    hasLastHit = false;
}

void WheelColliderNew::OnPhysicsStep() {
    travelSmooth = Lerp(travelSmooth, travel, Time::Delta() * kTravelEasing);
    CastToGround();
    // Without a controller the wheel still follows the ground, but it exerts no force.
    if (!components()->carController()) return;
    RigidBody& body = *components()->rb();
    UpdateSpring();
    GetPerfectSlipRatioAngle();
    StepTire(body);
    if (grounded) ApplyForces(body);
}

void WheelColliderNew::CastToGround() {
    const Vec3 up = Object().Up(), top = Position() + Object().Right() * sideOffset;
    const float reach = travelSmooth + radius;
    // The sphere starts one radius above the mount, so hitDistance includes that radius. With
    // radius 0.35 and travel 0.2 the reach is 0.55; a hit at 0.5 means 0.05 of compression.
    const std::optional<CastHit> hit =
        Physics::SphereCast(top + up * radius, radius, -up, reach, physicsSettings->wheelRaycastMask);
    grounded = hit.has_value();
    // In the air the wheel hangs at full reach, which makes the compression 0.
    hitPoint = hit ? hit->point : top - up * reach;
    hitNormal = hit ? hit->normal : up;
    hitDistance = hit ? hit->distance : reach;
    hitCollider = hit ? hit->collider : nullptr;
    compression = reach - hitDistance;
}

void WheelColliderNew::UpdateSpring() {
    if (!std::exchange(hasLastHit, true)) lastHitDistance = hitDistance;
    // Falling from 0.50 to 0.49 m within 0.02 s gives -0.5 m/s, and the minus sign below turns
    // that into a damper force that adds to the spring's.
    springVelocity = grounded ? (hitDistance - lastHitDistance) / Time::Delta() : 0;
    calculatedSpringForce = compression * springForce;
    calculatedDamperForce = -springVelocity * damper;
    hitForce = Normalized(hitNormal) * (calculatedSpringForce + calculatedDamperForce);
    lastHitDistance = hitDistance;
}

void WheelColliderNew::ApplyForces(RigidBody& body) {
    const Vec3 force = hitForce + tireForce.x * Right() + tireForce.z * Forward() + AntiSlideForce();
    // Pushing above the ground lessens roll and dive.
    const Vec3 lift = Object().TransformVector(kUp * ((1 - CompressionAtRest()) * travelSmooth));
    body.AddForceAtPosition(force, hitPoint + lift);
}

/// Keeps a car on a slope from creeping sideways, and while it is braked also from creeping lengthwise.
Vec3 WheelColliderNew::AntiSlideForce() const {
    // This is the part of straight down that lies along the surface. It is zero on level ground,
    // so no holding force arises there.
    const Vec3 downhill = Cross(Cross(hitNormal, kDown), hitNormal);
    // The dot product is negative on ground that faces up, so the force points uphill. On a 10
    // degree slope, 4000 N of spring force gives about 684 N.
    const Vec3 holding = downhill * (calculatedSpringForce * Dot(hitNormal, kDown));
    const Vec3 right = Right(), forward = Forward();
    // Clamping the grip to 1 keeps the wheel from pushing back harder than the slope pulls.
    Vec3 force = right * (Clamp01(lateralGrip) * Dot(holding, right));
    if (IsBraked()) force += forward * (Clamp01(longitudinalGrip) * Dot(holding, forward));
    return force;
}

void WheelColliderNew::OnDrawGizmos() {
    if (grounded) Gizmos::DrawSphere(hitPoint, 0.03f, {1, 0, 0});
}

}  // namespace ct
