/*
 * Draws the performance tab and passes its buttons on to `PerformanceScreenController`. Control
 * runs in a loop: a button calls the controller, the controller changes its state or the car and
 * raises an event, and the handler here redraws the whole panel from that state. The view
 * therefore keeps no copy of levels, prices or ownership. The lists of pages, buttons and redraw
 * methods all follow the order of `PerformanceState`. Resetting the suspension is the exception to
 * the loop, as it edits the car here and redraws by itself.
 */
#include "game/garage/PerformanceScreenController_UI.h"

#include "game/foundation/FadeScreenController.h"
#include "game/foundation/LanguageManager.h"
#include "game/foundation/MessageController.h"
#include "game/foundation/Tools.h"
#include "game/garage/GarageLines.h"
#include "game/garage/GarageViews.h"
#include "game/garage/PerformanceScreenController.h"
#include "game/garage/ValueWidgets.h"
#include "game/menu/ProgressDots.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarPerformance.h"
#include "game/vehicle/CarPurchaseData.h"
#include "game/vehicle/CarSuspension.h"
#include "game/vehicle/CarWheels.h"

namespace ct {
namespace {

using namespace GarageViews;
using Controller = PerformanceScreenController;
using View = PerformanceScreenController_UI;

constexpr float kQuickFade = 4;
// Used in both directions: the stiffness slider works in thousands, the car's data in units.
constexpr float kNewtonsPerKilonewton = 1000;
// The number of engines to page through, matching the four engine models the controller shows.
constexpr size_t kEngineTypes = 4;

// Dereferences the instance on every call, so it can be used only once the controller has been
// created.
Controller& Screen() { return *Controller::Instance; }
// Needs a car, which the controller has from `Initialize` on.
const CarComponents& Car() { return *Screen().car; }
const CarResources& Catalogue() { return *Screen().carResources; }

// `level` counts from 0 and is shown from 1: level 0 reads "1 / 10" with the button on, and level
// 9 reads "10 / 10" with the button replaced by the fully upgraded label.
void ShowLevel(Label& text, ProgressDots& dots, SceneObject& upgradeButton, SceneObject& fullyUpgraded, int level) {
    text.SetText(Format("{} / {}", level + 1, Controller::kLevels));
    dots.Setup(Controller::kLevels, level);
    upgradeButton.SetActive(level + 1 < Controller::kLevels);
    fullyUpgraded.SetActive(level + 1 >= Controller::kLevels);
}

}  // namespace

// These methods draw nothing themselves. The controller raises its event and
// `OnPerformanceStateChanged` does the drawing.
void View::SelectEngine() { Screen().ChangePerformanceState(PerformanceState::Engine); }
void View::SelectGearbox() { Screen().ChangePerformanceState(PerformanceState::Transmission); }
void View::SelectBrakes() { Screen().ChangePerformanceState(PerformanceState::Brakes); }
void View::SelectTires() { Screen().ChangePerformanceState(PerformanceState::Tires); }
void View::SelectWeight() { Screen().ChangePerformanceState(PerformanceState::Weight); }
void View::SelectDriveType() { Screen().ChangePerformanceState(PerformanceState::DriveType); }
void View::SelectSuspension() { Screen().ChangePerformanceState(PerformanceState::Suspension); }
void View::SetFrontSuspensionSide() { Screen().ChangeSuspensionSide(Side::Front); }
void View::SetRearSuspensionSide() { Screen().ChangeSuspensionSide(Side::Rear); }
// Buys the type or, if it is owned, installs it for nothing. The install buttons can thus share
// these methods with the buy buttons.
void View::BuyRWD() { Screen().BuyDriveType(DriveType::RWD); }
void View::BuyAWD() { Screen().BuyDriveType(DriveType::AWD); }
void View::BuyFWD() { Screen().BuyDriveType(DriveType::FWD); }

void PerformanceScreenController_UI::Fields(FieldList& fields) {
    CT_FIELDS(fields, performanceStateIndicator, engineButtonRT, gearboxButtonRT, brakesButtonRT, tiresButtonRT,
              weightButtonRT, driveButtonRT, suspensionButtonRT, engineScreen, gearboxScreen, brakesScreen, tiresScreen,
              weightScreen, driveTypeScreen, suspensionScreen);
    CT_FIELDS(fields, engineNameText, enginePowerText, enginePriceText, engineLevelText, engineUpgradePriceText,
              buyEnginePanel, engineBuyButton, engineInstallButton, engineUpgadePanel, engineNotOwnedPanel,
              engineOwnedPanel, engineUpgradeButton, engineFullyUpgradedLabel, engineUpgradeLevelProgressDots,
              leftEngineArrow, rightEngineArrow);
    CT_FIELDS(fields, gearboxShiftTimeText, gearboxLevelText, gearboxUpgradePriceText, gearboxUpgradeButton,
              gearboxFullyUpgradedLabel, manualToggle, driveRatioSlider, gearboxUpgradeLevelProgressDots);
    CT_FIELDS(fields, brakesNameText, brakesValueText, brakesPriceText, brakesInstalledPanel, buyBrakesButton,
              installBrakesButton, leftBrakesButton, rightBrakesButton, absToggle, espToggle);
    CT_FIELDS(fields, tiresNameText, tiresPriceText, tiresInstalledLabel, buyTiresButton, installTiresButton,
              leftTiresButton, rightTiresButton, tiresHintText);
    CT_FIELDS(fields, weightLevelText, weightPriceText, buyWeightUpgradeButton, weightFullyUpgradedButton,
              cogShiftSlider, weightProgressDots);
    CT_FIELDS(fields, travelSlider, stiffnessSlider, camberSlider, offsetSlider, steerAngleSlider, frontSideButton,
              rearSideButton, selectedSideButtonColor, deselectedSideButtonColor);
    CT_FIELDS(fields, rwdBuyButton, rwdInstallButton, rwdInstalledButton, awdBuyButton, awdInstallButton,
              awdInstalledButton, fwdBuyButton, fwdInstallButton, fwdInstalledButton, rwdPriceText, awdPriceText,
              fwdPriceText);
}

// Previewing a part and installing it lead to the same handler, since each redraws its panel in
// full. `OnInitialized` needs no handler here: `Initialize` opens the engine panel, and that
// already raises the state event.
void View::OnStart() {
    Controller& screen = Screen();
    screen.OnPerformanceStateChanged.Subscribe(this, &View::OnPerformanceStateChanged);
    screen.OnChangedEngine.Subscribe(this, &View::ShowEngine);
    screen.OnInstalledEngine.Subscribe(this, &View::ShowEngine);
    screen.OnUpgradedEngine.Subscribe(this, &View::ShowEngine);
    screen.OnUpgradedGearbox.Subscribe(this, &View::ShowGearbox);
    screen.OnBrakesInstalled.Subscribe(this, &View::ShowBrakes);
    screen.OnBrakesChanged.Subscribe(this, &View::ShowBrakes);
    screen.OnTiresChanged.Subscribe(this, &View::ShowTires);
    screen.OnTiresInstalled.Subscribe(this, &View::ShowTires);
    screen.OnUpgradedWeight.Subscribe(this, &View::ShowWeight);
    screen.OnChangedSuspensionSide.Subscribe(this, &View::ShowSuspension);
    screen.OnDriveTypeChanged.Subscribe(this, &View::ShowDriveType);
}

void View::OnPerformanceStateChanged() {
    // One entry for each state, in enum order. An entry out of place would fill in a panel that is
    // not the one on show.
    constexpr std::array kShow{&View::ShowEngine, &View::ShowGearbox,   &View::ShowBrakes,    &View::ShowTires,
                               &View::ShowWeight, &View::ShowDriveType, &View::ShowSuspension};
    // This one number picks the page, the redraw method and the tab button: Brakes is 2, so it
    // shows `brakesScreen`, calls `ShowBrakes` and moves the highlight to `brakesButtonRT`.
    const int panel = static_cast<int>(Screen().performanceState);
    FadeScreenController::Activate(kQuickFade);
    ShowOnly({engineScreen, gearboxScreen, brakesScreen, tiresScreen, weightScreen, driveTypeScreen, suspensionScreen},
             panel);
    (this->*kShow[panel])();
    // The buttons must stand in the same order as the pages above.
    Indicate(*performanceStateIndicator,
             {engineButtonRT, gearboxButtonRT, brakesButtonRT, tiresButtonRT, weightButtonRT, driveButtonRT,
              suspensionButtonRT},
             panel);
}

void View::ShowEngine() {
    const CarPerformance& performance = *Car().carPerformance();
    // The engine being looked at, which need not be the one in the car. Level, power and prices
    // below are all for this one.
    const EngineType type = Screen().selectedEngineType;
    const int level = performance.GetEngineLevel(type);
    // Installed is judged from the car's data and owned from its purchase record, so an engine can
    // be owned without being in the car.
    const bool installed = type == performance.data.engineType, owned = Screen().Purchases().IsEnginePurchased(type);
    engineNameText->SetText(Tools::FormatEngineName(type));
    // The drive force at this engine's own level is turned into peak horsepower, then cut to a
    // whole number before it is formatted.
    enginePowerText->SetText(
        Tools::FormatHP(Tools::Truncate(CarController::CalculateMaxHP(performance.GetEngineDriveForce(type)))));
    ShowArrows(*leftEngineArrow, *rightEngineArrow, static_cast<int>(type), kEngineTypes);

    // Upgrades are offered only for the engine in the car. For any other, the buy panel takes this
    // one's place.
    engineUpgadePanel->SetActive(installed);
    ShowLevel(*engineLevelText, *engineUpgradeLevelProgressDots, *engineUpgradeButton, *engineFullyUpgradedLabel,
              level);
    ShowPrice(*engineUpgradePriceText, Catalogue().GetEngineUpgradePrice(type, level));

    buyEnginePanel->SetActive(!installed);
    // `owned` serves as the index: false is 0 and shows the buy button, true is 1 and shows the
    // install button. The pair of panels below works the same way.
    ShowOnly({engineBuyButton, engineInstallButton}, owned);
    ShowOnly({engineNotOwnedPanel, engineOwnedPanel}, owned);
    ShowPrice(*enginePriceText, Catalogue().GetEnginePrice(type));
}

void View::ShowGearbox() {
    const CarPerformanceData& data = Screen().Performance();
    // There is one gearbox, so the level comes from the car and nothing is previewed.
    const int level = data.transmissionLevel;
    ShowLevel(*gearboxLevelText, *gearboxUpgradeLevelProgressDots, *gearboxUpgradeButton, *gearboxFullyUpgradedLabel,
              level);
    ShowPrice(*gearboxUpgradePriceText, Catalogue().GetGearboxUpgradePrice(level));
    // The shift time is in seconds: a "ms" after it would read as a thousand times too quick.
    gearboxShiftTimeText->SetText(FormatNumber(Car().carPerformance()->GetShiftTime(level), 2) + " s");
    manualToggle->SetOn(data.manual);
    // Puts the slider where the car's data says, as the panel may have been opened for another car
    // since.
    driveRatioSlider->SetValue(data.driveRatio);
}

void View::ShowBrakes() {
    const CarSuspension& suspension = *Car().carSuspension();
    // The level on show, while `suspension.data.brakesLevel` is the one fitted. Comparing the two
    // decides between the offer and the installed label.
    const int level = Screen().selectedBrakesLevel;
    brakesNameText->SetText(Tools::FormatBrakesName(level));
    brakesValueText->SetText(Tools::FormatBrakesForce(suspension.GetBrakeForce(level)));
    ShowArrows(*leftBrakesButton, *rightBrakesButton, level, kBrakesLevels);
    ShowOffer(*buyBrakesButton, *installBrakesButton, *brakesInstalledPanel,
              Screen().Purchases().IsBrakePurchased(level), level == suspension.data.brakesLevel);
    // `at` throws for a level outside the price list, so the selection has to stay within it.
    ShowPrice(*brakesPriceText, Catalogue().brakesPrices.at(level));
    // The ABS and ESP switches belong to the car and do not depend on which brakes are on show.
    absToggle->SetOn(Screen().Performance().abs);
    espToggle->SetOn(Screen().Performance().esp);
}

void View::ShowTires() {
    const TireType type = Screen().selectedTireType;
    tiresNameText->SetText(Tools::FormatTireName(type));
    const auto hint = static_cast<size_t>(type);
    // A type beyond the five hints gets an empty text instead of an exception from `at`. The cast
    // to `size_t` also turns a negative value into a huge one, which fails the same test.
    tiresHintText->SetText(hint < GarageLines::kTireHints.size()
                               ? LanguageManager::GetString(GarageLines::kTireHints.at(hint))
                               : std::string());
    // The price list sets how many types can be paged through. The controller checks the car's
    // tyres against that list too when a panel opens.
    ShowArrows(*leftTiresButton, *rightTiresButton, static_cast<int>(type), Catalogue().tirePrices.size());
    ShowOffer(*buyTiresButton, *installTiresButton, *tiresInstalledLabel, Screen().Purchases().IsTirePurchased(type),
              type == Car().carWheels()->data.tires);
    ShowPrice(*tiresPriceText, Catalogue().tirePrices.at(static_cast<size_t>(type)));
}

void View::ShowWeight() {
    // A reference to the car's own body data, so after an upgrade this already reads the raised
    // level.
    const BodyData& body = Car().carBody()->data;
    ShowLevel(*weightLevelText, *weightProgressDots, *buyWeightUpgradeButton, *weightFullyUpgradedButton,
              body.massReductionLevel);
    ShowPrice(*weightPriceText, Catalogue().GetWeightUpgradePrice(body.massReductionLevel));
    cogShiftSlider->SetValue(body.centerOfMassShift);
}

void View::ShowDriveType() {
    // All three drive types are on screen together, so each gets its own offer and price, and
    // there is no selection or arrows. After a purchase the whole set is redrawn, because the type
    // that was installed before must show its install button again.
    const auto show = [](DriveType type, SceneObject& buy, SceneObject& install, SceneObject& installed, Label& price) {
        ShowOffer(buy, install, installed, Screen().Purchases().IsDriveTypePurchased(type),
                  type == Screen().Performance().driveType);
        ShowPrice(price, Catalogue().GetDriveTypePrice(type));
    };
    show(DriveType::RWD, *rwdBuyButton, *rwdInstallButton, *rwdInstalledButton, *rwdPriceText);
    show(DriveType::AWD, *awdBuyButton, *awdInstallButton, *awdInstalledButton, *awdPriceText);
    show(DriveType::FWD, *fwdBuyButton, *fwdInstallButton, *fwdInstalledButton, *fwdPriceText);
}

void View::ShowSuspension() {
    // A copy, so nothing in this method can change the car through it.
    const SuspensionSettings axle = Screen().Axle();
    travelSlider->SetValue(axle.travel);
    // A spring force of 35000 puts the slider at 35, and `SetStiffness` turns 35 back into 35000.
    // Both must use the same factor.
    stiffnessSlider->SetValue(axle.springForce / kNewtonsPerKilonewton);
    camberSlider->SetValue(axle.camber);
    offsetSlider->SetValue(axle.offset);
    // One value for the whole car, so it reads the same whichever side is selected.
    steerAngleSlider->SetValue(Car().carSuspension()->data.maxSteerAngle);
    const bool front = Screen().selectedSuspensionSide == Side::Front;
    frontSideButton->color = front ? selectedSideButtonColor : deselectedSideButtonColor;
    rearSideButton->color = front ? deselectedSideButtonColor : selectedSideButtonColor;
}

void View::SetStiffness(float value) { Screen().SetStiffness(value * kNewtonsPerKilonewton); }

// Only asks. The values change in the method handed over here, once the player confirms.
void View::ResetSuspensionValues() {
    MessageController::Ask(GarageLines::kConfirmation, GarageLines::kResetSuspensionQuestion,
                           {this, &View::ConfirmResettingSuspensionValues});
}

void View::ConfirmResettingSuspensionValues() {
    CarSuspension& suspension = *Car().carSuspension();
    const SuspensionData& stock = suspension.stockData;
    // `Axle` refers to the car's live settings, so only the selected side takes on its stock
    // values and the other keeps its own.
    Screen().Axle().Inherit(
        (Screen().selectedSuspensionSide == Side::Front ? stock.frontData : stock.rearData).value());
    // Applied before the save and the redraw, so the car, its record and the sliders all end up
    // with the same values.
    suspension.ApplyValues();
    Screen().FinishedSettingSuspensionValue();
    // Called directly because nothing above raises an event that would move the sliders.
    ShowSuspension();
}

}  // namespace ct
