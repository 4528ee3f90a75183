/*
 * Builds the home screen of the menu and the bar above the menu's pages. Each helper lays out one
 * corner or column, connects its buttons to methods of MenuUI or MenuController, and stores in the
 * view those widgets that have to be changed later. Texts that depend on the player start empty.
 * The positions are fixed numbers that rely on each other, so a change of one block's size may
 * need its neighbours moved.
 */
#include "content/foundation/DebugMenu.h"
#include "content/menu/AdOffers.h"
#include "content/menu/MenuParts.h"
#include "content/services/NativeAdView.h"
#include "game/foundation/FoundationLines.h"
#include "game/menu/CircleProgressBar.h"
#include "game/menu/MenuController.h"
#include "game/menu/MenuShellLines.h"
#include "game/menu/MenuUI.h"
#include "game/menu/MoneyText.h"
#include "game/menu/MovingPanel.h"
#include "game/services/LimitedOfferButton.h"
#include "platform/core/Build.h"

namespace ct {
namespace {

namespace Lines = MenuShellLines;

// The radius is far more than half the size of what it is used on, where 30 would do for a bar of
// 60. It gives round ends, and a full circle on a square.
constexpr float kBarHeight = 60, kRound = 1000;
constexpr Vec2 kBarMargin{Theme::kMargin, 18};
// The bar ends at 18 + 60 = 78 from the top, which leaves 22 free above the columns that start
// here.
constexpr float kBelowBar = 100;

// Returns the chip with just its icon in it, so that the caller can append its own text to the
// right.
Widget AddChip(Widget row, std::string name, std::string_view icon, Color color) {
    const Widget chip =
        row.Row(std::move(name), 10).Background(Theme::kPanel, kRound).Padding(18, 0).Height(kBarHeight);
    chip.Icon("Icon", icon, 32, color);
    return chip;
}

void AddProfile(Widget home, MenuUI& view) {
    const Widget row = home.Row("Profile", 10).At(Anchor::kTopLeft, kBarMargin);
    const auto addButton = [&](std::string name, std::string_view icon, void (MenuUI::*action)()) {
        return row.IconButton(std::move(name), icon, kBarHeight).Tint(Theme::kPanel).OnClick(view, action);
    };
    view.exitButton = addButton("Exit", "power", &MenuUI::ExitGame);
    addButton("Settings", "settings", &MenuUI::OpenSettings);
    addButton("News", "newspaper", &MenuUI::OpenChangelog);
    addButton("Rate", "star", &MenuUI::OpenStorePage);
    addButton("Community", "forum", &MenuUI::OpenSocialPage);
    const Widget player = AddChip(row, "Player", "account", Theme::kMutedText);
    // A fixed width, so that the length of the name does not move the icon after it.
    view.playerNameText = player.Text("Name", "", TextStyle::Strong).Size(170, 40).Align(Anchor::kLeft);
    view.notLoggedInWarningIcon = player.Icon("NotSignedIn", "cloud-outline-off", 28, Theme::kDanger);
}

/// Held, they show off the car's lamps: one flashes the headlights and the brake lights, the other the hazard lights.
void AddCarLights(Widget row, MenuUI& view) {
    constexpr float kSize = 52;  // Two of them stand as tall as a section card.
    // 52 + 8 + 52 = 112, the height of a section card. The gap, the button size and the card
    // height have to change together.
    const Widget column = row.Column("CarLights", 8);
    // The view gets the whole column, so both buttons can be shown or hidden as one.
    view.carLightsButtons = column;
    // These two have no click handler: they are tied to a named input for as long as they are
    // held, so the name is the only link to what reacts to it.
    column.IconButton("FlashLights", "flashlight", kSize).Tint(Theme::kPanel).Holds("MenuHonk");
    column.IconButton("HazardLights", "alert-outline", kSize).Tint(Theme::kPanel).Holds("MenuTurnlights");
}

void AddMainButtons(Widget home, MenuUI& view) {
    const Widget row = home.Row("Sections").At(Anchor::kBottomLeft, {Theme::kMargin, 30});
    const auto addSection = [&](std::string name, std::string_view icon, Line caption, void (MenuUI::*open)()) {
        const Widget card = row.Card(std::move(name), Theme::kPanel).AsColumn(0).Size(156, 112).OnClick(view, open);
        card.Icon("Icon", icon, 56, Theme::kAccent);
        card.Text("Label", caption, TextStyle::Strong);
    };
    addSection("Cars", "car", Lines::kCars, &MenuUI::OpenCarsMenu);
    addSection("Tuning", "wrench", Lines::kTuning, &MenuUI::OpenTuningMenu);
    addSection("Character", "tshirt-crew", Lines::kCharacter, &MenuUI::OpenCharacterMenu);
    addSection("House", "home", Lines::kHouse, &MenuUI::OpenHouseMenu);
    AddCarLights(row, view);

    // As tall as the section cards and as far from the bottom, so the two groups line up across
    // the screen. The version text fits into the 30 left below it.
    const Widget play = home.Button("Play", Lines::kPlay, ButtonStyle::Primary, "play")
                            .At(Anchor::kBottomRight, {Theme::kMargin, 30})
                            .Size(290, 112)
                            .OnClick(view, &MenuUI::OpenPlayMenu);
    play.FontSize(46).Child("Icon").Size(64, 64);
    view.gameVersionText = home.Text("Version", "", TextStyle::Muted)
                               .FontSize(14)
                               .At(Anchor::kBottomRight, {Theme::kMargin, 6})
                               .Shadowed();
}

/// Marks a button as one that costs a watched ad.
void AddAdBadge(Widget button) {
    // A picture without an image is a plain tinted shape, and the radius makes this one a disc for
    // the icon to lie on.
    const Widget badge =
        button.Picture("AdBadge", {}, {26, 26}).Tint(Theme::kAccent).Radius(kRound).At(Anchor::kTopLeft);
    badge.Icon("Icon", "play", 22, Theme::kOnAccent);
}

/// `full` is the ring's colour at 100 %, and `empty` at 0 %.
Widget AddService(Widget column, MenuController& menu, void (MenuController::*service)(), std::string name,
                  std::string_view icon, Color empty, Color full) {
    constexpr float kSize = 76;
    const Widget button =
        column.Card(std::move(name), Theme::kPanel).Radius(kRound).Size(kSize, kSize).OnClick(menu, service);
    // The bar goes on the button's own object. That is why the one widget returned can give
    // AddServices the bar and, through it, the Button.
    CircleProgressBar& bar = button.Add<CircleProgressBar>();
    // The group covers everything inside the button, so the bar can treat the ring, icon, text and
    // badge as one.
    bar.canvasGroup = button.Add<CanvasGroup>();
    // The whole ring, faint, under the part that is filled: a short arc alone reads as something broken.
    constexpr Color kTrack = Color::Hex(0xffffff, 0.14f);
    // Made before the ring, which therefore lies over it. Both have the same outline of 5, so that
    // they coincide.
    const Widget track = button.Picture("Track", {}).Fill().Radius(kRound).Tint(kTrack);
    track.As<Image>().outline = 5;
    bar.fillImage = button.Picture("Ring", {}).Fill().Radius(kRound);
    bar.fillImage->outline = 5;
    bar.fillImage->fill = Image::Fill::Radial;
    bar.emptyCircleFillColor = empty;
    bar.fullCircleFillColor = full;
    // The icon reaches from -8 to 24 around its centre at 8, which leaves the other side of the
    // circle to the percentage at -17.
    button.Icon("Icon", icon, 32).At(Anchor::kCenter, {0, 8});
    bar.percentText = button.Text("Percent", "", TextStyle::Small).FontSize(15).At(Anchor::kCenter, {0, -17});
    AddAdBadge(button);
    // Hidden to begin with, so a service appears on the home screen only once something shows it.
    return button.Hidden();
}

void AddServices(Widget home, MenuController& menu, MenuUI& view) {
    using Menu = MenuController;
    using Theme::kDanger, Theme::kGood;
    const Widget column = home.Column("Services", 8).At(Anchor::kTopLeft, {Theme::kMargin, kBelowBar});
    view.fuelProgressBar = AddService(column, menu, &Menu::RefuelCar, "Refuel", "gas-station", kDanger, kGood);
    // Repair and wash have their colours the other way round from fuel, food and drink: here a
    // full ring is the one in the danger colour, and there it is an empty one.
    view.repairProgressBar = AddService(column, menu, &Menu::RepairCar, "Repair", "wrench", Theme::kAccent, kDanger);
    view.washProgressBar = AddService(column, menu, &Menu::WashCar, "Wash", "car-wash", Theme::kAccent, kDanger);
    view.hungerProgressBar = AddService(column, menu, &Menu::Eat, "Eat", "food", kDanger, kGood);
    view.thirstProgressBar = AddService(column, menu, &Menu::Drink, "Drink", "cup-water", kDanger, kGood);
    // Each button is looked up on the object of its bar, so these lines have to follow the ones
    // that set the bars.
    view.refuelButton = view.fuelProgressBar->Get<Button>();
    view.repairButton = view.repairProgressBar->Get<Button>();
    view.washButton = view.washProgressBar->Get<Button>();
    view.eatButton = view.hungerProgressBar->Get<Button>();
    view.drinkButton = view.thirstProgressBar->Get<Button>();
}

void AddOffers(Widget home, MenuController& menu, MenuUI& view) {
    const Widget column = home.Column("Offers", 10).At(Anchor::kTopRight, {Theme::kMargin, kBelowBar}).Width(220);
    // The caller attaches the handler, because some offers call the view and others the menu
    // controller.
    const auto addOffer = [&](std::string name, const Caption& caption, std::string_view icon) {
        const Widget button = column.Button(std::move(name), caption, ButtonStyle::Normal, icon).Tint(Theme::kPanel);
        button.Align(Anchor::kLeft).Child("Icon").Tint(Theme::kAccent);
        return button;
    };
    addOffer("FreeCash", Lines::kFreeCash, "cash-multiple").OnClick(view, &MenuUI::OpenAdWatchScreen);
    // The caption is left empty here, unlike those of its neighbours, and the view keeps the
    // button.
    view.freeMoneyButton = addOffer("QuickCash", "", "play-circle").OnClick(menu, &MenuController::GetFreeCash);
    view.recoverAllButton =
        addOffer("RecoverAll", Lines::kRecoverAll, "play-circle").OnClick(menu, &MenuController::RecoverAllStats);
    menu.limitedOfferButton = AddLimitedOffer(column);

    // They can be slid off the screen, for a clear view of the car.
    MovingPanel& drawer = column.Add<MovingPanel>();
    drawer.openOnStart = true;
    // The column hangs from the right edge, so a negative coordinate is inside the screen: open,
    // it keeps the usual margin.
    drawer.openCoord = -Theme::kMargin;
    // This is the column's width of 220, which has to be set before it is read here. Moved that
    // far, the column is just off the screen, but its toggle hangs 60 + 10 = 70 to the left of it
    // and so stays in reach.
    drawer.closedCoord = column.As<UiRect>().SizeDelta().x;
    // As large as the buttons of the top bar, and in the same panel colour, so that it reads as a control.
    column.IconButton("Drawer", "swap-horizontal", kBarHeight)
        .Tint(Theme::kPanel)
        .At(Anchor::kTopLeft, {-kBarHeight - 10, 0})
        .OnClick(drawer, &MovingPanel::Toggle);
}

void AddDevelopmentButtons(Widget home, MenuController& menu, MenuUI& view) {
    // The section cards end at 30 + 112 = 142 from the bottom, so the grid starts 18 above them.
    const Widget grid = home.Grid("Development", 5, 40, 6).At(Anchor::kBottomLeft, {120, 160}).Width(670);
    // One string is both the object's name and the caption, so these names have to be readable on
    // screen.
    const auto add = [&](const char* name) { return grid.Button(name, name, ButtonStyle::Hud).FontSize(16); };
    add("Add money").OnClick(view, &MenuUI::AddMoneyTest);
    add("Add XP").OnClick(view, &MenuUI::AddXpTest);
    add("Unlock levels").OnClick(view, &MenuUI::UnlockAllLevelsTest);
    add("Yesterday").OnClick(menu, &MenuController::SetLastPlayDateYesterday);
    add("Load ads").OnClick(menu, &MenuController::LoadAd);
    add("Check ads").OnClick(menu, &MenuController::CheckAds);
    // The same method serves this button and the next: the flag chooses between an interstitial
    // and an app-open ad.
    add("Interstitial").OnClick(menu, &MenuController::ShowAdsOnSceneStart, false);
    add("App-open ad").OnClick(menu, &MenuController::ShowAdsOnSceneStart, true);
    add("Ad inspector").OnClick(menu, &MenuController::OpenAdsInspector);
    AddDebugScreens(grid);
}

}  // namespace

Widget MenuParts::AddHomeScreen(Widget canvas, MenuController& menu, MenuUI& view) {
    const Widget home = canvas.Group("HomeScreen");
    AddProfile(home, view);
    AddServices(home, menu, view);
    AddOffers(home, menu, view);
    // It stands above the play button, whose top is at 30 + 112 = 142, with 12 between them.
    AddNativeAdView(home).At(Anchor::kBottomRight, {Theme::kMargin, 154}).Width(460).Tint(Theme::kPanel);
    AddMainButtons(home, view);
    if (kDevelopmentBuild) AddDevelopmentButtons(home, menu, view);
    return home;
}

// The bar is a group of its own on the canvas, not a part of the home screen, so hiding that
// screen leaves the balance visible.
void MenuParts::AddTopBar(Widget canvas, MenuUI& view) {
    const Widget bar = canvas.Group("TopBar");
    // It takes the same corner as the home screen's profile row, with the same margin, so it
    // starts hidden and the two should not be shown together.
    view.backButton = bar.Button("Back", FoundationLines::kBack, ButtonStyle::Normal, "arrow-left")
                          .Radius(kRound)
                          .Padding(22, 0)
                          .At(Anchor::kTopLeft, kBarMargin)
                          .OnClick(view, &MenuUI::TriggerBackButton)
                          .Hidden();
    const Widget wallet = bar.Row("Wallet", 10).At(Anchor::kTopRight, kBarMargin);
    view.xpText = AddChip(wallet, "Experience", "star-circle", Color::Hex(0x5db2ff)).Text("Xp", "", TextStyle::Strong);
    const Widget money = AddChip(wallet, "Balance", "coin", Theme::kAccent).Text("Money", "", TextStyle::Strong);
    // The same label goes to the view and to the MoneyText on its object, so both refer to one
    // text.
    view.moneyText = money;
    money.Add<MoneyText>().text = money;
}

}  // namespace ct
