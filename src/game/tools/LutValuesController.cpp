/*
 * Copies the camera's four grading values at the start, then each frame moves the live ones part
 * of the way toward the zone's, or back toward the copies while no zone is set.
 */
#include "game/tools/LutValuesController.h"

#include "game/vehicle/CustomReflectionZone.h"

namespace ct {

void LutValuesController::Fields(FieldList& fields) { CT_STATE_FIELDS(fields, customReflectionZone); }

void LutValuesController::OnStart() {
    lut = Get<Camera>();
    if (!lut) return SetEnabled(false);
    startBrightness = lut->grading.brightness;
    startContrast = lut->grading.contrast;
    startSaturation = lut->grading.saturation;
    startSharpness = lut->grading.sharpness;
}

void LutValuesController::OnFrame() {
    constexpr float kRatePerSecond = 2;
    // At 60 frames per second a frame covers 2/60 of the remaining gap, about 3%, so the change
    // slows as it nears its goal.
    const auto ease = [this](float& value, float start, float CustomReflectionZone::*inZone) {
        value =
            Lerp(value, customReflectionZone ? *customReflectionZone.*inZone : start, kRatePerSecond * Time::Delta());
    };
    ease(lut->grading.brightness, startBrightness, &CustomReflectionZone::brightness);
    ease(lut->grading.contrast, startContrast, &CustomReflectionZone::contrast);
    ease(lut->grading.saturation, startSaturation, &CustomReflectionZone::saturation);
    ease(lut->grading.sharpness, startSharpness, &CustomReflectionZone::sharpness);
}

}  // namespace ct
