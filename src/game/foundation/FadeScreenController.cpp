/*
 * Holds one overlay, made on first use, and lowers its alpha frame by frame once it is activated.
 * The fading flag decides whether OnFrame touches the alpha at all, so clearing it freezes the
 * black as it is.
 */
#include "game/foundation/FadeScreenController.h"

#include "game/foundation/SingletonsList.h"
#include "platform/render/Graphics.h"

namespace ct {

FadeScreenController& FadeScreenController::Overlay() { return MadeOnFirstUse(Instance, "FadeController"); }

void FadeScreenController::Fields(FieldList& fields) {
    CT_FIELDS(fields, fadeGroup, fadeOutSpeed);
    CT_STATE_FIELDS(fields, fading);
}

void FadeScreenController::Activate(float fadeOutSpeedMultiplier) {
    FadeScreenController& overlay = Overlay();
    overlay.fading = true;
    overlay.fadeGroup->alpha = 1;
    overlay.fadeOutSpeedMultiplier = fadeOutSpeedMultiplier;
}

void FadeScreenController::ActivateWithDelay(int framesDelay, float fadeOutSpeedMultiplier) {
    Activate(fadeOutSpeedMultiplier);
    // An earlier wait that is still running would set fading too soon and cut this one short.
    Instance->delayedStart.Stop();
    Instance->delayedStart = Instance->StartRoutine(Instance->FadeAfter(framesDelay));
}

Routine FadeScreenController::FadeAfter(int frames) {
    // Activate has just set the flag. Clearing it keeps alpha at 1 until the frames have passed.
    fading = false;
    while (frames-- > 0) co_await NextFrame();
    fading = true;
}

bool FadeScreenController::Fading() { return Overlay().fading; }

void FadeScreenController::Hide() {
    if (!Instance) return;
    Instance->fading = false;
    Instance->fadeGroup->alpha = 0;
}

void FadeScreenController::OnFrame() {
    constexpr float kClearAlpha = 0.001f;
    if (!fading) return;
    float& alpha = fadeGroup->alpha;
    if (Time::Delta() == 0) {  // The pause screen must not lie under black that never lifts.
        // Stored on the first paused frame only; on later ones alpha is already 0 and must not
        // replace it.
        if (tempAlpha == 0) tempAlpha = alpha;
        alpha = 0;
        return;
    }
    if (tempAlpha > 0) alpha = std::exchange(tempAlpha, 0.f);
    // With speed 2 and factor 1, a frame of 0.02 s takes off 0.04, so black clears in 25 frames.
    alpha = MoveTowards(alpha, 0, Time::Delta() * fadeOutSpeed * fadeOutSpeedMultiplier);
    if (alpha < kClearAlpha) Hide();
}

// Under black that hides it all, the scene is not drawn, and what is left of its preloading has the frame.
void FadeScreenController::OnLateFrame() {
    if (fadeGroup->alpha >= 1) Graphics::CoverScreen();
}

}  // namespace ct
