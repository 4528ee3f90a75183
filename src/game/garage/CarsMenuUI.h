#pragma once

#include "platform/ui/Controls.h"

namespace ct {

class CounterPanel;
class FillSlider;

/// Draws the cars screen: its tabs, the card of the car on show, and what can be done with it.
class CarsMenuUI : public Component {
public:
    Ref<Image> myGarageButton, carDealerButton;
    Ref<SceneObject> buyForMoneyButton, selectCarButton, sellCarButton, noCarsMessage, carInfoPanel, lockedPanel;
    Ref<Label> moneyPriceText, xpRequiredText, carNameText, driveTypeText, engineTypeText;
    Ref<CounterPanel> carsCounterPanel;
    /// The arrows and dots, shown only while there is another car to turn to.
    Ref<SceneObject> browserPanel;
    Ref<SceneObject> rwdImage, fwdImage;
    Ref<FillSlider> powerSlider, weightSlider;
    Color selectedCategoryTabColor, deselectedCategoryTabColor;

    void OpenMyGarage();
    void OpenCarDealer();
    /// Asks first.
    void BuyCar();

    void Fields(FieldList& fields) override;
    void OnStart() override;

private:
    void OnInitialized();
    void OnChangedState();
    void OnLoadedCar();
    void UpdateCarInfoPanel();
    void UpdateButtons();
    void SetupCarsCounter();
    void UpdateCarsCounter();
};

}  // namespace ct
