#pragma once

#include "platform/ui/Controls.h"

namespace ct {

class ColorPicker;

/// The view of CharacterScreenController.
class CharacterScreen_UI : public Component {
public:
    Ref<UiRect> stateIndicator, characterButton, hairButton, topButton, bottomButton;
    Ref<Button> watchAdsButton;
    Ref<SceneObject> buyButton, installButton, installedLabel;
    Ref<Label> priceText, counterText, staminaAmountText;
    Ref<Label> installText, installedText;  ///< Worded for a body apart from the clothes.
    Ref<Image> staminaFill, stateIconImage;
    std::vector<Sprite> stateSprites;  ///< By category.
    Ref<ColorPicker> colorPicker;

    void WatchAd();

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    void OnInitialized();
    void OnStateChanged();
    void SetHairColorChanged(bool changed);
    void UpdateButtons();
    void MoveIndicator(float share);

    bool hairColorChanged = false;  ///< And not yet paid for, so the hair is for sale even when it is owned.
};

}  // namespace ct
