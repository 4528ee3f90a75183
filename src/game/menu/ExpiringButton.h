#pragma once

#include "platform/ui/Graphic.h"

namespace ct {

/// An offer that runs out, and then gives way to another button.
class ExpiringButton : public Component {
public:
    float expireTime = 5;  ///< Counted down by 0.02 a frame.
    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> objectToActivateAfterExpire;
    Ref<Image> fill;  ///< Shows the time left.

    void Activate();
    /// Gives way at once.
    void Disable();
    /// The same countdown in game time, after which the other button grows in.
    Routine ActivateCor();

    void Fields(FieldList& fields) override;
    void OnFrame() override;

private:
    void ShowOffer();
    void ShowTimeLeft();
    /// At a `presence` of 0 it is small and clear.
    void ShowFallback(bool active, float presence);

    bool activated = false;
    float timer = 0;
};

}  // namespace ct
