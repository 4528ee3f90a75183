/*
 * Runs the player's camera: it chooses a mode, works out a view for it late in each frame, and
 * keeps the eye out of walls. SetCameraMode merely records the new mode and announces it;
 * OnLateFrame later notices that it differs from prevMode, resets what that mode needs and asks
 * Place for position, rotation and field of view. Events from the spawner, the location state and
 * the settings update the watched car, the culling mask and the far clip in between. AvoidWalls
 * and ClearReach shorten the line from a pivot to the wanted eye position.
 */
#include "game/gameplay/GameplayCamera.h"

#include "game/character/CharacterComponents.h"
#include "game/character/MuscleTrainer.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/PhotoModeCamera.h"
#include "game/gameplay/PlayerSpawner.h"
#include "game/menu/SettingsController.h"
#include "game/vehicle/CarCameraSettings.h"
#include "game/vehicle/CarDamage.h"
#include "platform/input/VirtualInput.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace ct {
namespace {

using enum GameplayCameraMode;

constexpr float kStaticFov = 50;

// Steps by adding one, so it leans on the enum's order: the driving modes must run without a gap
// from DrivingFollowClose to DrivingHood, and Character1stPerson must follow Character3rdPerson.
// Muscle training and the static camera are left alone, so the button cannot leave them.
GameplayCameraMode NextMode(GameplayCameraMode mode) {
    if (mode == DrivingHood) return DrivingFollowClose;
    if (mode == Character1stPerson) return Character3rdPerson;
    if (mode == MuscleTraining || mode == StaticCam) return mode;
    return static_cast<GameplayCameraMode>(static_cast<int>(mode) + 1);
}

}  // namespace

void GameplayCamera::Fields(FieldList& fields) {
    CT_FIELDS(fields, outdoorCullingMask, inHouseCullingMask, cameraBlockLayer, cullDistances, followFarSettings,
              followCloseSettings, lookAtRotSpeed, lookAtFovCurve, lookAtFovDamping, interiorSettings, hoodFov,
              character3rdPersonSettings, character1stPersonSettings, muscleTrainingFov, shakeAmp, shakeRate,
              shakeDuration, minShakeCollisionForce, maxShakeCollisionForce, revvingShakePosAmp, revvingShakeRotAmp,
              revvingShakeRate, revvingShakeMinSlipVel, revvingShakeMaxSlipVel, staticShakeRate, staticShakePosAmp,
              staticShakeRotAmp);
    CT_STATE_FIELDS(fields, mode, followX, followY, charFollow, collisionShakeRatio);
}

Ref<Camera> GameplayCamera::Viewer() {
    // Photo mode comes first while it is enabled. Without either instance the result is empty.
    if (PhotoModeCamera::Instance && PhotoModeCamera::Instance->IsActiveAndEnabled())
        return PhotoModeCamera::Instance->cam();
    return Instance ? Instance->cam() : nullptr;
}

Ref<Camera> GameplayCamera::cam() const {
    // Found on first use and then remembered, even if the camera is inactive at that time.
    return camera ? camera : camera = Object().GetInChildren<Camera>(Inactive::Include);
}

void GameplayCamera::OnStart() {
    PlayerSpawner::Instance->OnPlayerSpawned.Subscribe(this, &GameplayCamera::OnPlayerSpawned);
    GameplayController::Instance->OnPlayerLocationStateChanged.Subscribe(this,
                                                                         &GameplayCamera::OnPlayerLocationStateChanged);
    SettingsController::OnSettingsChanged.Subscribe(this, &GameplayCamera::UpdateCullDistance);
    // The event reports later changes only, so the saved setting is applied once here.
    UpdateCullDistance();
}

void GameplayCamera::UpdateCullDistance() {
    // This must come before the clamp, whose upper limit would be -1 for an empty list.
    if (cullDistances.empty())
        return Log::Warning("GameplayCamera has no view distances: the far clip stays at {} m", cam()->farClip);
    // The setting is used as an index: with three distances, level 5 takes the last one, index 2.
    const int level = std::clamp(SettingsController::ViewDistance(), 0, static_cast<int>(cullDistances.size()) - 1);
    cam()->farClip = cullDistances[level] * GameplayController::Instance->viewDistMult;
}

void GameplayCamera::OnPlayerSpawned() {
    const Ref<CarComponents> car = PlayerSpawner::Car();
    // Stores the new car and compares it with the old one in one step. A respawn of the same car
    // stops here, which avoids a second subscription to its collisions.
    if (std::exchange(watchedCar, car) == car) return;
    car->carDamage()->OnCarCollision.Subscribe(this, &GameplayCamera::OnCarCollision);
    InitDrivingCamera();
}

void GameplayCamera::OnPlayerLocationStateChanged(PlayerLocationState state) {
    cam()->cullingMask = state == PlayerLocationState::InBuilding ? inHouseCullingMask : outdoorCullingMask;
    // The player has just stepped through a door, and would otherwise be looking back at it.
    if (IsWalkingMode(mode)) ResetWalkingView();
}

