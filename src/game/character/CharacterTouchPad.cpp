/*
 * Follows one finger at a time and writes its movement per frame to two virtual axes, which go
 * back to zero when the drag ends.
 */
#include "game/character/CharacterTouchPad.h"

#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"

namespace ct {
namespace {

void WriteAxes(Vec2 value) {
    VirtualInput::SetAxis("CharacterRotateX", value.x);
    VirtualInput::SetAxis("CharacterRotateY", value.y);
}

}  // namespace

void CharacterTouchPad::OnPointerDown(const PointerEvent& pointer) {
    // Further fingers are ignored until the first is lifted.
    if (fingerId || pointer.position.x < std::floor(Application::ScreenSize().x / 2)) return;
    fingerId = pointer.touchId;
    prevTouchPos = pointer.position;
}

void CharacterTouchPad::OnPointerUp(const PointerEvent& pointer) {
    if (fingerId == pointer.touchId) EndDrag();
}

void CharacterTouchPad::EndDrag() {
    fingerId.reset();
    // Otherwise the last movement would stay in the axes.
    WriteAxes({});
}

void CharacterTouchPad::OnFrame() {
    if (!fingerId) return;
    const Touch* touch = Input::FindTouch(*fingerId);
    // The exchange stores the new position while yielding the old: from x 100 to 112 writes 12 at
    // a sensitivity of 1.
    WriteAxes(touch ? (touch->position - std::exchange(prevTouchPos, touch->position)) * sensetivity : Vec2{});
}

}  // namespace ct
