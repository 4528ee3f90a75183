/*
 * Builds the house editor: an object with the controller and its view, a plot with woods around
 * it, and a hidden screen of five pages with tabs to open them. The controller is filled from JSON
 * and the catalogues before the view is added. The Add functions create widgets and store them in
 * fields of the view, through which it later reaches them. Lists hold just one hidden entry here,
 * kept by the view as the prefab for its rows. Editing buttons around a prop act through named
 * controls instead of click handlers.
 */
#include "content/houses/HouseScreen.h"

#include "content/houses/Props.h"
#include "content/tools/Scenery.h"
#include "game/menu/HouseMenuLines.h"
#include "game/menu/HouseMenu_UI.h"
#include "platform/core/Random.h"
#include "platform/render/Model.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

namespace Lines = HouseMenuLines;

constexpr Vec3 kPlotPosition{0, 0, -2000};  // Out of the garage's sight.
constexpr float kShellHeight = 96;
constexpr float kTabsWidth = 116;
constexpr float kContentLeft = kTabsWidth + Theme::kMargin + Theme::kGap;

void AddPlot(HouseMenuController& editor) {
    constexpr int kTrees = 420;
    SceneObject& plot = SceneObject::Create("HousePlot");
    plot.SetPosition(kPlotPosition);
    Model::Require("Props/Site")->AddTo(plot);
    editor.houseSpawnPos = plot;
    editor.orbitCameraTarget = plot.AddChild("OrbitTarget", kUp * 0.6f);

    BillboardForest& woods = AddForest("HousePlotWoods");
    // The fixed seed gives the same woods every time.
    Random random(8);
    for (int tree = 0; tree < kTrees; ++tree) {
        // A random direction and a distance of 48 to 105 put the trees in a ring around the plot,
        // whose middle stays open.
        const Vec3 place = Euler(0, random.Range(0.f, 360.f), 0) * kForward * random.Range(48.f, 105.f);
        // Tested in the plot's own coordinates, before its position is added. A tree that falls on
        // the street is dropped, not moved, so fewer than 420 may stand.
        const bool onStreet = place.z > 13 && place.z < 36;
        if (!onStreet) woods.AddTreeIndex(kPlotPosition + place, random.Range(0, static_cast<int>(TreeKind::Palm)));
    }
    woods.Rebuild();
}

Ref<UiRect> AddIndicator(Widget parent) {
    const Widget rim = parent.Picture("Indicator", {}).Fill().Tint(Theme::kAccent).Radius(Theme::kControlRadius);
    rim.As<Image>().outline = 4;
    // Without this, a parent that lays out its children in a row or column would give the rim a
    // place of its own instead of letting it cover the parent.
    rim.As<UiRect>().ignoreLayout = true;
    return rim;
}

void AddTabs(Widget screen, HouseMenu_UI& view) {
    const Widget tabs =
        screen.Column("Tabs", 8).Width(kTabsWidth).At(Anchor::kTopLeft, {Theme::kMargin, kShellHeight + 4});
    const auto tab = [&](const char* name, const char* icon, Line caption, void (HouseMenu_UI::*open)()) {
        const Widget card = tabs.Card(name, Theme::kPanel).Height(88).OnClick(view, open);
        card.Icon("Icon", icon, 38).At(Anchor::kTop, {0, 11});
        // The icon runs from 11 to 49 and the label starts at 52, so the two do not overlap; 28 of
        // the card's 88 are left for the text.
        card.Text("Label", caption, TextStyle::Small).Fill(6, 52, 6, 8);
        return card;
    };
    view.houseButton = tab("Houses", "home-variant", Lines::kHouses, &HouseMenu_UI::OpenHouseCategory);
    view.exteriorButton = tab("Exterior", "format-paint", Lines::kExterior, &HouseMenu_UI::OpenExteriorCategory);
    view.interiorButton = tab("Interior", "palette", Lines::kInterior, &HouseMenu_UI::OpenInteriorCategory);
    view.furnitureButton = tab("Furniture", "sofa", Lines::kFurniture, &HouseMenu_UI::OpenFurnitureCategory);
    view.gardenButton = tab("Garden", "flower", Lines::kGarden, &HouseMenu_UI::OpenGardenCategory);
    // Starts on the houses tab, so it needs that button to have been stored already.
    view.categoryIndicator = AddIndicator(Widget(view.houseButton->Object()));
}

