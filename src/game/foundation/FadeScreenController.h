#pragma once

#include "platform/ui/UiRect.h"

namespace ct {

/// Black over the whole screen, which fades out in half a second divided by the speed factor. A factor of 0 holds it.
class FadeScreenController : public Component {
public:
    static inline Ref<FadeScreenController> Instance;
    Ref<CanvasGroup> fadeGroup;

    static void Activate(float fadeOutSpeedMultiplier);
    /// Stays black for that many frames first.
    static void ActivateWithDelay(int framesDelay, float fadeOutSpeedMultiplier);
    static bool Fading();
    static void Hide();

    void Fields(FieldList& fields) override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    static FadeScreenController& Overlay();
    Routine FadeAfter(int frames);

    float fadeOutSpeed = 2;  ///< Alpha per second.
    float fadeOutSpeedMultiplier = 1;
    float tempAlpha = 0;  ///< Put by while the game is paused.
    bool fading = false;
    RoutineHandle delayedStart;
};

}  // namespace ct
