/*
 * Turns finger movement around the middle of a wheel picture into a steering axis. Pointer events
 * change wheelAngle, and OnFrame publishes it and turns the picture by rectAngle. The two angles
 * are separate so that the picture can lag behind the steering after release.
 */
#include "game/vehicle/OnScreenSteeringWheelController.h"

#include "platform/input/VirtualInput.h"

namespace ct {
namespace {

constexpr std::string_view kAxis = "Horizontal";
constexpr float kHubPixels = 20;  // A finger this near the middle does not turn the wheel.
constexpr float kTintEasing = 8;  // Per second.

}  // namespace

void OnScreenSteeringWheelController::Fields(FieldList& fields) {
    CT_FIELDS(fields, maximumSteeringAngle, wheelReleasedSpeed, normalColor, pressedColor);
    CT_STATE_FIELDS(fields, wheelAngle, rectAngle, wheelBeingHeld);
}

void OnScreenSteeringWheelController::OnStart() { img = Get<Image>(); }

void OnScreenSteeringWheelController::OnEnable() {
    wheelAngle = wheelPrevAngle = rectAngle = 0;
    wheelBeingHeld = false;
    Object().SetLocalRotation({});
}

void OnScreenSteeringWheelController::OnDisable() { VirtualInput::RemoveAxis(kAxis); }

// The angle is measured from the +y axis and has no sign, so OnDrag must take the direction from
// the finger's side.
float OnScreenSteeringWheelController::FingerAngle(Vec2 position) const {
    return Angle(Vec2{0, 1}, position - centerPoint);
}

void OnScreenSteeringWheelController::OnPointerDown(const PointerEvent& pointer) {
    centerPoint = Get<UiRect>()->ScreenRect().Center();  // The window may have changed since the last press.
    wheelBeingHeld = true;
    wheelPrevAngle = FingerAngle(pointer.position);
}

void OnScreenSteeringWheelController::OnDrag(const PointerEvent& pointer) {
    const float angle = FingerAngle(pointer.position);
    // The previous angle is updated even inside the hub; otherwise the wheel would jump when the
    // finger leaves it.
    const float turn = angle - std::exchange(wheelPrevAngle, angle);
    // Right of the middle, going from 30 to 50 degrees adds 20; on the left, going from 50 to 30
    // also adds 20, as it is the same sense of rotation.
    if (Distance(pointer.position, centerPoint) > kHubPixels)
        wheelAngle += pointer.position.x > centerPoint.x ? turn : -turn;
    wheelAngle = Clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
}

void OnScreenSteeringWheelController::OnPointerUp(const PointerEvent& pointer) {
    OnDrag(pointer);
    wheelBeingHeld = false;
}

void OnScreenSteeringWheelController::OnPointerCancel(const PointerEvent&) { wheelBeingHeld = false; }

void OnScreenSteeringWheelController::OnFrame() {
    img->color = Lerp(img->color, wheelBeingHeld ? pressedColor : normalColor, kTintEasing * Time::Delta());
    // Letting go centres the steering at once; only the picture takes its time.
    rectAngle = wheelBeingHeld ? wheelAngle : MoveTowards(rectAngle, 0, wheelReleasedSpeed * Time::Delta());
    // This must come after rectAngle is taken and before the axis is set, so that the axis reads 0
    // in the frame after release.
    if (!wheelBeingHeld) wheelAngle = 0;
    Object().SetLocalEulerAngles({0, 0, -rectAngle});
    VirtualInput::SetAxis(kAxis, GetClampedValue());
}

}  // namespace ct
