/*
 * Builds the tuning tab for engine, gearbox, brakes, tyres, weight, drive type and suspension.
 * AddPerformanceTab puts the controller (Screen) and its view (View) on one object, has the parts
 * stage built, and then calls one function per page. Those functions create widgets, store them in
 * the view's fields and bind events, mostly to the controller, though drive types, stiffness and
 * the choice of suspension side go to the view. The category bar comes last and binds its buttons
 * to the view's Select methods, which switch between the pages.
 */
#include "content/garage/GarageScreens.h"
#include "content/garage/GarageWidgets.h"
#include "content/garage/PartsDisplay.h"
#include "game/garage/PerformanceScreenController.h"
#include "game/garage/PerformanceScreenController_UI.h"
#include "game/menu/ProgressDots.h"

namespace ct {
namespace {

using namespace GarageWidgets;
using namespace GarageLines;
using Screen = PerformanceScreenController;
using View = PerformanceScreenController_UI;
using Step = void (Screen::*)();

/// The level as text and as dots, the button with its price, and what takes its place at the top level.
using Upgrade = std::tuple<Ref<Label>, Ref<ProgressDots>, Ref<SceneObject>, Ref<Label>, Ref<SceneObject>>;

Upgrade AddUpgrade(Widget page, Screen& screen, Step upgrade) {
    // The order of creation is the order on the panel: level, dots, button, then the label for the
    // top level.
    const Widget level = AddFact(page, "Level", kLevel), dots = AddLevelDots(page);
    const Widget button = AddPayButton(page, "Upgrade", kUpgrade).OnClick(screen, upgrade);
    // Callers unpack this with std::tie, which matches by position. The button and the done label
    // have the same type, so swapping them would still compile but would put them in each other's
    // fields.
    return {level, dots, button, button.Child("Price"), AddDoneLabel(page, "FullyUpgraded", kFullyUpgraded)};
}

std::tuple<Ref<Button>, Ref<Label>, Ref<Button>> AddModels(Widget page, Screen& screen, Step previous, Step next) {
    const Widget browser = AddBrowser(page);
    // AddBrowser leaves its arrows without handlers, so they are bound here. Both arrows are
    // Ref<Button>, and the caller's std::tie must keep left before right.
    return {browser.Child("Previous").OnClick(screen, previous), browser.Child("Name"),
            browser.Child("Next").OnClick(screen, next)};
}

Widget AddSwitch(Widget parent, const char* name, const Caption& caption, Screen& screen, void (Screen::*set)(bool)) {
    const Widget toggle = parent.Toggle(name, caption);
    // The event passes the toggle's new state, which is why the setter takes a bool.
    toggle.As<Toggle>().onValueChanged.Bind(screen, set);
    return toggle;
}

Widget AddEngine(Widget page, Screen& screen, View& view) {
    std::tie(view.leftEngineArrow, view.engineNameText, view.rightEngineArrow) =
        AddModels(page, screen, &Screen::PrevEngine, &Screen::NextEngine);
    view.enginePowerText = AddFact(page, "Power", kPower);
    // Two columns share the panel: "Fitted" holds the upgrade controls, and "Other" holds the
    // ownership text with the buy and install buttons. The view keeps both, so it can swap them as
    // the player browses.
    const Widget fitted = page.Column("Fitted", 10), other = page.Column("Other", 10);
    view.engineUpgadePanel = fitted;
    std::tie(view.engineLevelText, view.engineUpgradeLevelProgressDots, view.engineUpgradeButton,
             view.engineUpgradePriceText, view.engineFullyUpgradedLabel) =
        AddUpgrade(fitted, screen, &Screen::UpgradeEngine);
    view.buyEnginePanel = other;
    view.engineNotOwnedPanel = other.Text("NotOwned", kNotOwned, TextStyle::Muted).Align(Anchor::kLeft);
    view.engineOwnedPanel = other.Text("Owned", kOwned, TextStyle::Muted).Align(Anchor::kLeft).Tint(Theme::kGood);
    const Widget buy = AddPayButton(other, "Buy", kBuy).OnClick(screen, &Screen::BuyEngine);
    view.engineBuyButton = buy;
    view.enginePriceText = buy.Child("Price");
    // Install calls the same method as Buy, so BuyEngine has to serve both an engine that is still
    // to be paid for and one already owned.
    view.engineInstallButton = other.Button("Install", kInstall, ButtonStyle::Good).OnClick(screen, &Screen::BuyEngine);
    return page;
}

Widget AddGearbox(Widget page, Screen& screen, View& view) {
    page.Text("Title", kGearbox, TextStyle::Heading);
    view.gearboxShiftTimeText = AddFact(page, "ShiftTime", kShiftTime);
    std::tie(view.gearboxLevelText, view.gearboxUpgradeLevelProgressDots, view.gearboxUpgradeButton,
             view.gearboxUpgradePriceText, view.gearboxFullyUpgradedLabel) =
        AddUpgrade(page, screen, &Screen::UpgradeGearbox);
    view.manualToggle = AddSwitch(page, "Manual", kManual, screen, &Screen::SetManual);
    // AddValueSlider has set the range by the time Adjusts binds the handlers, so setting it up
    // does not call SetDriveRatio. The range leaves digits and units at their defaults, two
    // decimals and no unit.
    view.driveRatioSlider = Adjusts(AddValueSlider(page, "DriveRatio", kDriveRatio, {2.4f, 4.4f}), screen,
                                    &Screen::SetDriveRatio, screen, &Screen::FinishedSettingDriveRatio);
    return page;
}

Widget AddBrakes(Widget page, Screen& screen, View& view) {
    std::tie(view.leftBrakesButton, view.brakesNameText, view.rightBrakesButton) =
        AddModels(page, screen, &Screen::PrevBrakes, &Screen::NextBrakes);
    view.brakesValueText = AddFact(page, "Force", kBrakeForce);
    // The same method is passed for buying and for installing, as with the engine. The tuple comes
    // back as buy, install, installed and price, and the first three share a type, so their order
    // here matters.
    std::tie(view.buyBrakesButton, view.installBrakesButton, view.brakesInstalledPanel, view.brakesPriceText) =
        AddOffer(page, screen, &Screen::BuyBrakes, &Screen::BuyBrakes);
    const Widget aids = page.Row("Aids");
    // Flex on both switches divides the row between them.
    view.absToggle = AddSwitch(aids, "Abs", "ABS", screen, &Screen::ToggleABS).Flex();
    view.espToggle = AddSwitch(aids, "Esp", "ESP", screen, &Screen::ToggleESP).Flex();
    return page;
}

Widget AddTires(Widget page, Screen& screen, View& view) {
    std::tie(view.leftTiresButton, view.tiresNameText, view.rightTiresButton) =
        AddModels(page, screen, &Screen::PrevTires, &Screen::NextTires);
    view.tiresHintText = page.Text("Hint", "", TextStyle::Muted).Align(Anchor::kLeft);
    std::tie(view.buyTiresButton, view.installTiresButton, view.tiresInstalledLabel, view.tiresPriceText) =
        AddOffer(page, screen, &Screen::BuyTires, &Screen::BuyTires);
    return page;
}

Widget AddWeight(Widget page, Screen& screen, View& view) {
    page.Text("Title", kWeightReduction, TextStyle::Heading).FontSize(27);
    std::tie(view.weightLevelText, view.weightProgressDots, view.buyWeightUpgradeButton, view.weightPriceText,
             view.weightFullyUpgradedButton) = AddUpgrade(page, screen, &Screen::UpgradeWeight);
    // The range is symmetrical, so 0 in the middle stands for an unshifted centre of gravity and
    // the sign gives the direction.
    view.cogShiftSlider = Adjusts(AddValueSlider(page, "Balance", kBalance, {-0.1f, 0.1f}), screen,
                                  &Screen::SetCogShift, screen, &Screen::FinishedSettingCogShift);
    return page;
}

Widget AddDriveTypes(Widget tab, View& view) {
    // This page hangs on the tab itself as a centred row, because three cards side by side would
    // not fit a side panel of 350: they take 3 * 290 + 2 * 18 = 906.
    const Widget page = tab.Row("DriveTypes", 18).At(Anchor::kCenter, {0, -28});
    const auto card = [&](const char* name, Line hint, DriveType type, void (View::*buy)()) {
        const Widget column = page.Column(name, 14).Background().Padding(20).Width(290);
        // The name serves both as the object's name and as the title that the player reads.
        column.Text("Name", name, TextStyle::Title);
        const Widget diagram = AddDriveDiagram(column, 150);
        // Each test hides the coloured axle that is not driven: RWD loses the front one, FWD the
        // rear one, and AWD passes both tests and keeps both. The grey axles beneath remain
        // visible.
        diagram.Child("Front").Object().SetActive(type != DriveType::RWD);
        diagram.Child("Rear").Object().SetActive(type != DriveType::FWD);
        // The fixed height keeps the buttons of the three cards level when their hints differ in
        // length.
        column.Text("Hint", hint, TextStyle::Muted).Height(50);
        return AddOffer(column, view, buy, buy);
    };
    std::tie(view.fwdBuyButton, view.fwdInstallButton, view.fwdInstalledButton, view.fwdPriceText) =
        card("FWD", kFwdHint, DriveType::FWD, &View::BuyFWD);
    std::tie(view.rwdBuyButton, view.rwdInstallButton, view.rwdInstalledButton, view.rwdPriceText) =
        card("RWD", kRwdHint, DriveType::RWD, &View::BuyRWD);
    std::tie(view.awdBuyButton, view.awdInstallButton, view.awdInstalledButton, view.awdPriceText) =
        card("AWD", kAwdHint, DriveType::AWD, &View::BuyAWD);
    return page;
}

Widget AddSuspension(Widget page, Screen& screen, View& view) {
    const Widget sides = page.Row("Sides", 6);
    view.frontSideButton = AddOption(sides, "Front", kFront).OnClick(view, &View::SetFrontSuspensionSide);
    view.rearSideButton = AddOption(sides, "Rear", kRear).OnClick(view, &View::SetRearSuspensionSide);
    sides.IconButton("Reset", "undo", 52, ButtonStyle::Normal).OnClick(view, &View::ResetSuspensionValues);
    view.selectedSideButtonColor = Theme::kSelected;
    view.deselectedSideButtonColor = Theme::kControl;
    // The target is generic because stiffness is set through the view and the other values through
    // the controller. Letting go of a slider ends in the controller's
    // FinishedSettingSuspensionValue in either case.
    const auto slider = [&](const char* name, Line caption, SliderRange range, auto& target, auto set) {
        return Adjusts(AddValueSlider(page, name, caption, range), target, set, screen,
                       &Screen::FinishedSettingSuspensionValue);
    };
    view.travelSlider = slider("Travel", kTravel, {0.1f, 0.36f, 2, " m"}, screen, &Screen::SetTravel);
    // With 0 digits the value is shown as a whole number; the unit brings its own leading space,
    // which the degree signs below leave out.
    view.stiffnessSlider = slider("Stiffness", kStiffness, {25, 85, 0, " kN/m"}, view, &View::SetStiffness);
    view.camberSlider = slider("Camber", kCamber, {-10, 5, 1, "°"}, screen, &Screen::SetCamber);
    view.offsetSlider = slider("Offset", kOffset, {-0.03f, 0.12f, 2, " m"}, screen, &Screen::SetOffset);
    view.steerAngleSlider = slider("SteerAngle", kSteerAngle, {25, 55, 0, "°"}, screen, &Screen::SetSteerAngle);
    return page;
}

void AddCategories(Widget tab, View& view) {
    // The qualifier is needed, since this function hides the shared template of the same name. The
    // highlight that comes back lies on the first entry, Engine, so moving another entry to the
    // front moves the starting highlight too.
    view.performanceStateIndicator = GarageWidgets::AddCategories<View>(
        tab, view,
        {{"Engine", kEngine, "icon:engine", &View::engineButtonRT, &View::SelectEngine},
         {"Gearbox", kGearbox, "Garage/Icons/Gearbox", &View::gearboxButtonRT, &View::SelectGearbox},
         {"Brakes", kBrakes, "Garage/Icons/Brakes", &View::brakesButtonRT, &View::SelectBrakes},
         {"Tires", kTires, "Garage/Icons/Tire", &View::tiresButtonRT, &View::SelectTires},
         {"Weight", kWeight, "icon:weight-kilogram", &View::weightButtonRT, &View::SelectWeight},
         {"Drive", kDrive, "Garage/Icons/Drive", &View::driveButtonRT, &View::SelectDriveType},
         {"Suspension", kSuspension, "Garage/Icons/Spring", &View::suspensionButtonRT, &View::SelectSuspension}});
}

}  // namespace

Widget AddPerformanceTab(Widget page) {
    SceneObject& object = SceneObject::Create("Performance");
    Screen& screen = object.Add<Screen>();
    View& view = object.Add<View>();
    // This fills the controller's prefabs, targets and camera positions, and reads its
    // carResources, so the component has to exist first.
    AddPartsDisplay(screen);

    const Widget tab = page.Group("PerformanceTab").Hidden();
    const auto panel = [&](const char* name) {
        const Widget side = AddSidePanel(tab);
        // AddSidePanel names its column "Panel"; the new name tells the six apart in the scene.
        // They all lie at the same spot on the right, so the view has to show one at a time.
        side.Object().name = name;
        return side;
    };
    view.engineScreen = AddEngine(panel("Engine"), screen, view);
    view.gearboxScreen = AddGearbox(panel("Gearbox"), screen, view);
    view.brakesScreen = AddBrakes(panel("Brakes"), screen, view);
    view.tiresScreen = AddTires(panel("Tires"), screen, view);
    view.weightScreen = AddWeight(panel("Weight"), screen, view);
    view.driveTypeScreen = AddDriveTypes(tab, view);
    view.suspensionScreen = AddSuspension(panel("Suspension"), screen, view);
    AddCategories(tab, view);
    return tab;
}

}  // namespace ct
