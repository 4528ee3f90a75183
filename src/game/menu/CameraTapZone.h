#pragma once

#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/scene/Component.h"
#include "platform/ui/Ui.h"

namespace ct {

/// Holds the virtual button "Swipe" while a finger lies on the scene itself, and not on a widget.
class CameraTapZone : public Component {
public:
    static constexpr std::string_view kButton = "Swipe";

    void OnFrame() override {
        const std::span<const Touch> touches = Input::Touches();
        const bool onScene = !touches.empty() && touches[0].phase != TouchPhase::Ended && !Ui::TookTouch(touches[0].id);
        if (onScene != std::exchange(holding, onScene))
            onScene ? VirtualInput::Press(kButton) : VirtualInput::Release(kButton);
    }
    void OnDisable() override {
        if (std::exchange(holding, false)) VirtualInput::Cancel(kButton);
    }

private:
    bool holding = false;
};

}  // namespace ct
