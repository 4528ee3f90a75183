/*
 * Builds the garage's tab for a car's looks: paint, neon, plate, horn, spoiler, muffler, roof rack
 * and scoop. Two components on an object outside the tab run it: buttons that browse, buy or
 * install call the screen controller, while those that choose a page, a finish or a setting call
 * the view. The builders fill the view's fields with the buttons, labels and pages it has to show,
 * hide or rewrite. All pages lie in one side panel, and paint and neon share a single colour
 * picker that stands between their headings and their buttons.
 */
#include "content/garage/GarageScreens.h"
#include "content/garage/GarageWidgets.h"
#include "game/garage/AppearanceScreenController.h"
#include "game/garage/AppearanceScreenController_UI.h"
#include "game/garage/ColorPicker.h"
#include "game/menu/OnEnableDisableHandler.h"
#include "platform/audio/Audio.h"

namespace ct {
namespace {

using namespace GarageWidgets;
using namespace GarageLines;
using Screen = AppearanceScreenController;
using View = AppearanceScreenController_UI;

constexpr int kLongestPlate = 9;

Widget AddPaint(Widget panel, Screen& screen, View& view) {
    const Widget page = panel.Column("Paint", 10);
    const Widget finishes = page.Row("Finishes", 6);
    // Adds one finish to the row and binds it to the view's handler, so that the three differ only
    // in name, caption and method.
    const auto finish = [&](const char* name, Line caption, void (View::*handler)()) {
        return AddOption(finishes, name, caption).OnClick(view, handler);
    };
    view.metallicPaintTypeButton = finish("Metallic", kMetallic, &View::SetMetallicPaint);
    view.pearlPaintTypeButton = finish("Pearl", kPearl, &View::SetPearlPaint);
    view.satinPaintTypeButton = finish("Satin", kSatin, &View::SetSatinPaint);
    // There is one highlight for the three finishes. It is made on Metallic, and the view keeps
    // hold of it to mark the chosen one.
    view.bodyPaintTypeIndicator = AddHighlight(finishes.Child("Metallic"));
    const Widget buttons = page.Row("Buttons", 8);
    buttons.IconButton("Revert", "undo", 60, ButtonStyle::Normal).OnClick(screen, &Screen::RevertBodyPaint);
    // The chain ends at the "Price" child, so it is the price's text that the view keeps and not
    // the button. The button itself is reached through the row, which is stored next.
    view.bodyPaintPriceText =
        AddPayButton(buttons, "Buy", kBuy).Flex().OnClick(screen, &Screen::BuyBodyPaint).Child("Price");
    view.bodyPaintButtonsParent = buttons;
    return page;
}

Widget AddNeon(Widget panel, Screen& screen, View& view) {
    const Widget page = panel.Column("Neon");
    // Buying, installing and removing each have a button here, and the view holds all three so
    // that it can show those that fit the state of the neon.
    const Widget buy = AddPayButton(page, "Buy", kBuy).OnClick(screen, &Screen::BuyNeon);
    view.neonBuyButton = buy;
    view.neonPriceText = buy.Child("Price");
    view.neonInstallButton = page.Button("Install", kInstall, ButtonStyle::Good).OnClick(screen, &Screen::InstallNeon);
    view.neonUninstallButton = page.Button("Remove", kRemove).OnClick(screen, &Screen::UninstallNeon);
    return page;
}

Widget AddPlate(Widget panel, Screen& screen, View& view) {
    const Widget page = panel.Column("Plate");
    page.Text("Title", kPlate, TextStyle::Heading).FontSize(27);
    // At most 9 characters can be typed.
    view.licensePlateTextInputField = page.Field("PlateText", kPlateHint, kLongestPlate);
    // Each change of the text goes to the view at once; the screen controller is called only when
    // the player buys.
    view.licensePlateTextInputField->onValueChanged.Bind(view, &View::SetLicensePlateText);
    const Widget buy = AddPayButton(page, "Buy", kBuy).OnClick(screen, &Screen::BuyLicensePlateText);
    view.licensePlateBuyButton = buy;
    view.licensePlatePriceText = buy.Child("Price");
    view.licensePlateInstalledLabel = AddDoneLabel(page, "Installed", kInstalled);
    return page;
}

/// A page that lies below the shared colour picker has its heading above it, which comes and goes with the page.
void AddTitleAbove(SceneObject& page, Widget title) {
    // A page may already have a handler, and a second one is not needed: more callbacks can be
    // bound to the first.
    OnEnableDisableHandler& shown = page.GetOrAdd<OnEnableDisableHandler>();
    // The value is fixed when the callback is bound, so the same SetActive serves both ways: true
    // when the page appears and false when it goes.
    shown.OnEnableCallback.Bind(title.Object(), &SceneObject::SetActive, true);
    shown.OnDisableCallback.Bind(title.Object(), &SceneObject::SetActive, false);
}

void AddBrowsedParts(Widget panel, Screen& screen, View& view) {
    using Step = void (Screen::*)();
    // Makes one browsed page. The two arrows are passed by reference, so the view's own fields are
    // filled here, and the column is returned for the caller to add its offer below the browser.
    const auto page = [&](const char* name, const Caption& caption, Ref<Button>& left, Step previous,
                          Ref<Button>& right, Step next) {
        const Widget column = panel.Column(name, 10), browser = AddBrowser(column, caption);
        left = browser.Child("Previous").OnClick(screen, previous);
        right = browser.Child("Next").OnClick(screen, next);
        return column;
    };
    // The horn passes no caption to the browser and gets a heading of its own instead.
    const Widget horn =
        page("Horn", {}, view.leftHornButton, &Screen::PrevHorn, view.rightHornButton, &Screen::NextHorn);
    // The heading is added after the browser, so it has to be moved to the front of the column to
    // stand above it.
    horn.Text("Title", kHorn, TextStyle::Heading).FontSize(27).Object().SetAsFirstSibling();
    view.hornScreen = horn;
    view.hornNameText = horn.Child("Name");
    // The order on the left must be the one that AddOffer returns: buy button, install button,
    // installed label, price. The first two are both buttons, so swapping them would still compile
    // and show the wrong one.
    std::tie(view.hornBuyButton, view.hornInstallButton, view.hornInstalledLabel, view.hornPriceText) =
        AddOffer(horn, screen, &Screen::BuyHorn, &Screen::BuyHorn);

    const Widget spoiler = page("Spoiler", kSpoiler, view.spoilerLeftArrow, &Screen::PrevSpoiler,
                                view.spoilerRightArrow, &Screen::NextSpoiler);
    view.spoilerScreen = spoiler;
    std::tie(view.spoilerBuyButton, view.spoilerInstallButton, view.spoilerInstalledLabel, view.spoilerPriceText) =
        AddOffer(spoiler, screen, &Screen::BuySpoiler, &Screen::InstallSpoiler);

    const Widget muffler = page("Muffler", kMuffler, view.mufflerLeftArrow, &Screen::PrevMuffler,
                                view.mufflerRightArrow, &Screen::NextMuffler);
    view.mufflerScreen = muffler;
    // The toggle is added between the browser and the offer and so stands between them on the
    // page. It reports to the view, as it changes a setting of the chosen muffler and buys
    // nothing.
    view.doubleMufflerToggle = muffler.Toggle("TwinPipes", kTwinPipes);
    view.doubleMufflerToggle->onValueChanged.Bind(view, &View::SetDoubleMuffler);
    std::tie(view.mufflerBuyButton, view.mufflerInstallButton, view.mufflerInstalledLabel, view.mufflerPriceText) =
        AddOffer(muffler, screen, &Screen::BuyMuffler, &Screen::InstallMuffler);

    // The roof rack and the scoop follow the spoiler's pattern: a captioned browser, then an offer
    // with separate methods for buying and installing.
    const Widget roofRack = page("RoofRack", kRoofRack, view.roofRackLeftArrow, &Screen::PrevRoofRack,
                                 view.roofRackRightArrow, &Screen::NextRoofRack);
    view.roofRackScreen = roofRack;
    std::tie(view.roofRackBuyButton, view.roofRackInstallButton, view.roofRackInstalledLabel, view.roofRackPriceText) =
        AddOffer(roofRack, screen, &Screen::BuyRoofRack, &Screen::InstallRoofRack);

    const Widget scoop =
        page("Scoop", kScoop, view.scoopLeftArrow, &Screen::PrevScoop, view.scoopRightArrow, &Screen::NextScoop);
    view.scoopScreen = scoop;
    std::tie(view.scoopBuyButton, view.scoopInstallButton, view.scoopInstalledLabel, view.scoopPriceText) =
        AddOffer(scoop, screen, &Screen::BuyScoop, &Screen::InstallScoop);
}

void AddCategories(Widget tab, View& view) {
    // The qualifier picks the shared template and not this function of the same name. Each row
    // gives the object's name, its caption, its icon, the view's field for the button and the
    // method that opens the page; the result is the marker for the open category.
    view.appearanceStateIndicator = GarageWidgets::AddCategories<View>(
        tab, view,
        {{"Paint", kPaint, "icon:spray", &View::paintButtonRT, &View::SelectPaint},
         {"Horn", kHorn, "icon:bullhorn", &View::hornButtonRT, &View::SelectHorn},
         {"Neon", kNeon, "icon:lightbulb", &View::neonButtonRT, &View::SelectNeon},
         {"Plate", kPlate, "Garage/Icons/Plate", &View::plateButtonRT, &View::SelectPlate},
         {"Spoiler", kSpoiler, "Garage/Icons/Spoiler", &View::spoilerButtonRT, &View::SelectSpoiler},
         {"Muffler", kMuffler, "Garage/Icons/Muffler", &View::mufflerButtonRT, &View::SelectMuffler},
         {"RoofRack", kRoofRack, "Garage/Icons/RoofRack", &View::roofRackButtonRT, &View::SelectRoofRack},
         {"Scoop", kScoop, "Garage/Icons/Scoop", &View::scoopButtonRT, &View::SelectScoop}});
}

}  // namespace

Widget AddAppearanceTab(Widget page) {
    // The components live on an object of their own, so hiding the tab does not disable them.
    SceneObject& object = SceneObject::Create("Appearance");
    Screen& screen = object.Add<Screen>();
    View& view = object.Add<View>();
    screen.hornPreviewSource = object.Add<AudioSource>();
    // A horn's preview goes on sounding until it is stopped.
    screen.hornPreviewSource->loop = true;
    screen.plateFocusAngle = {195, 8, 40};
    screen.spoilerFocusAngle = {322, 32, 56};
    screen.mufflerFocusAngle = {342, 8, 48};
    screen.roofRackFocusAngle = {228, 22, 66};
    screen.scoopFocusAngle = {210, 26, 56};

    const Widget tab = page.Group("AppearanceTab").Hidden();
    const Widget panel = AddSidePanel(tab);
    // No page's buttons may move as the picker comes and goes, nor the picker as the paint's buttons do.
    AddBrowsedParts(panel, screen, view);
    view.plateScreen = AddPlate(panel, screen, view);
    // The panel stacks its children in the order they are added, so the two headings come before
    // the picker and their pages after it. They start hidden and appear with their pages.
    const Widget paintTitle = panel.Text("PaintTitle", kPaint, TextStyle::Heading).FontSize(27).Hidden();
    const Widget neonTitle = panel.Text("NeonTitle", kNeon, TextStyle::Heading).FontSize(27).Hidden();
    view.colorPicker = AddColorPicker(panel);
    view.paintScreen = AddPaint(panel, screen, view);
    view.neonScreen = AddNeon(panel, screen, view);
    // The pages must exist by now, since the handler is put on the page itself.
    AddTitleAbove(*view.paintScreen, paintTitle);
    AddTitleAbove(*view.neonScreen, neonTitle);
    // The categories go on the tab and not in the side panel, so they stay in view whichever page
    // is open.
    AddCategories(tab, view);
    return tab;
}

}  // namespace ct
