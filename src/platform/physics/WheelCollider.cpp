#include "platform/physics/WheelCollider.h"

#include "platform/physics/Space.h"

namespace ct {
namespace {

/// The share of its sliding that a tyre takes out in one step. All four act at once, so more would overshoot.
constexpr float kSlipRemoved = 0.5f;

}  // namespace

void WheelCollider::Fields(FieldList& fields) {
    CT_FIELDS(fields, radius, suspensionDistance, spring, damper, grip, groundLayers);
    CT_STATE_FIELDS(fields, motorTorque, brakeTorque, steerAngle, grounded);
}

bool WheelCollider::IsGrounded() const { return grounded; }

Vec3 WheelCollider::WheelPosition() const { return Position() - Object().Up() * (suspensionDistance - compression); }

Quat WheelCollider::WheelRotation() const { return Rotation() * Euler(spinAngle, steerAngle, 0); }

void WheelCollider::OnEnable() {
    body = Object().GetInParents<RigidBody>();
    grounded = false;
}

void WheelCollider::OnPhysicsStep() {
    if (!body) return;
    // The ray starts a radius higher, so that a car set down too low still finds the road and rises.
    const Vec3 up = Object().Up(), top = Position();
    const float reach = suspensionDistance + 2 * radius;
    const std::optional<CastHit> hit = physics::Space::Current().Cast(
        {top + up * radius, -up, 0, reach}, Triggers::Ignore, [&](const Collider& other) {
            return !other.isTrigger && (groundLayers & MaskOf(other.Object().GetLayer())) &&
                   other.Internals().body != body;
        });
    grounded = hit.has_value();
    compression = hit ? std::min(reach - hit->distance, suspensionDistance + radius / 2) : 0;
    if (!hit) return;

    const Vec3 velocity = body->PointVelocity(top);
    const float load = std::max(compression * spring - Dot(velocity, hit->normal) * damper, 0.f);
    const Vec3 side = Normalized(ProjectOnPlane(AngleAxis(steerAngle, up) * Object().Right(), hit->normal));
    const Vec3 rolling = Cross(side, hit->normal);
    const auto forceToHold = [&](Vec3 axis) {
        return axis.y * load - Dot(velocity, axis) * kSlipRemoved * body->Mass() / 4 / Time::kPhysicsStep;
    };
    const float brake = brakeTorque / radius, motor = motorTorque / radius;
    const float lengthwise = motor + Clamp(forceToHold(rolling) - motor, -brake, brake);
    const Vec3 tire = ClampLength(side * forceToHold(side) + rolling * lengthwise, grip * load);
    body->AddForceAtPosition(hit->normal * load + tire, top);
    spinAngle = Repeat(spinAngle + Dot(velocity, rolling) / radius * kRadToDeg * Time::kPhysicsStep, 360);
}

}  // namespace ct
