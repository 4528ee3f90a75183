/*
 * Turns swipes and stored targets into an eased orbit around the car or, when the player is not
 * driving, the character. SetAngle, SetOffsets and SetFieldOfView write targets, and the current
 * values as well when the change is immediate; OnLateFrame then closes the remaining gap and poses
 * the object. The grading setters skip the easing and write straight to the camera.
 */
#include "game/gameplay/PhotoModeCamera.h"

#include "game/character/CharacterComponents.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/Swipe.h"
#include "game/vehicle/CarComponents.h"
#include "platform/app/Application.h"
#include "platform/render/Camera.h"

namespace ct {
namespace {

/// Shares of the way, in each frame.
constexpr float kOffsetEasing = 0.14f, kAngleEasing = 0.1f, kFovEasing = 0.2f;
constexpr float kHighestPitch = 70;

}  // namespace

void PhotoModeCamera::Fields(FieldList& fields) { CT_STATE_FIELDS(fields, xOffset, yOffset, zOffset, x, y, fov); }

// Found on first use and kept in a mutable member, so that const callers can fill it; the search
// includes inactive children.
Ref<Camera> PhotoModeCamera::cam() const {
    return camera ? camera : camera = Object().GetInChildren<Camera>(Inactive::Include);
}

Vec3 PhotoModeCamera::TargetPos() const {
    const GameplayController& game = *GameplayController::Instance;
    return game.playerState == PlayerState::Driving ? game.car()->Position() : game.character()->Position() + kUp;
}

void PhotoModeCamera::SetAngle(float yaw, float pitch, bool immediately) {
    x_target = yaw;
    y_target = pitch;
    if (!immediately) return;
    x = yaw;
    y = pitch;
}

void PhotoModeCamera::SetOffsets(float right, float up, float back, bool immediately) {
    xOffsetTarget = right;
    yOffsetTarget = up;
    zOffsetTarget = back;
    if (!immediately) return;
    xOffset = right;
    yOffset = up;
    zOffset = back;
}

void PhotoModeCamera::SetFieldOfView(float degrees, bool immediately) {
    fovTarget = degrees;
    if (immediately) fov = degrees;
}

void PhotoModeCamera::SetContrast(float value) { cam()->grading.contrast = value; }
void PhotoModeCamera::SetBrightness(float value) { cam()->grading.brightness = value; }
void PhotoModeCamera::SetSharpness(float value) { cam()->grading.sharpness = value; }
void PhotoModeCamera::SetSaturation(float value) { cam()->grading.saturation = value; }
void PhotoModeCamera::SetLutTex(std::shared_ptr<Texture> table) { cam()->grading.lookup = std::move(table); }

void PhotoModeCamera::OnLateFrame() {
    if (!GameplayController::Instance->car()) return;
    // Dividing by the screen's width makes the turn independent of resolution: a swipe across the
    // whole width gives 0.16 * 1000 = 160 degrees.
    const Vec2 turn = SwipeDelta() * moveSensetivity / Application::ScreenSize().x * 1000.f;
    // Both yaws drop the same whole turns, so the gap between them stays and the view does not
    // spin back. With x 365 and x_target 370 they become 5 and 10.
    const float wholeTurns = 360 * std::floor(x_target / 360);
    x -= wholeTurns;
    x_target += turn.x - wholeTurns;
    y_target = Clamp(y_target + turn.y, 0, kHighestPitch);

    xOffset = Lerp(xOffset, xOffsetTarget, kOffsetEasing);
    yOffset = Lerp(yOffset, yOffsetTarget, kOffsetEasing);
    zOffset = Lerp(zOffset, zOffsetTarget, kOffsetEasing);
    x = Lerp(x, x_target, kAngleEasing);
    y = Lerp(y, y_target, kAngleEasing);
    fov = Lerp(fov, fovTarget, kFovEasing);
    cam()->fieldOfView = fov;
    const Quat rotation = Euler(y, x, 0);
    // Right and back follow the view's rotation, while up stays the world's.
    Object().SetPose(TargetPos() + rotation * Vec3{xOffset, 0, -zOffset} + kUp * yOffset, rotation);
}

}  // namespace ct
