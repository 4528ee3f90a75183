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

    bool IsGrounded() const;
    /// Where the visible wheel belongs, steered and spun.
    Vec3 WheelPosition() const;
    Quat WheelRotation() const;

    void OnEnable() override;
    void OnPhysicsStep() override;

private:
    Ref<RigidBody> body;
    bool grounded = false;
    float compression = 0;  ///< m.
    float spinAngle = 0;    ///< Degrees.
};

}  // namespace ct