/// A strip along the bottom that scrolls sideways; returns the row in it.
/// Across the foot of the page, or only `width` wide from its left.
Widget AddStrip(Widget page, float height, float width = 0) {
    const Widget panel = page.Panel("Strip").Fill(kContentLeft, 0, Theme::kMargin, 0);
    UiRect& rect = panel.As<UiRect>();
    rect.SetAnchors(Anchor::kBottomLeft, width > 0 ? Anchor::kBottomLeft : Anchor::kBottomRight);
    rect.SetPivot(Anchor::kBottomLeft);
    // With both anchors at the left, the size is the width itself. With anchors at both ends, it
    // is what is added to the page's width, hence the negative sum: a page 1000 wide leaves 1000 -
    // kContentLeft - kMargin.
    rect.SetSizeDelta({width > 0 ? width : -kContentLeft - Theme::kMargin, height});
    rect.SetAnchoredPosition({kContentLeft, 16});
    // Entries go into the scrolled content, not into the panel, whose inset of 10 and gaps of 10
    // AddHousePage counts on.
    return panel.Scroll("List", true, 10).Fill(10).Child("Content");
}

template <class Panel>
Widget AddPurchaseButtons(Widget card, Panel& panel, Line install) {
    // The three share one slot and lie over each other, so the panel has to show the one that
    // fits. `Panel` needs the three fields and two handlers named below.
    const Widget slot = card.Group("Buttons").Height(48);
    const Widget buy =
        slot.Button("Buy", "", ButtonStyle::Primary).Padding(4, 2).Fill().OnClick(panel, &Panel::OnBuyButton);
    panel.buyButton = buy;
    panel.installButton =
        slot.Button("Install", install, ButtonStyle::Good).Fill().OnClick(panel, &Panel::OnInstallButton);
    panel.installedCheck = slot.Icon("Installed", "check-circle", 38, Theme::kGood).At(Anchor::kCenter);
    // The price is written on the buy button itself, so callers keep this label as their price
    // text.
    return buy.Child("Label").FontSize(20);
}

Widget AddEntry(Widget row, float width) {
    return row.Column("Entry", 6).Width(width).Padding(8).Background(Theme::kControl, Theme::kControlRadius).Hidden();
}

void AddHousePage(Widget page, HouseMenu_UI& view) {
    // No wider than the houses, so that a wide screen shows no empty end; beyond four, the strip scrolls.
    constexpr size_t kMostInView = 4;
    constexpr float kCard = 250, kGap = 10, kInset = 10;
    // Houses are counted from the same file that fills the controller. Four give 4 * 250 + 3 * 10
    // + 2 * 10 = 1050; one gives 270, and an empty list is treated as one.
    const auto houses = static_cast<float>(
        std::clamp<size_t>(Resources::JsonFile("data/HouseEditor.json")["houseInfos"].Size(), 1, kMostInView));
    const Widget card = AddEntry(AddStrip(page, 196, houses * kCard + (houses - 1) * kGap + 2 * kInset), kCard);
    HouseUiPanel& panel = card.Add<HouseUiPanel>();
    const Widget top = card.Row("Top", 4).Flex();
    panel.houseImage = top.Picture("Picture", {}).Width(124);
    panel.houseNameText = top.Text("Name", "", TextStyle::Strong).FontSize(22).Flex();
    panel.housePriceText = AddPurchaseButtons(card, panel, Lines::kMoveIn);
    view.houseUiPanelPrefab = panel;
}

/// The strip of materials, and above it the two buttons that choose their kind.
Ref<HouseMaterialUiPanel> AddMaterials(Widget page, HouseMenu_UI& view, void (HouseMenu_UI::*openWalls)(),
                                       void (HouseMenu_UI::*openSecond)(), Line secondKind, Ref<Image>& wallsImage,
                                       Ref<Image>& secondImage) {
    constexpr float kStripHeight = 164;
    // The strip stands 16 above the bottom, so this leaves a gap of 10 over it.
    const Widget kinds = page.Row("Kinds", 8).At(Anchor::kBottomLeft, {kContentLeft, kStripHeight + 26});
    // These write straight into the view's fields, which the caller passes by reference.
    wallsImage = kinds.Button("Walls", Lines::kWalls).Size(150, 54).OnClick(view, openWalls);
    secondImage = kinds.Button("Second", secondKind).Size(150, 54).OnClick(view, openSecond);

    const Widget card = AddEntry(AddStrip(page, kStripHeight), 136);
    HouseMaterialUiPanel& panel = card.Add<HouseMaterialUiPanel>();
    panel.texImage = card.Picture("Swatch", {}).Flex();
    panel.texImage->preserveAspect = false;
    panel.texImage->cover = true;
    panel.priceText = AddPurchaseButtons(card, panel, Lines::kUse);
    return panel;
}

