/*
 * Redraws the instruments each frame from the car that PlayerSpawner returns. Without a controller
 * the speed, revs and gear fall back to 0, 0 and N; without a car the odometer keeps its last
 * digits. The speed unit is cached in inMph and changes only when the settings event arrives.
 */
#include "game/vehicle/CarGauges.h"

#include "game/foundation/GameData.h"
#include "game/foundation/Tools.h"
#include "game/gameplay/PlayerSpawner.h"
#include "game/menu/SettingsController.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarState.h"

namespace ct {
namespace {

constexpr float kLowFuel = 0.2f;
constexpr float kLowFuelBlinkRate = 4;
constexpr float kFuelEasing = 8, kWarningEasing = 15;  // Per second.
constexpr float kFuelSnap = 1e-4f;                     // Or a full tank would read 99 % for good.
constexpr float kFuelTextAlpha = 0.8f;

}  // namespace

void CarGauges::Fields(FieldList& fields) {
    CT_FIELDS(fields, rpmFill, fuelFill, speedText, speedUnitsText, gearText, fuelAmountText, maxRpmFillAmount,
              odometerText0, odometerText1, odometerText2, odometerText3, odometerText4);
}

void CarGauges::OnStart() {
    SettingsController::OnSettingsChanged.Subscribe(this, &CarGauges::UpdateSpeedUnits);
    // The event reports later changes only, so the current unit is read once here.
    UpdateSpeedUnits();
}

void CarGauges::UpdateSpeedUnits() {
    inMph = SettingsController::SpeedUnits() == SpeedUnits::MPH;
    speedUnitsText->SetText(inMph ? "MPH" : "KMH");
}

void CarGauges::OnFrame() {
    const Ref<CarComponents> car = PlayerSpawner::Car();
    const Ref<CarController> controller = car ? car->carController() : nullptr;
    const float speed = !controller ? 0 : inMph ? controller->speedMph : controller->speedKmh;
    const int gear = controller ? controller->gear : 0;
    rpmFill->fillAmount =
        controller ? InverseLerp(0, controller->redlineRpm, controller->engineRpm) * maxRpmFillAmount : 0;
    speedText->SetText(std::to_string(FloorToInt(speed)));
    gearText->SetText(gear < 0 ? "R" : gear == 0 ? "N" : std::to_string(gear));

    const bool burnsFuel = car && GameData::gameConfig.onlineGameMode == OnlineGameMode::FreePlay;
    // Outside free play the gauge shows a full tank, whatever the car's record holds.
    ShowFuel(burnsFuel ? car->carState()->data.fuel : 1);
    if (car) ShowOdometer(car->carState()->data.drivenDistance);
}

void CarGauges::ShowFuel(float fuel) {
    // PingPong runs through a cycle in 0.5 s at this rate, so a low tank blinks red twice a
    // second, for half of the time.
    const bool warning = fuel < kLowFuel && PingPong(Time::Now() * kLowFuelBlinkRate, 1) < 0.5f;
    const Color tint = (warning ? Color{1, 0, 0} : kWhite).WithAlpha(kFuelTextAlpha);
    const bool first = std::exchange(firstFuelRun, false);
    // The fill itself holds the eased value between frames.
    float& shown = fuelFill->fillAmount;
    shown = first || std::abs(fuel - shown) < kFuelSnap ? fuel : Lerp(shown, fuel, kFuelEasing * Time::Delta());
    fuelAmountText->color = first ? tint : Lerp(fuelAmountText->color, tint, kWarningEasing * Time::Delta());
    fuelAmountText->SetText(Tools::FormatFuel(shown));
}

void CarGauges::ShowOdometer(float distance) {
    const std::array labels{odometerText0, odometerText1, odometerText2, odometerText3, odometerText4};
    // 12.34 becomes 123 tenths and shows as 0 0 1 2 3; from 10000 on, the higher digits are
    // dropped.
    int tenths = std::max(FloorToInt(distance * 10), 0);
    for (int i = std::ssize(labels) - 1; i >= 0; --i, tenths /= 10) {
        const int digit = tenths % 10;
        // Digits start at -1, so the first pass writes all five labels.
        if (std::exchange(shownDigits[i], digit) != digit) labels[i]->SetText(std::to_string(digit));
    }
}

}  // namespace ct
