/*
 * Draws the cars screen from the state of CarsMenu and passes the tab and buy buttons on to it. It
 * keeps no copy of the selection: each event makes it read the menu's tab, car and index afresh. A
 * loaded car refreshes the info panel, the buttons and the counter's position, while a change of
 * tab or a sale sets the counter up again because the number of cars differs. The garage can be
 * empty, so loadedCar is tested before its data is read there.
 */
#include "game/garage/CarsMenuUI.h"

#include "game/foundation/LanguageManager.h"
#include "game/foundation/MessageController.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tools.h"
#include "game/garage/CarsMenu.h"
#include "game/garage/GarageLines.h"
#include "game/garage/GarageViews.h"
#include "game/garage/ValueWidgets.h"
#include "game/menu/CounterPanel.h"
#include "game/menu/MenuUI.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarDataHolder.h"
#include "game/vehicle/CarPerformance.h"

namespace ct {
namespace {

// The values at which the bars are full: 350 HP fills the power bar to 0.5, and 1250 kg the weight
// bar likewise.
constexpr float kFullBarHp = 700, kFullBarKg = 2500;

CarsMenu& Menu() { return *CarsMenu::Instance; }
bool AtDealer() { return Menu().state == CarsMenuState::DealerCars; }
// Only a dealer's car can be locked. Having exactly the required XP is enough: with 500 needed,
// 499 is locked and 500 is not.
bool Locked() {
    return Menu().loadedCar && AtDealer() && SaveManager::XP() < Menu().loadedCar->carDataHolder()->xpRequired;
}

}  // namespace

void CarsMenuUI::Fields(FieldList& fields) {
    CT_FIELDS(fields, myGarageButton, carDealerButton, buyForMoneyButton, selectCarButton, sellCarButton, noCarsMessage,
              carInfoPanel, lockedPanel, moneyPriceText, xpRequiredText, carNameText, driveTypeText, engineTypeText,
              carsCounterPanel, browserPanel, rwdImage, fwdImage, powerSlider, weightSlider, selectedCategoryTabColor,
              deselectedCategoryTabColor);
}

void CarsMenuUI::OnStart() {
    Menu().OnInitialized.Subscribe(this, &CarsMenuUI::OnInitialized);
    Menu().OnCarMenuStateChanged.Subscribe(this, &CarsMenuUI::OnChangedState);
    Menu().OnLoadedCar.Subscribe(this, &CarsMenuUI::OnLoadedCar);
    Menu().OnCarSold.Subscribe(this, &CarsMenuUI::SetupCarsCounter);
}

void CarsMenuUI::OpenMyGarage() { Menu().ChangeState(CarsMenuState::GarageCars); }

void CarsMenuUI::OpenCarDealer() { Menu().ChangeState(CarsMenuState::DealerCars); }

// Needs a loaded car, which holds while the buy button is showing. Nothing is paid here; a yes
// calls CarsMenu::BuyCar, which checks the car and the money itself.
void CarsMenuUI::BuyCar() {
    const CarDataHolder& car = *Menu().loadedCar->carDataHolder();
    MessageController::ShowYesNoMessage(
        car.carName, LanguageManager::GetString(GarageLines::kBuyCarQuestion, Tools::FormatMoney(car.price, true)),
        LanguageManager::GetString(FoundationLines::kYes), LanguageManager::GetString(FoundationLines::kNo), {},
        {&Menu(), &CarsMenu::BuyCar});
}

void CarsMenuUI::OnInitialized() { MenuUI::Instance->SetBackButtonOnClickAction({&Menu(), &CarsMenu::LeaveCarMenu}); }

void CarsMenuUI::OnChangedState() {
    myGarageButton->color = AtDealer() ? deselectedCategoryTabColor : selectedCategoryTabColor;
    carDealerButton->color = AtDealer() ? selectedCategoryTabColor : deselectedCategoryTabColor;
    // The tabs have lists of different lengths, so the counter needs a new total here; OnLoadedCar
    // only moves its mark.
    SetupCarsCounter();
    UpdateButtons();
}

void CarsMenuUI::OnLoadedCar() {
    UpdateCarInfoPanel();
    UpdateButtons();
    UpdateCarsCounter();
    // At the dealer a car has always just been spawned when this event comes. The garage may have
    // none, and its cars show no price.
    if (AtDealer()) GarageViews::ShowPrice(*moneyPriceText, Menu().loadedCar->carDataHolder()->price);
}

void CarsMenuUI::UpdateCarInfoPanel() {
    const Ref<CarComponents> car = Menu().loadedCar;
    carInfoPanel->SetActive(static_cast<bool>(car));
    // Both panels are set before the early return, so that an empty garage hides them instead of
    // leaving the last car's on screen.
    lockedPanel->SetActive(Locked());
    if (!car) return;
    const CarDataHolder& card = *car->carDataHolder();
    const CarPerformanceData& performance = car->carPerformance()->data;
    const float hp = car->carController()->CalculateMaxHP();
    xpRequiredText->SetText(Format("{} XP", card.xpRequired));
    carNameText->SetText(card.carName);
    powerSlider->SetValue(hp / kFullBarHp, hp, 0, "HP");
    weightSlider->SetValue(card.displayedMass / kFullBarKg, card.displayedMass, 0, "KG");
    engineTypeText->SetText(Tools::FormatEngineName(performance.engineType));
    const DriveType drive = performance.driveType;
    // Each image is hidden only for the opposite drive, so an AWD car shows both.
    rwdImage->SetActive(drive != DriveType::FWD);
    fwdImage->SetActive(drive != DriveType::RWD);
    driveTypeText->SetText(drive == DriveType::FWD ? "FWD" : drive == DriveType::RWD ? "RWD" : "AWD");
}

void CarsMenuUI::UpdateButtons() {
    const bool onShow = static_cast<bool>(Menu().loadedCar);
    // A locked car can be looked at but gets no buy button. The message about having no cars
    // belongs to the garage tab alone.
    buyForMoneyButton->SetActive(AtDealer() && onShow && !Locked());
    selectCarButton->SetActive(!AtDealer() && onShow);
    sellCarButton->SetActive(!AtDealer() && onShow);
    noCarsMessage->SetActive(!AtDealer() && !onShow);
}

void CarsMenuUI::SetupCarsCounter() {
    carsCounterPanel->Setup(Menu().CarCount());
    // With one car or none, browsing would only wrap round to the same place, so the browser is
    // hidden.
    browserPanel->SetActive(Menu().CarCount() > 1);
    // Marks the current car again after the counter has been given its new total.
    UpdateCarsCounter();
}

void CarsMenuUI::UpdateCarsCounter() { carsCounterPanel->SetSelected(Menu().selectedCarId); }

}  // namespace ct
