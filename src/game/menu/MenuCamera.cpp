/*
 * Moves the menu camera between orbiting, fixed, house and top views. The setters store a target
 * and a mode, and some jump there at once. DoCamera asks TargetPose for the pose of the current
 * mode and eases the position, rotation and field of view towards it. The orbit and placement
 * poses also read swipes and pinches, so working out a pose changes the stored angles, distances
 * or offsets.
 */
#include "game/menu/MenuCamera.h"

#include "game/menu/CameraTapZone.h"
#include "game/menu/HouseMenuController.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"

namespace ct {
namespace {

constexpr float kShiftRate = 15;         ///< Per second.
constexpr float kNominalFrame = 0.016f;  ///< s; the easing counts frames, not time.
// A swipe or pinch up to this size still steers the camera but does not count as a move, so it
// does not end the focus.
constexpr float kNoticeableMove = 0.1f;
// Stops short of looking straight down, where yaw and roll would become the same turn.
constexpr float kSteepestPitch = 89;
// Turns wheel notches into pixels, so that distanceSpeed can serve both the wheel and the pinch.
constexpr float kPixelsPerWheelNotch = 60;
/// The camera looks this far ahead for what blocks it, and stays this far in front of that.
constexpr float kClearAhead = 5.7f, kClearance = 0.3f;

// Eases in and out with level ends: 0 gives 0, 1 gives 1, and 0.5 gives 0.125 * (0.5 * -12 + 10) =
// 0.5.
float SmootherStep(float r) { return Clamp01(r * r * r * (r * (6 * r - 15) + 10)); }

}  // namespace

void MenuCamera::Fields(FieldList& fields) {
    CT_FIELDS(fields, orbitMoveSpeed, orbitMoveRate, distanceSpeed, minDistance, maxDistance, orbitFov, autoRotSpeed,
              cameraBlockLayer, focusRate, focusDistance, fixedFov, fixedMoveRate);
    CT_FIELDS(fields, houseMinDistance, houseMaxDistance, houseMinY, houseMaxY, houseFov, houseOrbitSideOffset,
              furniturePropRotation, furniturePropMoveSpeed, furnitureMaxOffset, furnitureFov, furnitureVertOffset,
              furnitureFloorHeight, gardenPropRotation, gardenPropMoveSpeed, gardenMaxOffset, gardenFov,
              gardenVertOffset);
    CT_STATE_FIELDS(fields, mode, x, y, distance, orbitTargetPos, orbitSideOffset, orbitChangesAllowed, focused,
                    focusRatio, housePropX, housePropY);
}

// Looked up at the first use and then kept; an inactive child is found as well.
Ref<Camera> MenuCamera::cam() const {
    if (!camera) camera = Object().GetInChildren<Camera>(Inactive::Include);
    return camera;
}

void MenuCamera::SetOrbitValues(Vec3 targetPosition, float yaw, float pitch, float newDistance, bool moveImmediately) {
    x = yaw;
    y = pitch;
    distance = newDistance;
    SetOrbitValues(targetPosition, moveImmediately);
}

// Keeps the present yaw, pitch and distance. Without moveImmediately the camera eases over during
// later DoCamera calls.
void MenuCamera::SetOrbitValues(Vec3 targetPosition, bool moveImmediately) {
    mode = MenuCameraMode::Orbit;
    orbitTargetPos = targetPosition;
    if (moveImmediately) DoCamera(true);
}

// Copies the pose, so later movement of the object is not followed.
void MenuCamera::SetFixedValues(const SceneObject& pose, bool moveImmediately) {
    mode = MenuCameraMode::Fixed;
    targetFixedPos = pose.Position();
    targetFixedRot = pose.Rotation();
    if (moveImmediately) DoCamera(true);
}

void MenuCamera::SetHouseValues(Vec3 targetPosition, float yaw, float pitch, float newDistance) {
    houseOrbitX = yaw;
    houseOrbitY = pitch;
    houseOrbitDistance = newDistance;
    houseTargetPos = targetPosition;
    mode = MenuCameraMode::HouseOrbit;
    DoCamera(true);
}

// Jumps when coming from the fixed view and eases from any other. The view is placed around
// houseTargetPos, so SetHouseValues has to come first.
void MenuCamera::EnableTopView(MenuCameraMode view) {
    if (std::exchange(mode, view) == MenuCameraMode::Fixed) DoCamera(true);
}

void MenuCamera::SetDistanceShift(float shift, bool immediately) {
    orbitDistanceShiftTarget = shift;
    if (immediately) orbitDistanceShift = shift;
}

void MenuCamera::SetFocus(bool on, Vec3 position, float yaw, float pitch, float fov) {
    if (on) {
        focusPos = position;
        focusX = yaw;
        focusY = pitch;
        focusFov = fov;
    } else if (focused) {
        // Orbiting resumes from the yaw that the camera really has, so it does not swing back to
        // the one from before the focus. The check on focused keeps repeated calls from touching
        // x.
        x = Object().EulerAngles().y;
    }
    focused = on;
}

void MenuCamera::DoCamera(bool moveImmediately) {
    // Comes before TargetPose, because OrbitPose adds the shift to its radius.
    orbitDistanceShift = Lerp(orbitDistanceShift, orbitDistanceShiftTarget, kShiftRate * Time::Delta());
    const Pose target = TargetPose();
    // Each call covers a share of the way that is left: a moveRate of 5 gives 5 * 0.016 = 0.08, or
    // 8 percent. A share of 1 lands on the target.
    const float share = moveImmediately ? 1 : target.moveRate * kNominalFrame;
    Object().SetPose(Lerp(Position(), target.position, share), Lerp(Rotation(), target.rotation, share));
    cam()->fieldOfView = Lerp(cam()->fieldOfView, target.fov, share);
}

MenuCamera::Pose MenuCamera::TargetPose() {
    switch (mode) {
        case MenuCameraMode::Orbit: return OrbitPose();
        case MenuCameraMode::Fixed: return {targetFixedPos, targetFixedRot, fixedFov, fixedMoveRate};
        case MenuCameraMode::HouseOrbit: return HouseOrbitPose();
        case MenuCameraMode::FurniturePropsPlacement: return FurniturePose();
        default: return GardenPose();
    }
}

// Counts only while the tap zone is held, and for exactly one finger, so that a pinch does not
// also turn the camera. The vertical part is negated for touch and right drag alike.
Vec2 MenuCamera::SwipeDelta() const {
    if (!orbitChangesAllowed || !VirtualInput::Held(CameraTapZone::kButton)) return {};
    const std::span<const Touch> touches = Input::Touches();
    Vec2 delta = touches.size() == 1 ? Vec2{touches[0].delta.x, -touches[0].delta.y} : Vec2{};
    return delta + CameraTapZone::RightDragDelta() * Vec2{1, -1};
}

// Two fingers take precedence over the wheel. The wheel is ignored over a widget, so that
// scrolling there does not also zoom.
float MenuCamera::PinchDelta() const {
    if (!orbitChangesAllowed) return 0;
    if (Input::Touches().size() == 2) return VirtualInput::Held(CameraTapZone::kButton) ? -Input::Pinch() : 0;
    return Ui::IsOverWidget(Input::PointerPosition()) ? 0 : -Input::Wheel() * kPixelsPerWheelNotch;
}

// Adds the input without limits, so callers clamp the values afterwards. Returns whether the move
// was large enough to notice.
bool MenuCamera::Steer(float& yaw, float& pitch, float& radius) const {
    const Vec2 swipe = SwipeDelta() * orbitMoveSpeed;
    const float pinch = PinchDelta() * distanceSpeed;
    yaw += swipe.x;
    pitch += swipe.y;
    radius += pinch;
    return Length(swipe) > kNoticeableMove || std::abs(pinch) > kNoticeableMove;
}

MenuCamera::Pose MenuCamera::OrbitPose() {
    x += autoRotSpeed * Time::Delta();
    const bool moved = Steer(x, y, distance);
    y = Clamp(y, 0, kSteepestPitch);
    distance = Clamp(distance, minDistance, maxDistance);
    if (moved) {
        OnCameraMoved();
        // Must come after Steer: if the camera was focused, this replaces x with its real yaw.
        SetFocus(false);
    }
    // Runs between 0 and 1 in both directions, so a focus that is dropped fades out. A focusRate
    // of 2 takes half a second.
    focusRatio = MoveTowards(focusRatio, focused ? 1.f : 0.f, focusRate * Time::Delta());
    const float blend = SmootherStep(focusRatio);

    // The yaw grows without end under swipes and turning: the focus is reached the shorter way round.
    const Quat rotation = Euler(Lerp(y, focusY, blend), LerpAngle(x, focusX, blend), 0);
    const float radius = Lerp(distance + orbitDistanceShift, focusDistance, blend);
    Vec3 position =
        Lerp(orbitTargetPos, focusPos, blend) - rotation * kForward * radius + Object().Right() * orbitSideOffset;
    // The ray starts 5.7 ahead of the wanted position and runs back to 0.3 behind it, 6 in all. If
    // it hits something 2 ahead, the camera is put 2.3 ahead, between the obstacle and what it
    // looks at.
    const Vec3 forward = Object().Forward();
    if (const auto hit =
            Physics::Raycast(position + forward * kClearAhead, -forward, kClearAhead + kClearance, cameraBlockLayer))
        position = hit->point + forward * kClearance;
    return {position, rotation, Lerp(orbitFov, focusFov, blend), Lerp(orbitMoveRate, focusRate, blend)};
}

// Unlike OrbitPose, this has no focus, no turning by itself and no test for obstacles.
MenuCamera::Pose MenuCamera::HouseOrbitPose() {
    Steer(houseOrbitX, houseOrbitY, houseOrbitDistance);
    houseOrbitY = Clamp(houseOrbitY, houseMinY, houseMaxY);
    houseOrbitDistance = Clamp(houseOrbitDistance, houseMinDistance, houseMaxDistance);
    const Quat rotation = Euler(houseOrbitY, houseOrbitX, 0);
    return {houseTargetPos - rotation * kForward * houseOrbitDistance + Object().Right() * houseOrbitSideOffset,
            rotation, houseFov, orbitMoveRate};
}

// The horizontal swipe is subtracted, so the view follows the finger. Both offsets stay within
// maxOffset of the target and are shared by the furniture and garden views.
void MenuCamera::Pan(float speed, float maxOffset) {
    const Vec2 swipe = SwipeDelta() * orbitMoveSpeed * speed;
    housePropX = Clamp(housePropX - swipe.x, -maxOffset, maxOffset);
    housePropY = Clamp(housePropY + swipe.y, -maxOffset, maxOffset);
}

MenuCamera::Pose MenuCamera::FurniturePose() {
    Pan(furniturePropMoveSpeed, furnitureMaxOffset);
    Vec3 position = houseTargetPos + Object().Up() * housePropY + Object().Right() * housePropX;
    // Replaces the height that panning along Up may have added, so the height depends on the floor
    // alone. With a furnitureFloorHeight of 3, floor 2 adds 6.
    position.y = houseTargetPos.y + furnitureVertOffset +
                 furnitureFloorHeight * static_cast<float>(HouseMenuController::Instance->selectedFloor);
    return {position, Euler(furniturePropRotation), furnitureFov, orbitMoveRate};
}

MenuCamera::Pose MenuCamera::GardenPose() {
    Pan(gardenPropMoveSpeed, gardenMaxOffset);
    // The camera's axes are flattened onto the ground so that panning does not change the height,
    // and normalized so that the tilt does not slow it.
    const Vec3 ahead = Normalized(ProjectOnPlane(Object().Up(), kUp));
    const Vec3 right = Normalized(ProjectOnPlane(Object().Right(), kUp));
    const Quat rotation = Euler(gardenPropRotation);
    // Backs away from the panned point against the view direction, so gardenVertOffset is measured
    // along the line of sight.
    return {houseTargetPos + ahead * housePropY + right * housePropX - rotation * kForward * gardenVertOffset, rotation,
            gardenFov, orbitMoveRate};
}

}  // namespace ct
