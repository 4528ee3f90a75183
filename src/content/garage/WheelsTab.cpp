/*
 * Builds the wheels tab of the tuning page: a side panel for choosing rims, their size and their
 * colour, and a bar of categories that switches between the three. Buttons that change what is
 * shown call the view, while those that change the wheels call the screen controller, apart from
 * the size reset, which goes through the view. Both components sit on one object, and the widgets
 * are handed to the view's fields as they are made.
 */
#include "content/garage/GarageScreens.h"
#include "content/garage/GarageWidgets.h"
#include "game/garage/ColorPicker.h"
#include "game/garage/WheelsScreenController.h"
#include "game/garage/WheelsScreenController_UI.h"

namespace ct {
namespace {

using namespace GarageWidgets;
using namespace GarageLines;
using Screen = WheelsScreenController;
using View = WheelsScreenController_UI;

Widget AddRims(Widget panel, Screen& screen, View& view) {
    const Widget page = panel.Column("Rims", 10), groups = page.Row("Groups", 6);
    // Clicking selects the group; what is stored is the highlight laid on the option, not the
    // option itself.
    const auto group = [&](const char* name, Line caption, void (View::*select)()) {
        return AddHighlight(AddOption(groups, name, caption).OnClick(view, select));
    };
    view.classicRimsOutline = group("Classic", kClassic, &View::SelectClassicRims);
    view.sportRimsOutline = group("Sport", kSport, &View::SelectSportRims);
    view.offroadRimsOutline = group("Offroad", kOffroad, &View::SelectOffroadRims);
    const Widget browser = AddBrowser(page);
    // The browser's parts are looked up by name, and its name text is used for the rim counter.
    view.rimLeftArrow = browser.Child("Previous").OnClick(screen, &Screen::PrevRim);
    view.rimRightArrow = browser.Child("Next").OnClick(screen, &Screen::NextRim);
    view.rimCounterText = browser.Child("Name");
    // The tuple is unpacked by position, so these four fields must keep the order in which
    // AddOffer returns its widgets.
    std::tie(view.rimBuyButton, view.rimInstallButton, view.rimInstalledLabel, view.rimPriceText) =
        AddOffer(page, screen, &Screen::BuyRim, &Screen::InstallRim);
    return page;
}

Widget AddSize(Widget panel, Screen& screen, View& view) {
    const Widget page = panel.Column("Size", 6);
    // The three sliders have a setter each but share one handler for the end of a change.
    const auto slider = [&](const char* name, Line caption, SliderRange range, void (Screen::*set)(float)) {
        return Adjusts(AddValueSlider(page, name, caption, range), screen, set, screen,
                       &Screen::FinishedChangingRimSize);
    };
    view.rimSizeSlider = slider("RimSize", kRimSize, {0.75f, 1.15f}, &Screen::SetRimSize);
    view.rimRadiusSlider = slider("Radius", kRadius, {0.3f, 0.38f, 2, " m"}, &Screen::SetRimRadius);
    view.rimWidthSlider = slider("Width", kWidth, {0.8f, 1.5f}, &Screen::SetRimWidth);
    page.Button("Reset", kReset, ButtonStyle::Normal, "undo").Height(52).OnClick(view, &View::ResetSize);
    return page;
}

}  // namespace

Widget AddWheelsTab(Widget page) {
    SceneObject& object = SceneObject::Create("Wheels");
    Screen& screen = object.Add<Screen>();
    View& view = object.Add<View>();
    // Wide enough to show the wheel in its arch with the corner of the car around it, not a door across the screen.
    constexpr float kPitch = 10, kFov = 52;
    screen.frontRimFocusAngle = {248, kPitch, kFov};
    screen.rearRimFocusAngle = {304, kPitch, kFov};  // More from behind, as the car runs on under the panel.
    view.selectedSideButtonColor = Theme::kSelected;
    view.deselectedSideButtonColor = Theme::kControl;

    const Widget tab = page.Group("WheelsTab").Hidden();
    const Widget panel = AddSidePanel(tab), sides = panel.Row("Sides", 6);
    view.frontSideButtonImage = AddOption(sides, "Front", kFront).OnClick(view, &View::SetFrontSide);
    view.rearSideButtonImage = AddOption(sides, "Rear", kRear).OnClick(view, &View::SetRearSide);
    view.rimsScreen = AddRims(panel, screen, view);
    view.sizeScreen = AddSize(panel, screen, view);
    // One widget fills two fields: the page for the colour category and the picker on it.
    const Widget picker = AddColorPicker(panel);
    view.colorScreen = picker;
    view.colorPicker = picker;

    const Widget bar = AddCategoryBar(tab);
    const auto category = [&](const char* name, Line caption, const char* icon, void (View::*select)()) {
        return AddCategory(bar, name, caption, icon).OnClick(view, select);
    };
    view.rimsButtonRT = category("Rims", kRims, "Garage/Icons/Rim", &View::SelectRims);
    view.sizeButtonRT = category("Size", kSize, "icon:arrow-expand", &View::SelectSize);
    view.colorButtonRT = category("Color", kColor, "icon:spray", &View::SelectColor);
    // Starts on the rims category and finds it by name, so the categories must have been added to
    // the bar first.
    view.wheelsStateIndicator = AddHighlight(bar.Child("Rims"));
    return tab;
}

}  // namespace ct
