#include "platform/physics/WheelCollider.h"

#include "platform/physics/Space.h"

namespace ct {
namespace {

/// The share of its sliding that a tyre takes out in one step. All four act at once, so more would overshoot.
constexpr float kSlipRemoved = 0.5f;
/// A wheel that has gone farther than this since it last looked for the ground, as a car that is put somewhere else,
/// looks again.
constexpr float kFarthestRolledMetres = 1;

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
    grounded = probedLastStep = false;
}

void WheelCollider::OnPhysicsStep() {
    if (!body) return;
    // The ray starts a radius higher, so that a car set down too low still finds the road and rises.
    const Vec3 up = Object().Up(), top = Position();
    const Probe probe{top + up * radius, -up, suspensionDistance + 2 * radius};
    std::optional<float> distance;
    if (!probeEveryStep && probedLastStep && Distance(probe.origin, probedFrom) < kFarthestRolledMetres) {
        distance = OnLastSurface(probe);
        probedLastStep = false;
    } else {
        const std::optional<CastHit> hit = physics::Space::Current().Cast(
            {probe.origin, probe.direction, 0, probe.reach}, Triggers::Ignore, [&](const Collider& other) {
                return !other.isTrigger && (groundLayers & MaskOf(other.Object().GetLayer())) &&
                       other.Internals().body != body;
            });
        if (hit) distance = hit->distance, surfacePoint = hit->point, surfaceNormal = hit->normal;
        probedLastStep = true;
        probedFrom = probe.origin;
    }
    grounded = distance.has_value();
    compression = distance ? std::min(probe.reach - *distance, suspensionDistance + radius / 2) : 0;
    if (!distance) return;

    const Vec3 velocity = body->PointVelocity(top);
    const float load = std::max(compression * spring - Dot(velocity, surfaceNormal) * damper, 0.f);
    const Vec3 side = Normalized(ProjectOnPlane(AngleAxis(steerAngle, up) * Object().Right(), surfaceNormal));
    const Vec3 rolling = Cross(side, surfaceNormal);
    const auto forceToHold = [&](Vec3 axis) {
        return axis.y * load - Dot(velocity, axis) * kSlipRemoved * body->Mass() / 4 / Time::kPhysicsStep;
    };
    const float brake = brakeTorque / radius, motor = motorTorque / radius;
    const float lengthwise = motor + Clamp(forceToHold(rolling) - motor, -brake, brake);
    const Vec3 tire = ClampLength(side * forceToHold(side) + rolling * lengthwise, grip * load);
    body->AddForceAtPosition(surfaceNormal * load + tire, top);
    spinAngle = Repeat(spinAngle + Dot(velocity, rolling) / radius * kRadToDeg * Time::kPhysicsStep, 360);
}

std::optional<float> WheelCollider::OnLastSurface(const Probe& probe) const {
    if (!grounded) return std::nullopt;
    const float approach = -Dot(probe.direction, surfaceNormal);
    if (approach <= 0) return std::nullopt;
    const float distance = Dot(probe.origin - surfacePoint, surfaceNormal) / approach;
    if (distance < 0 || distance > probe.reach) return std::nullopt;
    return distance;
}

}  // namespace ct
