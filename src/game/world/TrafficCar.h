#pragma once

#include "game/world/TrafficCarRenderer.h"

namespace ct {

class AudioSource;
class RigidBody;
class TrafficRoute;
class WheelCollider;

/// A pooled car that follows one route: it steers for the next point, slows for turns and for what is ahead, stands for
/// a while after a hard knock, and fades in and out. Speeds are km/h.
class TrafficCar : public Component {
public:
    Ref<RigidBody> rb;
    std::vector<Ref<WheelCollider>> wheelColliders;  ///< The first two steer.
    std::vector<Ref<SceneObject>> wheels;            ///< What is seen of each.
    Ref<SceneObject> comPos;
    float maxMotorForce = 330;   ///< N m on each wheel.
    float maxBrakeForce = 1100;  ///< N m on each wheel.
    float maxSteerAngle = 38;    ///< Degrees.

    Ref<AudioSource> engineSound;
    float minPitch = 0.8f, maxPitch = 1.7f, engineVolume = 0.35f;

    std::vector<TrafficCarRenderer> paintRenderers;
    std::shared_ptr<Material> bodyOpaqueMaterial, bodyTransparentMaterial;
    Ref<SceneObject> shadowParent;
    Ref<Renderer> shadowRenderer;
    float shadowRatio = 0;

    float detectionRadius = 3.5f;  ///< m within which a point is reached.
    float maxSpeedForward = 46;
    float speedWhileSteering = 15;
    float slowSpeedSteerAngle = 24;      ///< Degrees of turn at which it slows down in full.
    float hardTurnBrakingDistance = 32;  ///< m.
    float steerSpeed = 9;                ///< Per second.

    Ref<SceneObject> avoidanceRaycastOrigin;
    float avoidanceLength = 15;  ///< m.
    float avoidanceSpherecastRadius = 0.6f;
    LayerMask avoidanceRaycastMask = MaskOf(Layer::kTraffic, Layer::kPlayerCar, Layer::kRemoteCar, Layer::kCharacter);

    float notVisibleTimeToReturnToPool = 3;  ///< s.
    float notVisibleDistance = 210;          ///< m.
    float returnToPoolMinDistance = 45;      ///< m.

    Ref<TrafficRoute> route;
    int currentRoutePoint = 0, startRoutePoint = 0;
    bool moving = false, disappearing = false, notVisible = false, crashed = false, otherCarAhead = false;
    float alpha = 0;
    float speedMult = 1;
    float notVisibleTimer = 0, crashTimer = 0;  ///< s.
    float xInput = 0, gasInput = 0, brakeInput = 0;
    float targetSpeed = 0, speed = 0;

    void StartMovement(TrafficRoute& newRoute, int firstPoint, Color color);
    /// Puts the car at rest on `startRoutePoint`, facing the next.
    void StartMovement();
    void ReturnToPool();
    void OnCollidedWithCar(float force);
    Vec3 CurrentRoutePointPos() const;
    /// Where it looks for obstacles: into the turn.
    Vec3 SpherecastDir() const;

    void Fields(FieldList& fields) override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnContactStart(const Contact& contact) override;
    void OnDrawGizmos() override;

private:
    void SetAlpha(float value);
    void Fade();
    void CheckVisibility();
    /// Places the wheels that are seen only where they can be.
    void DriveWheels(bool seen);
    void PlaceShadow();
    void SoundEngine();
    void Steer();
    void ChooseSpeed();
    void WorkPedals();
    void FollowRoute();
    void WaitOutCrash();
    void TintShadow();

    float wheelsSeenMetres = kInfinity;  ///< From the camera, as far as the wheels are drawn.
    float avoidance = 0;                 ///< How hard what lies ahead makes it brake, 0..1, as last looked.
    int lookingFrames = 0;               ///< Which of two frames it looks ahead in when it is far off: 0 or 1.
};

}  // namespace ct