void AddRooms(Widget page, HouseMenu_UI& view) {
    const Widget rooms = page.Column("Rooms", 6).Width(150).At(Anchor::kTopRight, {Theme::kMargin, kShellHeight + 4});
    const Widget entry = rooms.Card("Room", Theme::kPanel).Height(48).Hidden();
    InteriorRoomUiPanel& panel = entry.Add<InteriorRoomUiPanel>();
    panel.text = entry.Text("Label", "", TextStyle::Strong).Fill(4);
    entry.OnClick(panel, &InteriorRoomUiPanel::OnSelect);
    view.interiorRoomUiPanelPrefab = panel;
    // Put on the page, since the only room card at this point is the hidden pattern.
    view.selectedRoomIndicator = AddIndicator(page);
}

Ref<HousePropUiPanel> AddCatalogue(Widget page, Ref<CanvasGroup>& group) {
    constexpr float kStripHeight = 144;
    const Widget list = page.Group("Catalogue");
    // Covers the hint as well as the strip, as both are below `list`.
    group = list.Add<CanvasGroup>();
    // On a chip of its own: bare text is lost on a pale floor or lawn.
    list.Row("Hint")
        .Background(Theme::kPanel, 1000)
        .Padding(18, 6)
        .At(Anchor::kBottomLeft, {kContentLeft, kStripHeight + 26})
        .Text("Text", Lines::kPlacingHint, TextStyle::Small);
    const Widget card = AddStrip(list, kStripHeight).Card("Entry", Theme::kControl.Shaded(1.35f)).Width(112).Hidden();
    HousePropUiPanel& panel = card.Add<HousePropUiPanel>();
    // The lower 30 are left for the price, which is 26 high and sits 4 above the edge.
    panel.image = card.Picture("Picture", {}).Fill(8, 6, 8, 30);
    panel.priceText = card.Text("Price", "", TextStyle::Small).Size(104, 26).At(Anchor::kBottom, {0, 4});
    card.OnClick(panel, &HousePropUiPanel::OnSelect);
    return panel;
}

void AddFloorSelector(Widget page, HouseMenu_UI& view) {
    // The arrows take 78 at each end with their insets, which leaves 80 in the middle. The caption
    // and the number meet there at 9 above the centre: 22 - 13 and -12 + 21.
    const Widget selector = page.Panel("Floors").Size(96, 236).At(Anchor::kRight, {Theme::kMargin, 50});
    view.floorSelector = selector;
    view.upperFloorArrow = selector.IconButton("Up", "chevron-up", 68, ButtonStyle::Normal)
                               .At(Anchor::kTop, {0, 10})
                               .OnClick(view, &HouseMenu_UI::NextFloor);
    view.lowerFloorArrow = selector.IconButton("Down", "chevron-down", 68, ButtonStyle::Normal)
                               .At(Anchor::kBottom, {0, 10})
                               .OnClick(view, &HouseMenu_UI::PrevFloor);
    selector.Text("Caption", Lines::kStorey, TextStyle::Muted).Size(88, 26).At(Anchor::kCenter, {0, 22});
    view.currentFloorText = selector.Text("Number", "", TextStyle::Heading).Size(88, 42).At(Anchor::kCenter, {0, -12});
}

