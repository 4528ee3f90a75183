/*
 * Draws the wheels tab from the controller's state and passes clicks back to it. The buttons
 * change nothing here themselves: the controller raises an event, and the matching Show method
 * reads the car again. An axle change redraws the open page too, since its values belong to one
 * axle.
 */
#include "game/garage/WheelsScreenController_UI.h"

#include "game/foundation/MessageController.h"
#include "game/garage/ColorPicker.h"
#include "game/garage/GarageLines.h"
#include "game/garage/GarageViews.h"
#include "game/garage/WheelsScreenController.h"
#include "game/vehicle/CarPurchaseData.h"
#include "game/vehicle/CarWheels.h"

namespace ct {
namespace {

using namespace GarageViews;
using Controller = WheelsScreenController;
using View = WheelsScreenController_UI;

Controller& Screen() { return *Controller::Instance; }

}  // namespace

void View::SelectRims() { Screen().ChangeWheelsState(WheelsScreenState::Rims); }
void View::SelectSize() { Screen().ChangeWheelsState(WheelsScreenState::Size); }
void View::SelectColor() { Screen().ChangeWheelsState(WheelsScreenState::Color); }
void View::SetFrontSide() { Screen().ChangeWheelsSide(Side::Front); }
void View::SetRearSide() { Screen().ChangeWheelsSide(Side::Rear); }
// The numbers 0, 1 and 2 index the rim groups in CarResources, and ShowRims lists the outlines in
// the same order.
void View::SelectClassicRims() { Screen().SelectRimGroup(0); }
void View::SelectSportRims() { Screen().SelectRimGroup(1); }
void View::SelectOffroadRims() { Screen().SelectRimGroup(2); }

void WheelsScreenController_UI::Fields(FieldList& fields) {
    CT_FIELDS(fields, rimsScreen, sizeScreen, colorScreen, rimsButtonRT, sizeButtonRT, colorButtonRT,
              wheelsStateIndicator, frontSideButtonImage, rearSideButtonImage, selectedSideButtonColor,
              deselectedSideButtonColor);
    CT_FIELDS(fields, classicRimsOutline, sportRimsOutline, offroadRimsOutline, rimBuyButton, rimInstallButton,
              rimInstalledLabel, rimLeftArrow, rimRightArrow, rimPriceText, rimCounterText);
    CT_FIELDS(fields, rimSizeSlider, rimRadiusSlider, rimWidthSlider, colorPicker);
}

void View::OnStart() {
    Screen().OnWheelsStateChanged.Subscribe(this, &View::ShowPage);
    Screen().OnWheelsSideChanged.Subscribe(this, &View::ShowSide);
    Screen().OnRimChanged.Subscribe(this, &View::ShowRims);
}

void View::ShowPage() {
    // This table, the screens and the buttons below are all indexed by WheelsScreenState, so a new
    // page needs the same position in each. Size is 1 and picks ShowSize, sizeScreen and
    // sizeButtonRT.
    constexpr std::array kShow{&View::ShowRims, &View::ShowSize, &View::ShowColor};
    const int page = static_cast<int>(Screen().wheelsState);
    ShowOnly({rimsScreen, sizeScreen, colorScreen}, page);
    (this->*kShow[page])();
    Indicate(*wheelsStateIndicator, {rimsButtonRT, sizeButtonRT, colorButtonRT}, page);
}

void View::ShowSide() {
    const bool front = Screen().wheelsSide == Side::Front;
    frontSideButtonImage->color = front ? selectedSideButtonColor : deselectedSideButtonColor;
    rearSideButtonImage->color = front ? deselectedSideButtonColor : selectedSideButtonColor;
    ShowPage();
}

void View::ShowRims() {
    Controller& screen = Screen();
    // One is the axle as shown on the car, perhaps with a rim being tried on; the other is the
    // same axle as last saved. A rim counts as installed when both its group and its id match.
    const WheelSettings &shown = screen.WheelSettings(), &saved = screen.AxleOf(screen.cachedWheelsData);
    const size_t count = screen.carResources->rimGroups.at(shown.rimGroup).rimPrefabs.size();
    ShowOnly({classicRimsOutline, sportRimsOutline, offroadRimsOutline}, shown.rimGroup);
    ShowArrows(*rimLeftArrow, *rimRightArrow, shown.rimId, count);
    ShowOffer(*rimBuyButton, *rimInstallButton, *rimInstalledLabel,
              screen.car->carPurchaseData()->IsRimPurchased(shown.rimGroup, shown.rimId),
              shown.rimGroup == saved.rimGroup && shown.rimId == saved.rimId);
    // Ids start at zero, so id 0 in a group of five reads "1/5".
    rimCounterText->SetText(Format("{0}/{1}", shown.rimId + 1, count));
    ShowPrice(*rimPriceText, screen.carResources->rimPrice);
}

void View::ShowSize() {
    // A copy, not a reference, so the three values stay fixed even if moving a slider writes back
    // to the car.
    const WheelSettings axle = Screen().WheelSettings();
    rimSizeSlider->SetValue(axle.rimSize);
    rimRadiusSlider->SetValue(axle.radius);
    rimWidthSlider->SetValue(axle.width);
}

void View::ShowColor() {
    colorPicker->SetColor(Screen().WheelSettings().rimsColor);
    colorPicker->Setup(true, true, true, false);
    // The callbacks go straight to the controller: the first repaints the rims as the colour
    // changes, the second saves once the change is finished.
    colorPicker->SetOnColorChangedCallback({&Screen(), &Controller::SetRimColor},
                                           {&Screen(), &Controller::FinishedChangingRimColor});
}

void View::ResetSize() {
    MessageController::Ask(GarageLines::kConfirmation, GarageLines::kResetWheelsQuestion,
                           {this, &View::ConfirmResettingSize});
}

void View::ConfirmResettingSize() {
    Controller& screen = Screen();
    // Stock values live in a record apart from the edited one, so the setters below do not alter
    // them while they are being read. Only the current axle is reset.
    const WheelSettings& stock = screen.AxleOf(screen.car->carWheels()->stockData);
    screen.SetRimSize(stock.rimSize);
    screen.SetRimRadius(stock.radius);
    screen.SetRimWidth(stock.width);
    // The setters only resize the shown wheels, so one save after all three stores them together.
    screen.SaveCar();
    // The sliders still show the old sizes until they are filled again.
    ShowSize();
}

}  // namespace ct
