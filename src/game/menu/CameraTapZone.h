#pragma once

#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/scene/Component.h"
#include "platform/ui/Ui.h"

namespace ct {

/// Holds the virtual button "Swipe" while a finger, or the right mouse button, came down on the scene itself and not
/// on a widget.
class CameraTapZone : public Component {
public:
    static constexpr std::string_view kButton = "Swipe";
    static constexpr int kRightMouseButton = 1;
    /// A drag with the right button turns a little faster than a finger.
    static constexpr float kMouseSwipeGain = 1.5f;

    /// Pixels that the pointer moved in this frame while the right button was held, with that gain.
    static Vec2 RightDragDelta() {
        return Input::MouseHeld(kRightMouseButton) ? Input::PointerDelta() * kMouseSwipeGain : Vec2{};
    }

    void OnFrame() override {
        const std::span<const Touch> touches = Input::Touches();
        if (Input::MousePressed(kRightMouseButton)) rightButtonOnScene = !Ui::IsOverWidget(Input::PointerPosition());
        if (!Input::MouseHeld(kRightMouseButton)) rightButtonOnScene = false;
        const bool onScene =
            (!touches.empty() && touches[0].phase != TouchPhase::Ended && !Ui::TookTouch(touches[0].id)) ||
            rightButtonOnScene;
        if (onScene != std::exchange(holding, onScene))
            onScene ? VirtualInput::Press(kButton) : VirtualInput::Release(kButton);
    }
    void OnDisable() override {
        if (std::exchange(holding, false)) VirtualInput::Cancel(kButton);
    }

private:
    bool holding = false;
    bool rightButtonOnScene = false;
};

}  // namespace ct
