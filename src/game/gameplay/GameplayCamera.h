#pragma once

#include "game/gameplay/GameplayCameraMode.h"
#include "game/gameplay/GameplayCameraSettings.h"
#include "game/gameplay/GameplayTypes.h"
#include "platform/scene/Component.h"

namespace ct {

class Camera;
class CarComponents;
class CharacterComponents;

/// The camera rig of a map. Late in each frame it places its object as the mode asks, and shakes the camera below it.
/// Angles are degrees, with x the yaw and y the pitch; lengths are metres.
class GameplayCamera : public Component {
public:
    static constexpr std::string_view swipeButton = "Swipe";
    static constexpr std::string_view characterSwipeButton = "CharacterRotate";
    static inline Ref<GameplayCamera> Instance;

    /// The camera that the player looks through: photo mode's while that is open. Empty outside a map.
    static Ref<Camera> Viewer();

    GameplayCameraMode mode = GameplayCameraMode::DrivingFollowClose;

    LayerMask outdoorCullingMask = ~MaskOf(Layer::kOffscreen);
    /// Indoors the street is behind walls: only the rooms, their furniture and the people in them are drawn.
    LayerMask inHouseCullingMask = MaskOf(Layer::kHouseInterior, Layer::kProp, Layer::kCharacter);
    LayerMask cameraBlockLayer = MaskOf(Layer::kDefault, Layer::kGround, Layer::kHouseInterior);
    std::vector<float> cullDistances{250, 420, 700};  ///< By view-distance setting.

    DrivingFollowCameraSettings followFarSettings{.targetAngleY = 13, .distance = 8, .vertOffset = 0.8f};
    DrivingFollowCameraSettings followCloseSettings;
    float lookAtRotSpeed = 8;
    Curve lookAtFovCurve{{5, 55}, {30, 25}, {120, 8}};  ///< Over the distance to the car.
    float lookAtFovDamping = 4;
    DrivingInteriorCameraSettings interiorSettings;
    float hoodFov = 65;
    Character3rdPersonCameraSettings character3rdPersonSettings;
    Character1stPersonCameraSettings character1stPersonSettings;
    float muscleTrainingFov = 50;

    float shakeAmp = 0.3f, shakeRate = 22, shakeDuration = 0.5f;          ///< Of a collision.
    float minShakeCollisionForce = 1000, maxShakeCollisionForce = 18000;  ///< N s.
    float revvingShakePosAmp = 0.012f, revvingShakeRotAmp = 0.12f, revvingShakeRate = 25;
    float revvingShakeMinSlipVel = 5, revvingShakeMaxSlipVel = 18;  ///< m/s.
    float staticShakeRate = 0.15f, staticShakePosAmp = 0.05f, staticShakeRotAmp = 0.5f;

    Event<> OnCameraModeChanged;

    Ref<Camera> cam() const;
    GameplayCameraMode LastDrivingMode() const { return lastDrivingMode; }
    GameplayCameraMode LastWalkingMode() const { return lastWalkingMode; }

    void SetCameraMode(GameplayCameraMode newMode);
    /// A fixed shot from that object's pose.
    void SetStaticCamera(Ref<SceneObject> staticCamPos);
    /// The camera button: the next driving or walking view.
    void ChangeCamera();
    /// Straight behind the car.
    void InitDrivingCamera();
    void UpdateCullDistance();

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnLateFrame() override;
    int LateOrder() const override { return kCameraLateOrder; }

private:
    struct View {
        Vec3 position;
        Quat rotation;
        float fov = 0;
    };
    /// Of the camera from its rig.
    struct Shake {
        Vec3 position;
        Vec3 angles;
    };

    void ResetEnteredMode();
    View Place(const CarComponents& car, const View& current);
    View Follow(const CarComponents& car, const DrivingFollowCameraSettings& settings, float currentFov);
    void AimFollow(const CarComponents& car, const DrivingFollowCameraSettings& settings, bool reversing);
    float FollowFov(const CarComponents& car, const DrivingFollowCameraSettings& settings, bool reversing,
                    float currentFov);
    View LookAt(const CarComponents& car, const View& current) const;
    View Interior(const CarComponents& car);
    View ThirdPerson(const CharacterComponents& character);
    View FirstPerson(const CharacterComponents& character);
    void ResetWalkingView();
    /// How far out from `pivot` towards `wanted` the camera may stand, short of anything solid.
    float ClearReach(Vec3 pivot, Vec3 wanted) const;
    /// Where the camera may stand on the line from `pivot` out to `wanted`.
    Vec3 AvoidWalls(Vec3 pivot, Vec3 wanted) const;
    /// Where a wall pushes the camera close, it rises to look down over the head instead.
    View OverTheHead(const CharacterComponents& character, Vec3 pivot, Quat rotation, float distance) const;
    LayerMask BlockingLayers() const;

    void ApplyShakes(const CarComponents& car);
    Shake CollisionShake();
    Shake StaticShake() const;
    Shake SpeedShake(const CarComponents& car) const;
    Shake RevvingShake(const CarComponents& car);
    void OnPlayerSpawned();
    void OnCarCollision(float force);
    void OnPlayerLocationStateChanged(PlayerLocationState state);

    mutable Ref<Camera> camera;
    GameplayCameraMode prevMode = GameplayCameraMode::DrivingFollowClose;
    GameplayCameraMode lastDrivingMode = GameplayCameraMode::DrivingFollowClose;
    GameplayCameraMode lastWalkingMode = GameplayCameraMode::Character3rdPerson;
    Ref<SceneObject> staticCamTarget;
    Ref<CarComponents> watchedCar;

    float followXTarget = 0, followYTarget = 0;
    float followX = 0, followY = 0, followDistance = 0;
    float vertOffsetSmooth = 0;
    float smoothAccelerationRatio = 0;
    bool movedCamera = false;
    float movedCameraLastTime = 0;

    Vec2 interiorTarget, interior;
    float lastInteriorSwipeTime = 0;
    Vec3 smoothCarAcceleration;

    Vec2 charFollowTarget, charFollow;
    float lastCharSwipeTime = -1000;

    float lastCollisionTime = 0;
    float collisionShakeRatio = 0;
    float revvingShakeRatio = 0;
};

}  // namespace ct
