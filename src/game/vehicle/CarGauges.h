#pragma once

#include "platform/ui/Graphic.h"

namespace ct {

/// The HUD's instruments for the player's car: speed, revs, gear, fuel and odometer.
class CarGauges : public Component {
public:
    Ref<Image> rpmFill, fuelFill;
    Ref<Label> speedText, speedUnitsText, gearText, fuelAmountText;
    float maxRpmFillAmount = 1;  ///< The fill that stands for the redline.
    /// Thousands, hundreds, tens, units and tenths.
    Ref<Label> odometerText0, odometerText1, odometerText2, odometerText3, odometerText4;

    void UpdateSpeedUnits();

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    void ShowFuel(float fuel);
    void ShowOdometer(float distance);

    std::array<int, 5> shownDigits{-1, -1, -1, -1, -1};
    bool firstFuelRun = true;
    bool inMph = false;
};

}  // namespace ct
