/*
 * Counts an offer down and then swaps it for a fallback button. Activate lets OnFrame count by a
 * fixed step, while the ActivateCor routine counts by frame time and grows the fallback in; both
 * end in Disable. They share the timer, but only Activate sets `activated`, so OnFrame leaves the
 * routine's countdown alone.
 */
#include "game/menu/ExpiringButton.h"

namespace ct {
namespace {

// An expireTime of 5 lasts about 250 frames, however long those frames are.
constexpr float kStepPerFrame = 0.02f;
constexpr float kSmallestScale = 0.3f;
constexpr int kGrowthFrames = 20;

}  // namespace

void ExpiringButton::Fields(FieldList& fields) {
    CT_FIELDS(fields, expireTime, canvasGroup, fill);
    CT_OPTIONAL_FIELDS(fields, objectToActivateAfterExpire);
    CT_STATE_FIELDS(fields, activated, timer);
}

void ExpiringButton::Activate() {
    ShowOffer();
    activated = true;
}

void ExpiringButton::Disable() {
    StopAllRoutines();
    activated = false;
    ShowFallback(true, 1);
    canvasGroup->alpha = 0;
    Object().SetActive(false);
}

void ExpiringButton::OnFrame() {
    if (!activated) return;
    timer -= kStepPerFrame;
    ShowTimeLeft();
    if (timer <= 0) Disable();
}

Routine ExpiringButton::ActivateCor() {
    for (ShowOffer(); timer > 0; ShowTimeLeft()) {
        co_await NextFrame();
        timer -= Time::Delta();
    }
    canvasGroup->alpha = 0;
    // Presence runs from 0 to 0.95, with frame 10 giving 0.5 and a scale of 0.65; Disable then
    // sets the full 1.
    for (int frame = 0; objectToActivateAfterExpire && frame < kGrowthFrames; ++frame) {
        ShowFallback(true, static_cast<float>(frame) / kGrowthFrames);
        co_await NextFrame();
    }
    Disable();
}

void ExpiringButton::ShowOffer() {
    canvasGroup->alpha = 1;
    fill->fillAmount = 1;
    ShowFallback(false, 0);
    Object().SetActive(true);
    timer = expireTime;
}

void ExpiringButton::ShowTimeLeft() { fill->fillAmount = InverseLerp(0, expireTime, timer); }

void ExpiringButton::ShowFallback(bool active, float presence) {
    if (!objectToActivateAfterExpire) return;
    objectToActivateAfterExpire->alpha = presence;
    objectToActivateAfterExpire->Object().SetLocalScale(Vec3{Lerp(kSmallestScale, 1, presence)});
    objectToActivateAfterExpire->Object().SetActive(active);
}

}  // namespace ct
