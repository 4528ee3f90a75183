/*
 * Builds the page on which the player looks through cars and buys, selects or sells them.
 * AddCarsScreen creates one object that carries both the CarsMenu and the CarsMenuUI, builds the
 * widgets under a hidden page of the canvas, and hands both components to AddCard and
 * AddCarBrowser. Those helpers work in two directions: they store widgets in the view's fields,
 * and they bind clicks to methods of the menu or the view. Texts that depend on the car start out
 * empty.
 */
#include "content/garage/GarageScreens.h"
#include "content/garage/GarageWidgets.h"
#include "game/garage/CarsMenu.h"
#include "game/garage/CarsMenuUI.h"
#include "game/menu/CounterPanel.h"

namespace ct {
namespace {

using namespace GarageWidgets;
using namespace GarageLines;

FillSlider& AddRating(Widget card, std::string name, Line caption) {
    const Widget column = card.Column(std::move(name), 2);
    // The FillSlider sits on the column itself. Its two parts are the value label that AddFact
    // returns and the "Fill" child of the bar.
    FillSlider& rating = column.Add<FillSlider>();
    rating.valueText = AddFact(column, "Heading", caption);
    rating.fillImage = column.Bar("Bar", Theme::kAccent, 10).Child("Fill");
    return rating;
}

void AddCard(Widget page, CarsMenu& menu, CarsMenuUI& view) {
    const Widget card = AddSidePanel(page).Width(300);
    view.carInfoPanel = card;
    view.carNameText = card.Text("Name", "", TextStyle::Heading).Align(Anchor::kLeft);
    view.powerSlider = AddRating(card, "Power", kPower);
    view.weightSlider = AddRating(card, "Weight", kWeight);
    const Widget drivetrain = card.Row("Drivetrain");
    const Widget facts = drivetrain.Column("Facts", 4).Flex();
    view.engineTypeText = AddFact(facts, "Engine", kEngine);
    view.driveTypeText = AddFact(facts, "Drive", kDrive);
    const Widget diagram = AddDriveDiagram(drivetrain, 60);
    // These are the accent-coloured axles that AddDriveDiagram lays over grey ones, so hiding one
    // leaves a grey axle in its place. The names must match the groups made there.
    view.fwdImage = diagram.Child("Front");
    view.rwdImage = diagram.Child("Rear");

    // Buy goes to the view, while Select and Sell below go straight to the menu.
    const Widget buy = AddPayButton(card, "Buy", kBuy).OnClick(view, &CarsMenuUI::BuyCar);
    view.buyForMoneyButton = buy;
    view.moneyPriceText = buy.Child("Price");
    view.selectCarButton = card.Button("Select", kSelect, ButtonStyle::Primary).OnClick(menu, &CarsMenu::SelectCar);
    view.sellCarButton = card.Button("Sell", kSell).Height(52).OnClick(menu, &CarsMenu::SellCar);
    const Widget locked =
        card.Row("Locked", 8).Background(Theme::kWell, Theme::kControlRadius).Height(Theme::kControlHeight);
    locked.Icon("Icon", "lock", 26, Theme::kAccent);
    locked.Text("Caption", kUnlocksAt, TextStyle::Muted);
    view.xpRequiredText = locked.Text("Xp", "", TextStyle::Strong);
    view.lockedPanel = locked;
}

void AddCarBrowser(Widget page, CarsMenu& menu, CarsMenuUI& view) {
    const Widget row =
        page.Row("Browser", 18).Background(Theme::kPanel, 44).Padding(8).At(Anchor::kBottom, {0, Theme::kMargin});
    view.browserPanel = row;
    row.IconButton("Previous", "chevron-left", 72, ButtonStyle::Normal)
        .OnClick(menu, &CarsMenu::LoadPrevCar)
        .Shortcut(Key::Left);
    const Widget dots = row.Row("Counter", 4).Width(240);
    CounterPanel& counter = dots.Add<CounterPanel>();
    // This picture and the dot below have width 0 and Flex, so their widths come from the row's
    // 240. The selected one stands out by its height, 12 against 8, as well as its colour.
    counter.selectedElement = dots.Picture("Selected", {}, {0, 12}).Tint(Theme::kAccent).Radius(6).Flex();
    counter.nonSelectedElementPrefab = dots.Picture("Dot", {}, {0, 8}).Tint(Theme::kControl).Radius(4).Flex().Hidden();
    view.carsCounterPanel = counter;
    row.IconButton("Next", "chevron-right", 72, ButtonStyle::Normal)
        .OnClick(menu, &CarsMenu::LoadNextCar)
        .Shortcut(Key::Right);
}

}  // namespace

Widget AddCarsScreen(Widget canvas) {
    SceneObject& object = SceneObject::Create("CarsMenu");
    CarsMenu& menu = object.Add<CarsMenu>();
    CarsMenuUI& view = object.Add<CarsMenuUI>();
    menu.garageCarPosition = object.AddChild("GarageCarPosition");
    view.selectedCategoryTabColor = Theme::kSelected;
    view.deselectedCategoryTabColor = Theme::kControl;

    const Widget page = canvas.Group("Cars").Hidden();
    const Widget tabs = page.Row("Tabs", 8).Background().Padding(8).At(Anchor::kTopLeft, {Theme::kMargin, kBelowShell});
    view.myGarageButton =
        tabs.Button("MyGarage", kMyGarage, ButtonStyle::Normal, "car").OnClick(view, &CarsMenuUI::OpenMyGarage);
    view.carDealerButton =
        tabs.Button("Dealer", kDealer, ButtonStyle::Normal, "store").OnClick(view, &CarsMenuUI::OpenCarDealer);
    const Widget empty = page.Column("NoCars").Background().Padding(32, 26).Width(460).At(Anchor::kCenter, {0, -90});
    empty.Icon("Icon", "car", 64, Theme::kMutedText);
    empty.Text("Text", kNoCars);
    // The view holds this message, the card and the browser in separate fields, so it can show or
    // hide one without the others.
    view.noCarsMessage = empty;
    AddCard(page, menu, view);
    AddCarBrowser(page, menu, view);
    return page;
}

}  // namespace ct