void GameplayCamera::SetCameraMode(GameplayCameraMode newMode) {
    mode = newMode;
    // The last driving and walking modes are remembered apart, and a mode that is neither changes
    // neither.
    if (IsDrivingMode(mode)) lastDrivingMode = mode;
    if (IsWalkingMode(mode)) lastWalkingMode = mode;
    OnCameraModeChanged();
}

void GameplayCamera::SetStaticCamera(Ref<SceneObject> staticCamPos) {
    // Set before the mode, so that whatever answers OnCameraModeChanged already finds the new
    // target.
    staticCamTarget = staticCamPos;
    SetCameraMode(StaticCam);
}

void GameplayCamera::ChangeCamera() { SetCameraMode(NextMode(mode)); }

void GameplayCamera::OnLateFrame() {
    if (VirtualInput::Pressed("ChangeCamera")) ChangeCamera();
    const Ref<CarComponents> car = PlayerSpawner::Car();
    // Place dereferences both the car and the character, so both must exist. The button above
    // works even without them.
    if (!car || !PlayerSpawner::Character()) return;

    // prevMode is updated at the end of a completed frame, so a mode set while there was no car
    // still gets its reset later.
    if (mode != prevMode) ResetEnteredMode();
    const View view = Place(*car, {Position(), Rotation(), cam()->fieldOfView});
    ApplyShakes(*car);
    Object().SetPose(view.position, view.rotation);
    cam()->fieldOfView = view.fov;
    prevMode = mode;
}

void GameplayCamera::ResetEnteredMode() {
    if (mode == DrivingFollowClose) InitDrivingCamera();
    // Going from first to third person keeps the view's direction; arriving from a mode that is
    // not a walking one starts it afresh.
    if (mode == Character3rdPerson && !IsWalkingMode(prevMode)) ResetWalkingView();
    if (mode == DrivingInterior) {
        // Clears the motion left from an earlier ride, which would otherwise carry over into the
        // first frames inside the car.
        interiorTarget = interior = {};
        smoothCarAcceleration = {};
    }
}

GameplayCamera::View GameplayCamera::Place(const CarComponents& car, const View& current) {
    const auto from = [&](const Ref<SceneObject>& pose, float fov) {
        // A missing target holds the current view, including its field of view, instead of jumping
        // to the world's origin.
        return pose ? View{pose->Position(), pose->Rotation(), fov} : current;
    };
    const Ref<MuscleTrainer> bench = GameplayController::Instance->muscleTrainerImIn;
    switch (mode) {
        case DrivingFollowClose: return Follow(car, followCloseSettings, current.fov);
        case DrivingFollowFar: return Follow(car, followFarSettings, current.fov);
        case DrivingLookAt: return LookAt(car, current);
        case DrivingInterior: return Interior(car);
        case DrivingHood: return from(car.carCameraSettings()->hoodCamPos, hoodFov);
        case Character3rdPerson: return ThirdPerson(*PlayerSpawner::Character());
        case Character1stPerson: return FirstPerson(*PlayerSpawner::Character());
        case MuscleTraining: return from(bench ? bench->camPos : nullptr, muscleTrainingFov);
        case StaticCam: return from(staticCamTarget, kStaticFov);
    }
    return current;
}

LayerMask GameplayCamera::BlockingLayers() const {
    // Indoors the props are furniture, which the camera keeps out of as it does walls; outdoors they are cones and
    // crates that tumble past, and would only make it jump.
    const bool indoors = GameplayController::Instance->playerLocationState == PlayerLocationState::InBuilding;
    return cameraBlockLayer | (indoors ? MaskOf(Layer::kProp) : LayerMask{});
}

float GameplayCamera::ClearReach(Vec3 pivot, Vec3 wanted) const {
    // The near plane's corners lie about this far from the eye, so a sphere of it keeps walls off the picture,
    // including those that the line passes at a slant.
    constexpr float kClearance = 0.3f;
    // Smaller than a walker's capsule, so that it never starts inside the wall that a player has their back to.
    constexpr float kProbeRadius = 0.26f;
    const Vec3 line = wanted - pivot;
    const float length = Length(line);
    // Such a short line has no usable direction to cast along.
    if (length < 1e-4f) return 0;
    const LayerMask layers = BlockingLayers();
    float reach = length;
    // The ray is the guard: a sphere skips what it starts inside.
    if (const std::optional<CastHit> wall = Physics::Raycast(pivot, line, length + kClearance, layers))
        reach = std::min(reach, wall->distance - kClearance);
    // The sphere's distance is that of its centre, so no clearance is taken off. The shorter of
    // the two results wins.
    if (const std::optional<CastHit> near = Physics::SphereCast(pivot, kProbeRadius, line, length, layers))
        reach = std::min(reach, near->distance);
    // A wall at 0.1 m would give -0.2 m and put the eye behind the pivot.
    return std::max(reach, 0.f);
}

Vec3 GameplayCamera::AvoidWalls(Vec3 pivot, Vec3 wanted) const {
    const float length = Distance(pivot, wanted);
    // A reach of 2.7 m out of 4 m scales the line by 0.675. The length check prevents a division
    // by zero.
    return length < 1e-4f ? wanted : pivot + (wanted - pivot) * (ClearReach(pivot, wanted) / length);
}

}  // namespace ct
