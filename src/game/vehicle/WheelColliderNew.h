#pragma once

#include "game/vehicle/CarComponents.h"
#include "game/vehicle/PhysicsSettings.h"

namespace ct {

class TireCurve;

/// One wheel of a player car. Its object is the top of the suspension's travel. Each physics step it finds the ground
/// with a sphere cast, works out spring, damper and tyre forces, and pushes the car's body. On another player's car it
/// only finds the ground.
class WheelColliderNew : public CarPart {
public:
    static constexpr float slipRatioMult = 0.65f;

    const PhysicsSettings* physicsSettings = &PhysicsSettings::Shared();
    Side wheelSide = Side::Front;
    float mass = 20;  ///< kg.

    // Written by the car's set-up.
    float springForce = 40000;  ///< N/m.
    float damper = 4000;        ///< N s/m.
    float radius = 0.3f;        ///< m.
    float sideOffset = 0;       ///< m to the right.
    float travelSmooth = 0;     ///< m; follows the travel that was set.
    float lateralGrip = 1.2f;
    float longitudinalGrip = 1.5f;
    float surfaceGripFactor = 1;
    float tireGripFactor = 1;

    // Written each frame by the controller.
    float slipsCombineRatio = 1;     ///< 1 lets each slip take grip from the other direction; 0 does not.
    float motorTorque = 0;           ///< N m.
    float brakeTorque = 0;           ///< N m.
    float steerAngle = 0;            ///< Degrees to the right.
    float angularVelocityLimit = 0;  ///< rad/s; 0 is none.
    bool handbraking = false;

    // The ground and the spring.
    bool grounded = false;
    Vec3 hitPoint;
    Vec3 hitNormal = kUp;
    float hitDistance = 0;  ///< m that the sphere travelled.
    float lastHitDistance = 0;
    Ref<Collider> hitCollider;
    float compression = 0;            ///< m.
    float springVelocity = 0;         ///< m/s; positive while it extends.
    float calculatedSpringForce = 0;  ///< N.
    float calculatedDamperForce = 0;  ///< N.
    Vec3 hitForce;

    // The tyre.
    Vec3 worldVelocity;         ///< Of the body at the contact point, m/s.
    Vec3 localVelocity;         ///< The same: x sideways, y along the ground's normal, z rolling.
    Vec3 tireForce;             ///< N: x sideways, z rolling.
    float angularVelocity = 0;  ///< rad/s; positive rolls forward.
    float angularPosition = 0;  ///< rad.
    float linearVelocity = 0;   ///< Of the tread before the ground's reaction, m/s.
    float slipVelocity = 0;     ///< Tread against ground, m/s.
    float slipRatio = 0;
    float slipAngle = 0;         ///< Degrees, 0..90.
    float perfectSlipRatio = 0;  ///< Where this step's curves stop rising.
    float perfectSlipAngle = 0;
    bool locked = false;
    float linearDelta = 0, angularDelta = 0, torqueDelta = 0, tBack = 0, fBackRaw = 0, fBack = 0;  ///< For inspection.

    float Travel() const { return travelSmooth; }
    /// Eased in, except on a wheel that has none yet.
    void SetTravel(float value);
    const PhysicsSettings::LongCoefficients& longValues() const;
    const PhysicsSettings::LatCoefficients& latValues() const;
    /// The steered axes.
    Vec3 Right() const;
    Vec3 Forward() const;
    /// The share of the car's mass that rests on this wheel, kg.
    float SprungMass() const;
    /// The static sag, m.
    float CompressionAtRest() const;
    /// The wheel's centre.
    Vec3 GetWorldWheelPos() const;

    /// N, for a load in kN.
    float EvaluateLongCurve(float ratio, float load, float friction) const;
    float EvaluateLatCurve(float angle, float load, float friction) const;
    void GetPerfectSlipRatioAngle();

    /// The car was put down somewhere else: the wheel stands still, and its damper does not feel the jump.
    void Settle();

    void Fields(FieldList& fields) override;
    void OnPhysicsStep() override;
    void OnDrawGizmos() override;

private:
    void CastToGround();
    void UpdateSpring();
    void ApplyForces(RigidBody& body);
    Vec3 AntiSlideForce() const;
    bool IsBraked() const { return brakeTorque > std::abs(motorTorque); }

    /// The spring's push, N.
    float Load() const { return std::max(calculatedSpringForce, 0.f); }
    TireCurve LongCurve() const;
    TireCurve LatCurve() const;
    void StepTire(const RigidBody& body);
    void SpinFromTorques(float inertia);
    void MeasureSlip();
    /// The most that the tyre can give at its present slip: x sideways, y lengthwise.
    Vec2 AvailableGrip() const;
    void PushAgainstGround(float inertia, float grip);

    float travel = 0;
    bool hasLastHit = false;
};

}  // namespace ct
