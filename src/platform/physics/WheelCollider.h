#pragma once

#include "platform/scene/Component.h"

namespace ct {

class RigidBody;

/// A simple ray-cast wheel below a RigidBody, for traffic. Its object is the top of the suspension's travel.
class WheelCollider : public Component {
public:
    void Fields(FieldList& fields) override;
    bool IsFacility() const override { return true; }

    float radius = 0.32f;             ///< m.
    float suspensionDistance = 0.2f;  ///< m.
    float spring = 35000;             ///< N/m.
    float damper = 4000;              ///< N s/m.
    float grip = 1.2f;                ///< The largest tyre force, as a share of the load.
    LayerMask groundLayers = MaskOf(Layer::kDefault, Layer::kGround);

    float motorTorque = 0;  ///< N m.
    float brakeTorque = 0;  ///< N m.
    float steerAngle = 0;   ///< Degrees, positive to the right.
    /// Off, the ground is looked for in every other step only, and in the others the wheel rolls on across the surface
    /// that it last met: for a wheel that nobody is near enough to see ride over an edge a step late.
    bool probeEveryStep = true;

    bool IsGrounded() const;
    /// Where the visible wheel belongs, steered and spun.
    Vec3 WheelPosition() const;
    Quat WheelRotation() const;

    void OnEnable() override;
    void OnPhysicsStep() override;

private:
    /// Where the ray to the ground should start and where it points, this step.
    struct Probe {
        Vec3 origin, direction;
        float reach;
    };
    /// The distance along the ray to the surface last met, taken for the same surface this step.
    std::optional<float> OnLastSurface(const Probe& probe) const;

    Ref<RigidBody> body;
    bool grounded = false;
    bool probedLastStep = false;
    Vec3 probedFrom{};                     ///< The ray's start when the ground was last looked for.
    Vec3 surfacePoint{}, surfaceNormal{};  ///< Where it was met then.
    float compression = 0;                 ///< m.
    float spinAngle = 0;                   ///< Degrees.
};

}  // namespace ct
