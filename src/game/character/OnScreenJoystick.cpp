#include "game/character/OnScreenJoystick.h"

#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"

namespace ct {
namespace {

constexpr float kFadeRate = 10;  // Per second.

/// The camera is turned with the right hand, so the walking finger is the leftmost.
std::optional<Vec2> WalkingFinger() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.empty()) return std::nullopt;
    return std::ranges::min(touches, {}, [](const Touch& touch) { return touch.position.x; }).position;
}

/// Fine near the middle, then slow, so that walking has more of the stick's travel than running.
float Response(float deflection) {
    constexpr float kKnee = 0.1f;
    const float v = Clamp(deflection, -1, 1);
    return v * v <= kKnee ? v : Sign(v) * (v * v + kKnee);
}

}  // namespace

void OnScreenJoystick::OnFrame() {
    const std::optional<Vec2> finger = WalkingFinger();
    if (finger && VirtualInput::Pressed("CharacterWalk")) {
        startPos = *finger;
        Get<UiRect>()->SetScreenPosition(startPos);
        triggered = true;
    }
    if (triggered && finger) Deflect(*finger);
    if (triggered && !VirtualInput::Held("CharacterWalk")) ResetAxes();
    canvasGroup->alpha = Lerp(canvasGroup->alpha, triggered ? 1.f : 0.f, Time::Delta() * kFadeRate);
}

void OnScreenJoystick::Deflect(Vec2 finger) {
    const Vec2 pull = (finger - startPos) / Canvas::PixelsPerUnit();
    handle->SetAnchoredPosition(ClampLength(pull, maxHandleDist));
    VirtualInput::SetAxis("CharacterX", Response(pull.x / maxHandleDist));
    VirtualInput::SetAxis("CharacterY", Response(pull.y / maxHandleDist));
}

void OnScreenJoystick::ResetAxes() {
    triggered = false;
    VirtualInput::RemoveAxis("CharacterX");
    VirtualInput::RemoveAxis("CharacterY");
}

void OnScreenJoystick::OnDisable() {
    ResetAxes();
    if (canvasGroup) canvasGroup->alpha = 0;
}

}  // namespace ct
