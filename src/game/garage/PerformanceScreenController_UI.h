/*
 * Gathers the widgets of the performance tab and the handlers for its buttons. Seven mechanical
 * parts share one pattern: a button rect, a screen object, a public Select method and a private
 * Show method. The widgets differ by part: engines, brakes and tyres are browsed with arrows,
 * gearbox and weight have levels, suspension has sliders, and the three drive types have a set of
 * widgets each.
 */
#pragma once

#include "platform/ui/Controls.h"

namespace ct {

class ProgressDots;

/// Draws the performance tab: a panel for each mechanical part.
class PerformanceScreenController_UI : public Component {
public:
    // After the indicator, the buttons run engine, gearbox, brakes, tyres, weight, drive,
    // suspension. The screens below keep that order, so a new part belongs at the same place in
    // both lists.
    Ref<UiRect> performanceStateIndicator, engineButtonRT, gearboxButtonRT, brakesButtonRT, tiresButtonRT,
        weightButtonRT, driveButtonRT, suspensionButtonRT;
    Ref<SceneObject> engineScreen, gearboxScreen, brakesScreen, tiresScreen, weightScreen, driveTypeScreen,
        suspensionScreen;

    // Engine.
    Ref<Label> engineNameText, enginePowerText, enginePriceText, engineLevelText, engineUpgradePriceText;
    // The engine has both kinds of progress: it is bought and installed like brakes and tyres, and
    // upgraded by level like the gearbox and weight.
    Ref<SceneObject> buyEnginePanel, engineBuyButton, engineInstallButton, engineUpgadePanel, engineNotOwnedPanel,
        engineOwnedPanel, engineUpgradeButton, engineFullyUpgradedLabel;
    Ref<ProgressDots> engineUpgradeLevelProgressDots;
    Ref<Button> leftEngineArrow, rightEngineArrow;

    // Gearbox.
    Ref<Label> gearboxShiftTimeText, gearboxLevelText, gearboxUpgradePriceText;
    Ref<SceneObject> gearboxUpgradeButton, gearboxFullyUpgradedLabel;
    Ref<Toggle> manualToggle;
    Ref<Slider> driveRatioSlider;
    Ref<ProgressDots> gearboxUpgradeLevelProgressDots;

    // Brakes.
    Ref<Label> brakesNameText, brakesValueText, brakesPriceText;
    Ref<SceneObject> brakesInstalledPanel, buyBrakesButton, installBrakesButton;
    Ref<Button> leftBrakesButton, rightBrakesButton;
    Ref<Toggle> absToggle, espToggle;

    // Tyres.
    Ref<Label> tiresNameText, tiresPriceText;
    Ref<Label> tiresHintText;  ///< What the browsed type is good for.
    Ref<SceneObject> tiresInstalledLabel, buyTiresButton, installTiresButton;
    Ref<Button> leftTiresButton, rightTiresButton;

    // Weight.
    Ref<Label> weightLevelText, weightPriceText;
    Ref<SceneObject> buyWeightUpgradeButton, weightFullyUpgradedButton;
    Ref<Slider> cogShiftSlider;
    Ref<ProgressDots> weightProgressDots;

    // Suspension.
    Ref<Slider> travelSlider, stiffnessSlider, camberSlider, offsetSlider, steerAngleSlider;
    // Held as images, not buttons, because the chosen axle is marked by colour, with the two
    // colours below.
    Ref<Image> frontSideButton, rearSideButton;
    Color selectedSideButtonColor, deselectedSideButtonColor;

    // Drive type.
    Ref<SceneObject> rwdBuyButton, rwdInstallButton, rwdInstalledButton, awdBuyButton, awdInstallButton,
        awdInstalledButton, fwdBuyButton, fwdInstallButton, fwdInstalledButton;
    // One price per drive type, since the three are not browsed with arrows and so cannot share a
    // label.
    Ref<Label> rwdPriceText, awdPriceText, fwdPriceText;

    // The panel buttons, the axle buttons and the drive-type cards.
    void SelectEngine();
    void SelectGearbox();
    void SelectBrakes();
    void SelectTires();
    void SelectWeight();
    void SelectDriveType();
    void SelectSuspension();
    void SetFrontSuspensionSide();
    void SetRearSuspensionSide();
    void BuyRWD();
    void BuyAWD();
    void BuyFWD();

    /// In kN/m, as the slider has it.
    void SetStiffness(float value);
    /// Asks first.
    void ResetSuspensionValues();

    void Fields(FieldList& fields) override;
    void OnStart() override;

private:
    void OnPerformanceStateChanged();
    void ConfirmResettingSuspensionValues();
    void ShowEngine();
    void ShowGearbox();
    void ShowBrakes();
    void ShowTires();
    void ShowWeight();
    void ShowDriveType();
    void ShowSuspension();
};

}  // namespace ct