/// A ring over the prop to drag it by, with the other controls in an arc above it.
void AddPropControls(Widget screen, HouseMenuController& editor, HouseMenu_UI& view) {
    constexpr float kRing = 124, kButton = 64;
    const Widget controls = screen.Group("PropControls").At(Anchor::kCenter).Size(kRing, kRing).Hidden();
    const Widget handle =
        controls.Card("Move", kWhite.WithAlpha(0.85f)).Fill().Radius(kRing / 2).Holds("HousePropMoving");
    handle.As<Image>().outline = 4;
    handle.Icon("Icon", "cursor-move", 36).At(Anchor::kCenter);
    // The name also picks the control that the button holds: "Delete" holds "HousePropDelete".
    // Renaming a button therefore breaks its link to whatever reads that control.
    const auto control = [&](const char* name, const char* icon, ButtonStyle style, Vec2 place) {
        return controls.IconButton(name, icon, kButton, style)
            .At(Anchor::kCenter, place)
            .Holds(Format("HouseProp{}", name));
    };
    // The four centres lie about 120 from the middle of the ring; with a radius of 62 and buttons
    // 64 wide, they keep clear of it, and the upper two are 16 apart.
    control("Delete", "delete", ButtonStyle::Danger, {-106, 56}).Shortcut(Key::Delete);
    control("Rotate", "rotate-right", ButtonStyle::Normal, {-40, 112}).Shortcut(Key::R);
    view.housePropDuplicateButton = control("Duplicate", "content-copy", ButtonStyle::Normal, {40, 112});
    view.houseApplyButton = control("Apply", "check", ButtonStyle::Good, {106, 56}).Shortcut(Key::Return);
    const Widget price = controls.Panel("Price").Size(124, 38).At(Anchor::kCenter, {0, -90});
    view.housePropPricePanel = price;
    view.housePropPriceText = price.Text("Label", "", TextStyle::Strong).FontSize(20).Fill(4);
    view.housePropControlPanel = controls;
    editor.housePropControlRect = controls;
}

}  // namespace

Widget AddHouseScreen(Widget canvas) {
    SceneObject& owner = SceneObject::Create("HouseMenu");
    HouseMenuController& editor = owner.Add<HouseMenuController>();
    ReadJson(Resources::JsonFile("data/HouseEditor.json"), editor);
    // Assigned after the file is read, so the catalogues replace anything that it might set in
    // these two fields.
    editor.furnitureProps = FurnitureCatalogue();
    editor.gardenProps = GardenCatalogue();
    AddPlot(editor);

    HouseMenu_UI& view = owner.Add<HouseMenu_UI>();
    view.exteriorSelectedButtonColor = view.interiorSelectedButtonColor = Theme::kSelected;
    view.exteriorDeselectedButtonColor = view.interiorDeselectedButtonColor = Theme::kPanel;
    const Widget screen = canvas.Group("HouseScreen").Hidden();
    const Widget houses = screen.Group("HousePage"), exterior = screen.Group("ExteriorPage"),
                 interior = screen.Group("InteriorPage"), furniture = screen.Group("FurniturePage"),
                 garden = screen.Group("GardenPage");
    view.houseScreen = houses, view.exteriorScreen = exterior, view.interiorScreen = interior;
    view.furnitureScreen = furniture, view.garderScreen = garden;

    AddHousePage(houses, view);
    view.exteriorMaterialUiPanelPrefab =
        AddMaterials(exterior, view, &HouseMenu_UI::OpenExteriorWalls, &HouseMenu_UI::OpenRoofs, Lines::kRoof,
                     view.exteriorWallsButtonImage, view.exteriorRoofButtonImage);
    view.interiorMaterialUiPanelPrefab =
        AddMaterials(interior, view, &HouseMenu_UI::OpenInteriorWalls, &HouseMenu_UI::OpenFloors, Lines::kFloor,
                     view.interiorWallsButtonImage, view.interiorFloorButtonImage);
    AddRooms(interior, view);
    view.furnitureUiPanelPrefab = AddCatalogue(furniture, view.furnitureListCanvasGroup);
    AddFloorSelector(furniture, view);
    view.gardenUiPanelPrefab = AddCatalogue(garden, view.gardenListCanvasGroup);
    const Widget counter =
        garden.Row("Counter", 8).Size(150, 52).Background().At(Anchor::kTopRight, {Theme::kMargin, kShellHeight + 4});
    counter.Icon("Icon", "flower", 28, Theme::kAccent);
    view.gardenPropsCountText = counter.Text("Count", "", TextStyle::Strong);
    // Tabs and prop controls come after the pages, so that as later siblings they lie over them.
    AddTabs(screen, view);
    AddPropControls(screen, editor, view);
    return screen;
}

}  // namespace ct
