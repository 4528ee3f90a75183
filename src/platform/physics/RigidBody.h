#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// Makes its object move under forces. The colliders on the object and below it are its shape. Writing the object's
/// pose moves the body there; between steps the object shows an interpolated pose.
class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;
    void Fields(FieldList& fields) override;
    bool IsFacility() const override { return true; }

    float drag = 0;             ///< Share of the velocity lost per second.
    float angularDrag = 0.05f;  ///< The same for the spin.
    bool useGravity = true;
    bool continuous = false;  ///< Sweeps its motion, so that it cannot pass through thin things.

    float Mass() const;  ///< kg.
    void SetMass(float value);
    /// In the object's space. Until set, the middle of the colliders.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    Vec3 WorldCenterOfMass() const;
    /// A kinematic body ignores forces and follows its object.
    bool IsKinematic() const;
    void SetKinematic(bool value);

    Vec3 Velocity() const;  ///< m/s.
    void SetVelocity(Vec3 value);
    Vec3 AngularVelocity() const;  ///< rad/s, about world axes.
    void SetAngularVelocity(Vec3 value);
    Vec3 PointVelocity(Vec3 worldPoint) const;

    /// In world space. A force or torque lasts one step.
    void AddForce(Vec3 newtons);
    void AddForceAtPosition(Vec3 newtons, Vec3 worldPoint);
    void AddTorque(Vec3 newtonMetres);
    void AddImpulse(Vec3 newtonSeconds);
    /// Stops the body, which then costs nothing and stays put until it is hit, pushed or moved.
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;
    void OnEdited() override;

    struct Native;
    Native& Internals() const { return *native; }

private:
    float mass = 1;
    std::optional<Vec3> centerOfMass;
    bool kinematic = false;
    std::unique_ptr<Native> native;
};

}  // namespace ct
