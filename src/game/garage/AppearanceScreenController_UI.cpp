/*
 * Keeps the widgets of the appearance tab in step with AppearanceScreenController. Player actions
 * go to the controller, whose events lead back to the Show methods, which redraw a panel from the
 * controller's data: the live body for what is on the car, the cached body for what is saved, and
 * the purchases for what is owned. A change of state picks one panel and runs its Show method. The
 * colour picker is shared, so a panel that needs it takes it over each time it is drawn. Text and
 * toggle writes are bracketed by writingWidgets so that they don't come back as player input.
 */
#include "game/garage/AppearanceScreenController_UI.h"

#include "game/garage/AppearanceScreenController.h"
#include "game/garage/ColorPicker.h"
#include "game/garage/GarageViews.h"
#include "game/vehicle/CarPurchaseData.h"
#include "platform/core/Utf8.h"

namespace ct {
namespace {

using namespace GarageViews;
using Controller = AppearanceScreenController;
using View = AppearanceScreenController_UI;

// Dereferences Instance unchecked. The controller sets it in OnCreate, so that must have run
// before anything here is called, OnStart included.
Controller& Screen() { return *Controller::Instance; }
const CarResources& Catalogue() { return *Screen().carResources; }

}  // namespace

void AppearanceScreenController_UI::Fields(FieldList& fields) {
    CT_FIELDS(fields, appearanceStateIndicator, colorPicker, paintButtonRT, hornButtonRT, neonButtonRT, plateButtonRT,
              spoilerButtonRT, mufflerButtonRT, roofRackButtonRT, scoopButtonRT, paintScreen, hornScreen, neonScreen,
              plateScreen, spoilerScreen, mufflerScreen, roofRackScreen, scoopScreen);
    CT_FIELDS(fields, bodyPaintButtonsParent, bodyPaintPriceText, bodyPaintTypeIndicator, metallicPaintTypeButton,
              pearlPaintTypeButton, satinPaintTypeButton);
    CT_FIELDS(fields, leftHornButton, rightHornButton, hornBuyButton, hornInstallButton, hornInstalledLabel,
              hornNameText, hornPriceText);
    CT_FIELDS(fields, neonBuyButton, neonInstallButton, neonUninstallButton, neonPriceText);
    CT_FIELDS(fields, licensePlateTextInputField, licensePlateBuyButton, licensePlateInstalledLabel,
              licensePlatePriceText);
    CT_FIELDS(fields, spoilerLeftArrow, spoilerRightArrow, spoilerBuyButton, spoilerInstallButton,
              spoilerInstalledLabel, spoilerPriceText);
    CT_FIELDS(fields, mufflerLeftArrow, mufflerRightArrow, mufflerBuyButton, mufflerInstallButton,
              mufflerInstalledLabel, mufflerPriceText, doubleMufflerToggle);
    CT_FIELDS(fields, roofRackLeftArrow, roofRackRightArrow, roofRackBuyButton, roofRackInstallButton,
              roofRackInstalledLabel, roofRackPriceText);
    CT_FIELDS(fields, scoopLeftArrow, scoopRightArrow, scoopBuyButton, scoopInstallButton, scoopInstalledLabel,
              scoopPriceText);
}

// Several events share a handler: buying and reverting paint both end in a full ShowPaint, and
// browsing and buying a horn both end in ShowHorn. A finish change goes to the narrower
// ShowPaintFinish, which moves the indicator without touching the picker or the paint buttons.
void View::OnStart() {
    Controller& screen = Screen();
    screen.OnAppearanceStateChanged.Subscribe(this, &View::OnAppearanceStateChanged);
    screen.OnPaintTypeChanged.Subscribe(this, &View::ShowPaintFinish);
    screen.OnBodyPaintPurchased.Subscribe(this, &View::ShowPaint);
    screen.OnBodyPaintReverted.Subscribe(this, &View::ShowPaint);
    screen.OnHornChanged.Subscribe(this, &View::ShowHorn);
    screen.OnHornPurchased.Subscribe(this, &View::ShowHorn);
    screen.OnNeonChanged.Subscribe(this, &View::ShowNeon);
    screen.OnLicensePlateTextChanged.Subscribe(this, &View::ShowPlate);
    screen.OnSpoilerChanged.Subscribe(this, &View::ShowSpoiler);
    screen.OnMufflerChanged.Subscribe(this, &View::ShowMuffler);
    screen.OnRoofRackChanged.Subscribe(this, &View::ShowRoofRack);
    screen.OnScoopChanged.Subscribe(this, &View::ShowScoop);
}

void View::OnAppearanceStateChanged() {
    // Indexed by the value of AppearanceState, so the order must match the enum. The panel list
    // and the button list below follow the same order: Neon is 2 and picks ShowNeon, neonScreen
    // and neonButtonRT. A new state needs an entry in all three.
    constexpr std::array kShow{&View::ShowPaint,   &View::ShowHorn,    &View::ShowNeon,     &View::ShowPlate,
                               &View::ShowSpoiler, &View::ShowMuffler, &View::ShowRoofRack, &View::ShowScoop};
    const int part = static_cast<int>(Screen().appearanceState);
    ShowOnly(
        {paintScreen, hornScreen, neonScreen, plateScreen, spoilerScreen, mufflerScreen, roofRackScreen, scoopScreen},
        part);
    // Hidden before the panel is drawn, because ShowPicker turns it on again for the panels that
    // use it. Horn, plate and muffler never call ShowPicker, so without this line the last panel's
    // picker would stay on screen there.
    colorPicker->Object().SetActive(false);
    (this->*kShow[part])();
    Indicate(*appearanceStateIndicator,
             {paintButtonRT, hornButtonRT, neonButtonRT, plateButtonRT, spoilerButtonRT, mufflerButtonRT,
              roofRackButtonRT, scoopButtonRT},
             part);
}

// Hands the shared picker to one panel. Both callbacks are passed on every call, even when
// finished is empty, as it is for paint and neon.
void View::ShowPicker(Color color, Action<Color> changed, Action<> finished) {
    colorPicker->Object().SetActive(true);
    colorPicker->Setup(true, true, true, false);
    colorPicker->SetColor(color);
    colorPicker->SetOnColorChangedCallback(std::move(changed), std::move(finished));
}

// Runs when the panel opens and after paint is bought or reverted. At those moments no new choice
// is waiting, so the paint buttons start hidden; SetBodyColor and SetPaintFinish bring them back.
void View::ShowPaint() {
    bodyPaintButtonsParent->SetActive(false);
    ShowPrice(*bodyPaintPriceText, Catalogue().bodyPaintPrice);
    // The picker reports to the view's own SetBodyColor, not straight to the controller as for the
    // other parts, because a new colour must also reveal the paint buttons.
    ShowPicker(Screen().Live().bodyColor, {this, &View::SetBodyColor});
    ShowPaintFinish();
}

void View::ShowPaintFinish() {
    const BodyMaterial finish = Screen().Live().bodyMaterial;
    // The index counts along the button list: Pearl gives 1, the middle button. Whatever is
    // neither Metallic nor Pearl falls to 2, the satin button.
    Indicate(*bodyPaintTypeIndicator, {metallicPaintTypeButton, pearlPaintTypeButton, satinPaintTypeButton},
             finish == BodyMaterial::Metallic ? 0
             : finish == BodyMaterial::Pearl  ? 1
                                              : 2);
}

void View::SetBodyColor(Color color) {
    Screen().SetBodyColor(color);
    bodyPaintButtonsParent->SetActive(true);
}

void View::SetPaintFinish(BodyMaterial material) {
    Screen().SetBodyPaintMaterial(material);
    bodyPaintButtonsParent->SetActive(true);
}

// The horn on offer is selectedHorn, which is kept apart from the car's hornId, so browsing is
// compared with the live body here and not with the cached one as for the bolted-on parts.
void View::ShowHorn() {
    const int horn = Screen().selectedHorn;
    ShowArrows(*leftHornButton, *rightHornButton, horn, Catalogue().horns.size());
    // Horns have no names here, only their place counted from one: horn 0 reads "1".
    hornNameText->SetText(Format("{}", horn + 1));
    ShowOffer(*hornBuyButton, *hornInstallButton, *hornInstalledLabel, Screen().Purchases().IsHornPurchased(horn),
              horn == Screen().Live().hornId);
    ShowPrice(*hornPriceText, Catalogue().hornPrice);
}

void View::ShowNeon() {
    const BodyData& live = Screen().Live();
    // The uninstall button takes the place where other panels pass their installed label, since
    // neon can be taken off again.
    ShowOffer(*neonBuyButton, *neonInstallButton, *neonUninstallButton, Screen().Purchases().IsNeonPurchased(),
              live.neon);
    ShowPrice(*neonPriceText, Catalogue().neonPrice);
    ShowPicker(live.neonColor, {&Screen(), &Controller::SetNeonColor});
}

void View::ShowPlate() {
    // If the field reports this write as an edit, SetLicensePlateText returns at once. Otherwise
    // it would call ShowPlate again, which would write the field again, and so on.
    writingWidgets = true;
    licensePlateTextInputField->SetText(Screen().Live().plateText);
    writingWidgets = false;
    ShowPlateOffer();
}

void View::Select(AppearanceState state) { Screen().ChangeAppearanceState(state); }
void View::FinishedModifyingSpoilerColor() { Screen().SaveSpoilerColor(); }
void View::FinishedModifyingRoofRackColor() { Screen().SaveRoofRackColor(); }
void View::FinishedModifyingScoopColor() { Screen().SaveScoopColor(); }

// Reads the text back from the field, so the field has to be filled first, as ShowPlate does.
void View::ShowPlateOffer() {
    // Compared with the saved plate, since the live one already holds what is being typed. With
    // "AB1" saved, "AB12" brings up the buy button, and deleting the 2 brings back the installed
    // label.
    const bool installed = licensePlateTextInputField->Text() == Screen().cachedBodyData.plateText;
    licensePlateBuyButton->SetActive(!installed);
    licensePlateInstalledLabel->SetActive(installed);
    ShowPrice(*licensePlatePriceText, Catalogue().licensePlateTextPrice);
}

void View::SetLicensePlateText(std::string text) {
    if (writingWidgets) return;
    // The plate is kept in capitals: "ab1" goes on as "AB1". ShowPlate then rewrites the field
    // from the live body, so the player sees the text the controller holds.
    Screen().SetLicensePlateText(Utf8::ToUpper(text));
    ShowPlate();
}

void View::ShowSpoiler() {
    // The live id is the spoiler being tried on and the cached id the installed one. With 0
    // installed and 2 on show they differ, so spoiler 2 is not marked as installed. Muffler, roof
    // rack and scoop work the same way.
    const int id = Screen().Live().spoilerId;
    ShowArrows(*spoilerLeftArrow, *spoilerRightArrow, id, Catalogue().spoilers.size());
    ShowOffer(*spoilerBuyButton, *spoilerInstallButton, *spoilerInstalledLabel,
              Screen().Purchases().IsSpoilerPurchased(id), id == Screen().cachedBodyData.spoilerId);
    ShowPrice(*spoilerPriceText, Catalogue().spoilerPrice);
    // Each colour change goes to the controller as a preview; saving waits for the finished
    // callback, which stores the colour without the spoiler that is only being tried on.
    ShowPicker(Screen().Live().spoilerColor, {&Screen(), &Controller::SetSpoilerColor},
               {this, &View::FinishedModifyingSpoilerColor});
}

void View::ShowMuffler() {
    const int id = Screen().Live().mufflerId;
    ShowArrows(*mufflerLeftArrow, *mufflerRightArrow, id, Catalogue().mufflers.size());
    ShowOffer(*mufflerBuyButton, *mufflerInstallButton, *mufflerInstalledLabel,
              Screen().Purchases().IsMufflerPurchased(id), id == Screen().cachedBodyData.mufflerId);
    ShowPrice(*mufflerPriceText, Catalogue().mufflerPrice);
    // Keeps a report from the toggle out of SetDoubleMuffler while it is being set to match the
    // car.
    writingWidgets = true;
    doubleMufflerToggle->SetOn(Screen().Live().twoMufflers);
    writingWidgets = false;
}

void View::ShowRoofRack() {
    const int id = Screen().Live().roofRackId;
    ShowArrows(*roofRackLeftArrow, *roofRackRightArrow, id, Catalogue().roofRacks.size());
    ShowOffer(*roofRackBuyButton, *roofRackInstallButton, *roofRackInstalledLabel,
              Screen().Purchases().IsRoofRackPurchased(id), id == Screen().cachedBodyData.roofRackId);
    ShowPrice(*roofRackPriceText, Catalogue().roofRackPrice);
    ShowPicker(Screen().Live().roofRackColor, {&Screen(), &Controller::SetRoofRackColor},
               {this, &View::FinishedModifyingRoofRackColor});
    // Has to follow ShowPicker, which always turns the picker on. Racks that can't be painted hide
    // it again, and browsing to a paintable one brings it back.
    colorPicker->Object().SetActive(Catalogue().roofRacks.at(id).paintable);
}

void View::ShowScoop() {
    const int id = Screen().Live().scoopId;
    ShowArrows(*scoopLeftArrow, *scoopRightArrow, id, Catalogue().scoops.size());
    ShowOffer(*scoopBuyButton, *scoopInstallButton, *scoopInstalledLabel, Screen().Purchases().IsScoopPurchased(id),
              id == Screen().cachedBodyData.scoopId);
    ShowPrice(*scoopPriceText, Catalogue().scoopPrice);
    ShowPicker(Screen().Live().scoopColor, {&Screen(), &Controller::SetScoopColor},
               {this, &View::FinishedModifyingScoopColor});
}

void View::SetDoubleMuffler(bool on) {
    if (!writingWidgets) Screen().SetDoubleMuffler(on);
}

}  // namespace ct
