/*
 * Turns a dashboard needle to match engine speed, road speed or fuel. Each frame OnFrame first
 * decides whether the needle can be seen, then maps Reading from the value range to the angle
 * range.
 */
#include "game/vehicle/GaugeArrow.h"

#include "game/gameplay/GameplayCamera.h"
#include "game/gameplay/GameplayController.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarState.h"
#include "platform/render/Renderer.h"

namespace ct {
namespace {

constexpr float kFuelEasing = 5;  // Per second.

}  // namespace

void GaugeArrow::Fields(FieldList& fields) {
    CT_FIELDS(fields, arrowType, minAngle, maxAngle, minValue, maxValue, arrowRenderer);
}

void GaugeArrow::OnStart() {
    // The scene is tested first, so the car's components are not touched outside gameplay.
    if (!GameData::IsGameplayScene() || components()->IsRemote()) SetEnabled(false);
}

float GaugeArrow::Reading() const {
    if (arrowType == GaugeArrowType::Fuel) return components()->carState()->data.fuel;
    const CarController& controller = *components()->carController();
    return arrowType == GaugeArrowType::Speed ? controller.speedKmh : controller.engineRpm;
}

void GaugeArrow::OnFrame() {
    const Ref<GameplayController> gameplay = GameplayController::Instance;
    const bool shown = gameplay && gameplay->playerState == PlayerState::Driving && GameplayCamera::Instance &&
                       GameplayCamera::Instance->mode == GameplayCameraMode::DrivingInterior;
    arrowRenderer->SetEnabled(shown);
    if (!shown) return;
    // With values 0..8000 and angles 0..240, a reading of 4000 gives 0.5 and so 120 degrees.
    float angle = Lerp(minAngle, maxAngle, InverseLerp(minValue, maxValue, Reading()));
    // Fuel eases from the angle read back from the object, which is why its limits must stay
    // within 0..360.
    if (arrowType == GaugeArrowType::Fuel)
        angle = Lerp(Object().LocalEulerAngles().z, angle, kFuelEasing * Time::Delta());
    Object().SetLocalEulerAngles({0, 0, angle});
}

}  // namespace ct
