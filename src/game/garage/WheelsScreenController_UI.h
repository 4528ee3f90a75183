#pragma once

#include "platform/ui/Controls.h"

namespace ct {

class ColorPicker;

/// Draws the wheels tab: the rims, size and colour of one axle.
class WheelsScreenController_UI : public Component {
public:
    Ref<SceneObject> rimsScreen, sizeScreen, colorScreen;
    Ref<UiRect> rimsButtonRT, sizeButtonRT, colorButtonRT, wheelsStateIndicator;
    Ref<Image> frontSideButtonImage, rearSideButtonImage;
    Color selectedSideButtonColor, deselectedSideButtonColor;

    // Rims.
    Ref<SceneObject> classicRimsOutline, sportRimsOutline, offroadRimsOutline, rimBuyButton, rimInstallButton,
        rimInstalledLabel;
    Ref<Button> rimLeftArrow, rimRightArrow;
    Ref<Label> rimPriceText, rimCounterText;

    // Size and colour.
    Ref<Slider> rimSizeSlider, rimRadiusSlider, rimWidthSlider;
    Ref<ColorPicker> colorPicker;

    // The page, axle and rim-group buttons.
    void SelectRims();
    void SelectSize();
    void SelectColor();
    void SetFrontSide();
    void SetRearSide();
    void SelectClassicRims();
    void SelectSportRims();
    void SelectOffroadRims();

    /// Asks first.
    void ResetSize();

    void Fields(FieldList& fields) override;
    void OnStart() override;

private:
    void ShowPage();
    void ShowSide();
    void ShowRims();
    void ShowSize();
    void ShowColor();
    void ConfirmResettingSize();
};

}  // namespace ct
