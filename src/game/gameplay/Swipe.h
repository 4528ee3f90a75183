#pragma once

#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"

namespace ct {

/// Pixels by which a lone finger on the "Swipe" area moved in this frame: to the right, and downward.
inline Vec2 SwipeDelta() {
    if (Input::Touches().size() != 1 || !VirtualInput::Held("Swipe")) return {};
    return Input::Touches().front().delta * Vec2{1, -1};
}

}  // namespace ct
