/*
 * Eases the light towards zero or the intensity it had on creation.
 */
#include "game/gameplay/SunController.h"

#include "platform/render/Light.h"

namespace ct {

void SunController::Fields(FieldList& fields) {
    CT_FIELDS(fields, light);
    CT_STATE_FIELDS(fields, disabled);
}

void SunController::OnCreate() {
    Instance = this;
    startIntensity = light->intensity;
}

void SunController::OnFrame() {
    constexpr float kFadeRate = 2;  // Per second.
    // In a frame of 0.02 s it covers 4% of the gap.
    light->intensity = Lerp(light->intensity, disabled ? 0 : startIntensity, kFadeRate * Time::Delta());
}

}  // namespace ct
