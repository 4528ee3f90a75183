/*
 * Builds the screen where the player's character is dressed: a stand with camera positions in the
 * 3D scene and a page of widgets on the canvas. The controller and the view are two components on
 * one new object, apart from the page. Clicks go mainly to the controller, while the view keeps
 * references to the widgets it has to update. Both components must exist before any widget is
 * made, because the click handlers bind to them.
 */
#include "content/characters/CharacterScreen.h"

#include "content/garage/GarageWidgets.h"
#include "game/character/CharacterLines.h"
#include "game/character/CharacterScreenController.h"
#include "game/character/CharacterScreen_UI.h"
#include "game/garage/ColorPicker.h"

namespace ct {
namespace {

namespace Lines = CharacterLines;
using namespace GarageWidgets;
using Screen = CharacterScreenController;
using View = CharacterScreen_UI;

/// In front of the car, which is the backdrop.
void AddStand(Screen& screen) {
    SceneObject& stand = screen.Object().AddChild("Stand", {1.2f, 0, 4.2f}, Euler(0, 28, 0));
    screen.characterPos = stand;
    // Starts from a point at the given height above the stand and backs away from it along the
    // view's own direction, so the camera looks back at that point.
    const auto addView = [&](const char* name, float height, float distance) -> SceneObject& {
        constexpr float kPitch = 5, kClearOfPanel = 0.1f;
        const Quat rotation = Euler(kPitch, 180, 0);
        // The sideways shift is multiplied by the distance as well: 0.34 for the whole figure at
        // 3.4, 0.115 for the hair at 1.15. The figure therefore sits off centre by the same angle
        // in each view. The positions are children of the stand and move and turn with it.
        return stand.AddChild(name, kUp * height + rotation * Vec3{kClearOfPanel, 0, -1} * distance, rotation);
    };
    screen.characterCamPos = addView("Whole", 0.76f, 3.4f);
    screen.hairCamPos = addView("Hair", 1.52f, 1.15f);
    screen.topCamPos = addView("Top", 1.25f, 1.8f);
    screen.bottomCamPos = addView("Bottom", 0.45f, 2.2f);
}

// Creates the widgets for every situation an item can be in, whether to be bought, put on or
// already worn. Nothing here picks between them; the view gets a reference to each so that they
// can be shown or hidden later.
void AddChoice(Widget panel, Screen& screen, View& view) {
    view.stateIconImage = panel.Icon("Category", "account", 44, Theme::kAccent);
    const Widget browser = AddBrowser(panel);
    browser.Child("Previous").OnClick(screen, &Screen::PrevItem);
    browser.Child("Next").OnClick(screen, &Screen::NextItem);
    // The browser's Name label serves as the counter here.
    view.counterText = browser.Child("Name");
    view.colorPicker = AddColorPicker(panel);

    const Widget buy = AddPayButton(panel, "Buy", Lines::kBuy).OnClick(screen, &Screen::Buy);
    view.buyButton = buy;
    view.priceText = buy.Child("Price");
    // Unlike the other buttons in this panel, this one calls the view and not the controller.
    view.watchAdsButton =
        panel.Button("WatchAd", Lines::kFreeForAd, ButtonStyle::Normal, "play-circle").OnClick(view, &View::WatchAd);
    // The button and its label are kept separately, so the caption can change without touching the
    // button; the label for worn items below is handled the same way.
    const Widget install = panel.Button("Install", Lines::kWear, ButtonStyle::Good).OnClick(screen, &Screen::Install);
    view.installButton = install;
    view.installText = install.Child("Label");
    const Widget installed = AddDoneLabel(panel, "Installed", Lines::kWearing);
    view.installedLabel = installed;
    view.installedText = installed.Child("Label");
}

void AddFitness(Widget page, View& view) {
    const Widget row = page.Row("Fitness").Background().Padding(18, 14).Width(280);
    // The anchor places the row itself on the page, and the icon is then added inside it.
    // kBelowShell is the vertical offset.
    row.At(Anchor::kTopLeft, {Theme::kMargin, kBelowShell}).Icon("Icon", "run", 40, Theme::kGood);
    const Widget figures = row.Column("Figures", 4).Flex();
    view.staminaAmountText = AddFact(figures, "Share", Lines::kFitness);
    // The view keeps the inner fill, not the bar around it.
    view.staminaFill = figures.Bar("Bar", Theme::kGood, 10).Child("Fill");
}

void AddCategories(Widget page, Screen& screen, View& view) {
    using State = CharacterControllerState;
    const Widget bar = AddCategoryBar(page);
    view.stateIndicator = AddSlidingHighlight(bar);
    // Each call adds one icon and one button, so stateSprites ends up in the order of the calls:
    // body, hair, top, bottom. Inserting or moving a category shifts the index of the icons after
    // it.
    const auto category = [&](const char* name, Line caption, const char* icon, State state) {
        view.stateSprites.emplace_back(icon);
        // All the buttons share one handler; the state bound here tells it which category was
        // chosen.
        return AddCategory(bar, name, caption, icon).OnClick(screen, &Screen::ChangeState, state);
    };
    view.characterButton = category("Body", Lines::kBody, "icon:human-male-female", State::Character);
    view.hairButton = category("Hair", Lines::kHair, "icon:face", State::Hair);
    view.topButton = category("Top", Lines::kTop, "icon:tshirt-crew", State::Top);
    view.bottomButton = category("Bottom", Lines::kBottom, "Garage/Icons/Trousers", State::Bottom);
}

}  // namespace

Widget AddCharacterScreen(Widget canvas) {
    SceneObject& object = SceneObject::Create("CharacterScreenController");
    Screen& screen = object.Add<Screen>();
    View& view = object.Add<View>();
    AddStand(screen);

    // Only the page starts hidden; the controller's object and the stand are not part of it.
    const Widget page = canvas.Group("CharacterScreen").Hidden();
    AddChoice(AddSidePanel(page), screen, view);
    AddFitness(page, view);
    AddCategories(page, screen, view);
    return page;
}

}  // namespace ct
