// The gestures on the handle, the preview, and the camera that follows the sticker.

#include "game/menu/MenuCamera.h"
#include "game/stickers/StickerProjector.h"
#include "game/stickers/StickerTools.h"
#include "game/stickers/StickersScreenController.h"
#include "game/vehicle/CarComponents.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiRect.h"

namespace ct {
namespace {

// Shrinking aims at the first size when the pointer reaches the handle's centre, but the result is
// held at the second, so the last stretch towards the centre changes nothing.
constexpr float kSizeAtCentreMetres = 0.01f, kSmallestSizeMetres = 0.02f;
constexpr float kAboveFloorMetres = 0.1f;
constexpr float kRayReachMetres = 1000;
constexpr int kCameraMoveSteps = 10;

Vec2 ScreenPositionOf(const UiRect& handle) { return handle.LocalToScreen({}); }

}  // namespace

// Remembers where the pointer and the handle were, so that FollowPointer can shift the handle by
// the pointer's travel and it doesn't jump under the finger. The plane through the last hit point,
// facing the camera, gives a drag that begins off the car a depth to work with.
void StickersScreenController::StartMoving() {
    mousePosBeforeMoving = Input::PointerPosition();
    rectPosBeforeMoving = ScreenPositionOf(*controlRect);
    facingPlanePoint = lastMovedHitPos;
    facingPlaneNormal = MenuCamera::Instance->Object().Forward();
    moving = true;
}

// The exchange makes a second call harmless: the camera is sent to the sticker only if a drag was
// really under way.
void StickersScreenController::FinishMoving() {
    if (std::exchange(moving, false)) MoveCameraTarget(lastMovedHitPos, true, true);
}

void StickersScreenController::StartScaling() {
    mousePosBeforeScaling = Input::PointerPosition();
    angleBeforeScaling = editedLayer->angle;
    sizeBeforeScaling = editedLayer->size;
    scaling = true;
}

void StickersScreenController::OnLateFrame() {
    if (car) DoStickers();
}

// While a gesture or a camera move runs, the orbit is locked. The gestures come first, then the
// projectors take their pose from the result, and only then is it decided whether to render.
void StickersScreenController::DoStickers() {
    MenuCamera& camera = *MenuCamera::Instance;
    camera.SetOrbitChangesAllowed(!moving && !scaling && !MovingCamera());
    if (!IsPlaced()) return;
    if (scaling) TurnAndScale();
    if (moving) {
        FollowPointer();
    } else {
        // Without a drag the point on the car leads: the handle is put back over it on the screen,
        // and the projector looks along the camera. During a drag it is the other way round, and
        // FollowPointer derives the point from the handle.
        controlRect->SetScreenPosition(Vec2(camera.cam()->WorldToScreen(lastMovedHitPos)));
        projector().Object().SetPose(camera.Position(), camera.Rotation());
    }
    PoseProjectors();
    if (MovingCamera() || !projector().HasAnythingChanged()) return;
    if (mirror) mirrorProjector().ForceRender();
    projector().ForceRender();
}

// Works from the values saved at the start, not from the last frame, so errors don't add up. The
// cross product's sign gives the direction of the turn: from (100, 0) to (0, 100) it is positive,
// and the angle grows by a quarter turn.
void StickersScreenController::TurnAndScale() {
    const Vec2 centre = ScreenPositionOf(*controlRect);
    const Vec2 from = mousePosBeforeScaling - centre, to = Input::PointerPosition() - centre;
    editedLayer->angle = angleBeforeScaling + Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
    const float start = Length(from), now = Length(to);
    // Inwards the size shrinks in proportion, outwards it grows by scaleMult per unit of screen
    // distance. With a start size of 0.5 and a distance going from 100 to 50, it becomes 0.255.
    // The division can't meet a zero start, as no distance is smaller than that.
    const float size = now < start ? Lerp(kSizeAtCentreMetres, sizeBeforeScaling, now / start)
                                   : sizeBeforeScaling + (now - start) * scaleMult;
    editedLayer->size = std::max(size, kSmallestSizeMetres);
}

void StickersScreenController::FollowPointer() {
    const MenuCamera& camera = *MenuCamera::Instance;
    const Vec2 handle = rectPosBeforeMoving + Input::PointerPosition() - mousePosBeforeMoving;
    controlRect->SetScreenPosition(handle);

    const Ray ray = camera.cam()->ScreenPointToRay(handle);
    const Vec3 forward = camera.Object().Forward();
    const std::optional<CastHit> hit = Physics::Raycast(ray.origin, ray.direction, kRayReachMetres);
    if (hit && hit->collider->Object().IsWithin(car->Object())) {
        // The plane moves along with each hit on the car, so a pointer that slips off the outline
        // carries on at the depth where it left.
        lastMovedHitPos = facingPlanePoint = hit->point;
        facingPlaneNormal = forward;
    } else {
        // Meets the ray with the plane: if the plane lies 4 ahead and the ray advances 0.8 per
        // unit, the reach is 5. A ray parallel to the plane gives no finite number, and a plane
        // behind gives a negative one; both leave the last point as it was.
        const float reach =
            Dot(facingPlanePoint - ray.origin, facingPlaneNormal) / Dot(ray.direction, facingPlaneNormal);
        if (!std::isfinite(reach) || reach <= 0) return;
        lastMovedHitPos = ClampPlaneHitPos(ray.At(reach));
    }
    projector().Object().SetPosition(lastMovedHitPos - forward * camera.distance);
}

// Clamps in the local space of carCenterPosition, so the box turns with it. The floor comes last,
// in world space, and so wins over the box: with the floor at 0, the point never ends below 0.1.
Vec3 StickersScreenController::ClampPlaneHitPos(Vec3 point) const {
    const Vec3 limit{maxOffsetX, maxOffsetY, maxOffsetZ};
    Vec3 clamped =
        carCenterPosition->TransformPoint(glm::clamp(carCenterPosition->InverseTransformPoint(point), -limit, limit));
    clamped.y = std::max(clamped.y, floorPosition->Position().y + kAboveFloorMetres);
    return clamped;
}

// Needs the main projector's pose to be final, for the mirrored one is derived from it. A
// reflection reverses the sense of rotation, hence the negated angle.
void StickersScreenController::PoseProjectors() {
    const SceneObject& root = car->Object();
    StickerProjector &main = projector(), &mirrored = mirrorProjector();
    mirrored.Object().SetPose(StickerTools::MirroredPos(root, main.Position()),
                              StickerTools::MirroredRot(main.Rotation(), root.Right()));
    main.size = mirrored.size = editedLayer->size;
    main.angle = editedLayer->angle;
    mirrored.angle = -editedLayer->angle;
}

// A stopped routine never reaches its own last line, so the flag has to be cleared here.
void StickersScreenController::StopMovingCamera() {
    moveCameraCor.Stop();
    movingCamera = false;
}

void StickersScreenController::MoveCameraTarget(Vec3 target, bool modifyDistance, bool zoomIn) {
    StopMovingCamera();
    moveCameraCor = StartRoutine(MoveCameraCor(target, modifyDistance, zoomIn));
}

// Takes eleven steps, with t at 0, 0.1 and so on up to 1, one per frame, so its duration depends
// on the frame rate. The flag falls a frame after the target is reached. Without modifyDistance
// the distance shift stays untouched, whatever zoomIn says.
Routine StickersScreenController::MoveCameraCor(Vec3 target, bool modifyDistance, bool zoomIn) {
    movingCamera = true;
    const Ref<MenuCamera> camera = MenuCamera::Instance;
    const Vec3 start = camera->orbitTargetPos;
    const float startShift = camera->orbitDistanceShift;
    const float goalShift = zoomIn ? -Distance(target, defaultCameraPosition) : 0;
    for (int step = 0; step <= kCameraMoveSteps; ++step) {
        const float t = static_cast<float>(step) / kCameraMoveSteps;
        if (modifyDistance) camera->SetDistanceShift(Lerp(startShift, goalShift, t), true);
        camera->SetOrbitValues(Lerp(start, target, t), true);
        co_await NextFrame();
    }
    movingCamera = false;
}

}  // namespace ct
