/*
 * Builds the widget tree of the sticker editor and wires it to two components, Editor for the
 * actions on a sticker and View for what the tab shows. AddStickersScreen makes both components
 * before any widget, since the builders below bind clicks to them and store widgets in their
 * fields. The shelves and the layer list each hold a hidden sample row, which the view receives as
 * its prefab for the entries it lists. Several parts start hidden, so what is seen at first is the
 * category shelf, the layers panel and its button once the tab itself is shown.
 */
#include "content/stickers/StickersScreen.h"

#include "content/garage/GarageWidgets.h"
#include "game/garage/ColorPicker.h"
#include "game/stickers/StickerHandle.h"
#include "game/stickers/StickersLines.h"
#include "game/stickers/StickersScreenController.h"
#include "game/stickers/StickersScreenController_UI.h"

namespace ct {
namespace {

using namespace StickersLines;
using Editor = StickersScreenController;
using View = StickersScreenController_UI;
using Theme::kGap;
using Theme::kMargin;

constexpr float kTop = GarageWidgets::kBelowShell + 76;  // Below the tabs.
constexpr float kShelfHeight = 104, kShelfMargin = 16;
// The height at which the tool row starts, so that it clears the shelf: 16 + 104 is 120, and then
// one more gap.
constexpr float kAboveShelf = kShelfMargin + kShelfHeight + kGap;
// A tile and the shelf's padding of 10 above and below make up kShelfHeight: 84 + 20 = 104. Change
// them together.
constexpr float kTile = 84;
constexpr float kLayersWidth = 220;
constexpr Vec2 kToolSize{104, 76};

/// An icon over a caption.
Widget AddFace(Widget parent, std::string name, std::string_view icon, Line caption, Color ink = Theme::kText) {
    const Widget face = parent.Column(std::move(name), 2).Fill(4);
    face.Icon("Icon", icon, 34, ink);
    face.Text("Label", caption, TextStyle::Small).Tint(ink);
    return face;
}

// Returns the card and not the face, so that a caller can chain its own size and click handler.
// The shelf buttons do so, and their later Size replaces kToolSize.
Widget AddTool(Widget row, std::string name, std::string_view icon, Line caption, Color color = Theme::kControl) {
    const Widget tool = row.Card(std::move(name), color).Size(kToolSize.x, kToolSize.y);
    AddFace(tool, "Face", icon, caption);
    return tool;
}

// Like AddTool, but it keeps an on or off state. It returns the toggle and not the widget, because
// the callers store it in the view and bind its onValueChanged.
Toggle& AddMode(Widget row, std::string name, std::string_view icon, Line caption) {
    const Widget mode = row.Panel(std::move(name), Theme::kControl).Size(kToolSize.x, kToolSize.y);
    mode.Radius(Theme::kControlRadius);
    Toggle& toggle = mode.Add<Toggle>();
    // The highlight fills the whole button and is hidden while the toggle is off. It is added
    // ahead of the face, so that the icon and caption come after it and lie on top.
    toggle.checkmark = mode.Picture("On", {}).Fill().Tint(Theme::kSelected).Radius(Theme::kControlRadius).Hidden();
    AddFace(mode, "Face", icon, caption);
    return toggle;
}

void AddCategories(Widget tab, View& view) {
    const Widget shelf = tab.Row("Categories", 8).At(Anchor::kBottom, {0, kShelfMargin}).Height(kShelfHeight);
    view.categoryPanel = shelf.Background().Padding(10);
    // This card stays hidden in the shelf as the view's pattern for a category. Its entry already
    // points at the icon and the name inside it, so the view can fill those in without searching
    // for them by name.
    const Widget sample = shelf.Card("Sample").Size(140, kTile).AsColumn(2).Hidden();
    auto& entry = sample.Add<StickerCategoryUIEntry>();
    entry.iconImage = sample.Picture("Icon", {}, {46, 46});
    entry.nameText = sample.Text("Name", "", TextStyle::Small);
    view.stickerCategoryUiEntryPrefab = entry;
}

void AddStickerShelf(Widget tab, Editor& editor, View& view) {
    const Widget shelf = tab.Row("Shelf", 8).At(Anchor::kBottom, {0, kShelfMargin}).Size(1232, kShelfHeight);
    // Takes the same place at the bottom as the category shelf, so just one of the two may be
    // visible. This one starts hidden, and the "ToCategories" button leads back to the other.
    view.stickersListPanel = shelf.Background().Padding(10).Hidden();
    AddTool(shelf, "ToCategories", "view-grid", kCategories)
        .Size(120, kTile)
        .OnClick(view, &View::OpenStickeCategories);
    // The two buttons at the ends have a fixed width of 120, and the scrolling list flexes to fill
    // what is left between them.
    const Widget list = shelf.Scroll("List", true, 8).Flex();
    view.stickersListScrollRect = list;
    view.editTextButton =
        AddTool(shelf, "EditText", "pencil", kEditText).Size(120, kTile).OnClick(editor, &Editor::EditStickerText);

    // The entries go into the scroll's "Content" child, so the sample is made there too. The tile
    // is 96 by 84 and its picture 72 square, which leaves 12 at the sides and 6 above and below.
    const Widget sample = list.Child("Content").Card("Sample", Theme::kWell).Size(kTile + 12, kTile).Hidden();
    auto& entry = sample.Add<StickerUIEntry>();
    entry.image = sample.Picture("Picture", {}, Vec2{kTile - 12}).At(Anchor::kCenter);
    entry.text = sample.Text("Text", "").FontSize(28).Fill(4);
    // A text sticker stays on one line in its tile, however long it is.
    entry.text->wrap = false;
    view.stickerUiEntryPrefab = entry;
}

/// A ring that drags the sticker, with a grip at its corner that turns and scales it.
void AddHandle(Widget placement, Editor& editor, View& view) {
    // The grip's centre lies 78 off on both axes, about 110 from the ring's centre. The radii add
    // up to 75 + 30 = 105, so the two circles stay some 5 apart and a finger can tell them from
    // each other.
    constexpr float kRing = 150, kGrip = 60, kGripOffset = 78;
    const Widget ring = placement.Panel("Handle", kWhite.WithAlpha(0.85f)).At(Anchor::kCenter).Size(kRing, kRing);
    ring.Radius(kRing / 2).As<Image>().outline = 3;
    // Both components hold the same widget: there is a single handle, which the editor and the
    // view share.
    editor.controlRect = view.controlRect = ring;
    auto& drag = ring.Add<StickerHandle>();
    drag.onTaken.Bind(editor, &Editor::StartMoving);
    drag.onReleased.Bind(editor, &Editor::FinishMoving);
    const Widget badge = ring.Picture("Move", {}, {36, 36}).At(Anchor::kTop, {0, -17}).Tint(Theme::kPanel).Radius(18);
    badge.Icon("Icon", "cursor-move", 26);

    const Widget grip = ring.Panel("Grip", Theme::kAccent).At(Anchor::kCenter, {kGripOffset, -kGripOffset});
    grip.Size(kGrip, kGrip).Radius(kGrip / 2).Icon("Icon", "rotate-left", 32, Theme::kOnAccent);
    // The same kind of component as on the ring, bound to other methods: taking the ring starts a
    // move, and taking the grip starts scaling. The grip is a child of the ring and so goes along
    // when the ring is moved.
    auto& turn = grip.Add<StickerHandle>();
    turn.onTaken.Bind(editor, &Editor::StartScaling);
    turn.onReleased.Bind(editor, &Editor::FinishScaling);
}

// What is needed while one sticker is being placed: handle, colours and tools. All of it sits in
// one group, so that the view can show or hide it at once through placementScreen.
void AddPlacement(Widget tab, Editor& editor, View& view) {
    const Widget placement = tab.Group("Placement").Hidden();
    view.placementScreen = placement;
    AddHandle(placement, editor, view);

    const Widget colors =
        placement.Column("Colors").At(Anchor::kTopRight, {kMargin, GarageWidgets::kBelowShell}).Width(342);
    view.colorPicker = GarageWidgets::AddColorPicker(colors.Background().Padding(14));

    const Widget tools = placement.Row("Tools", 8).At(Anchor::kBottom, {0, kAboveShelf}).Background().Padding(8);
    view.mirrorToggle = AddMode(tools, "Mirror", "compare", kMirror);
    view.mirrorToggle->onValueChanged.Bind(view, &View::SetMirror);
    view.flipToggle = AddMode(tools, "Flip", "swap-horizontal", kFlip);
    view.flipToggle->onValueChanged.Bind(view, &View::SetFlip);
    // One button with three faces on the same spot. The body's is visible at first, and the view
    // holds all three so that it can swap them as the target changes.
    const Widget target = tools.Card("Target").Size(kToolSize.x, kToolSize.y).OnClick(view, &View::ChangeStickerTarget);
    view.bodyStickerTargetIcon = AddFace(target, "Body", "car", kBody);
    view.windowStickerTargetIcon = AddFace(target, "Windows", "window-closed", kWindows).Hidden();
    view.everythingStickerTargetIcon = AddFace(target, "Everything", "select-all", kEverything).Hidden();
    AddTool(tools, "Duplicate", "content-duplicate", kDuplicate).OnClick(editor, &Editor::Duplicate);
    AddTool(tools, "Remove", "delete", kRemove, Theme::kDanger).OnClick(editor, &Editor::RemoveSticker);
    AddTool(tools, "Apply", "check", kApply, Theme::kGood.Shaded(0.85f)).OnClick(editor, &Editor::ApplySticker);
}

// The card itself serves as both the button and the panel image, so a tap anywhere on the row
// outside the delete button selects the layer.
void AddLayerRow(Widget list, View& view) {
    const Widget sample = list.Child("Content").Card("Sample").Height(64).Hidden();
    auto& entry = sample.Add<StickerLayerUIEntry>();
    entry.selectButton = sample;
    entry.panelImage = sample;
    entry.stickerImage = sample.Picture("Picture", {}, {56, 56}).At(Anchor::kLeft, {42, 0});
    // The margin of 60 keeps the text off the delete button, which takes up 4 + 52 = 56 at the
    // right.
    entry.stickerText = sample.Text("Text", "").Fill(10, 4, 60, 4);
    entry.removeButton = sample.IconButton("Delete", "close", 52, ButtonStyle::Bare).At(Anchor::kRight, {4, 0});
    view.layerUiEntryPrefab = entry;
    view.normalLayerEntryColor = Theme::kControl;
    view.editedLayerEntryColor = Theme::kSelected;
}

void AddLayers(Widget tab, Editor& editor, View& view) {
    const Widget panel = tab.Column("Layers", 8).At(Anchor::kTopLeft, {kMargin, kTop}).Size(kLayersWidth, 400);
    view.layersPanelCanvasGroup = panel.Background().Padding(10).Add<CanvasGroup>();
    const Widget list = panel.Scroll("List", false, 6).Flex();
    view.layersListScrollRect = list;
    AddLayerRow(list, view);
    const Widget order = panel.Row("Order", 8);
    // The two buttons differ in icon and method alone. Both start hidden and are handed to the
    // view, which decides when they are of use.
    const auto mover = [&](const char* name, const char* icon, void (Editor::*move)()) {
        const Widget button = order.Card(name).Height(56).Flex().OnClick(editor, move).Hidden();
        button.Icon("Icon", icon);
        return button;
    };
    view.moveLayerUpButton = mover("Up", "arrow-up", &Editor::MoveLayerUp);
    view.moveLayerDownButton = mover("Down", "arrow-down", &Editor::MoveLayerDown);

    const Widget button = AddTool(tab, "LayersButton", "layers", kLayers, Theme::kPanel).At(Anchor::kTopLeft);
    view.layersButton = button.OnClick(view, &View::ToggleLayersPanel);
    // The button rests at the margin while the panel is closed, and 8 beyond the panel's right
    // edge while it is open. The sign of y is turned here, unlike in the offset given to At above.
    view.layersButtonClosedPosition = {kMargin, -kTop};
    view.layersButtonOpenPosition = {kMargin + kLayersWidth + 8, -kTop};
    const Widget badge = button.Picture("Badge", {}, {34, 34}).At(Anchor::kTopRight, {-10, -6});
    view.layersCountText =
        badge.Tint(Theme::kAccent).Radius(17).Text("Count", "0", TextStyle::Small).Fill().Tint(Theme::kOnAccent);
}

}  // namespace

Widget AddStickersScreen(Widget page) {
    // The components live on a scene object of their own and not on the tab, so hiding the tab
    // does not switch them off.
    SceneObject& holder = SceneObject::Create("StickersScreenController");
    Editor& editor = holder.Add<Editor>();
    View& view = holder.Add<View>();
    editor.floorPosition = holder.AddChild("Floor");
    editor.carCenterPosition = holder.AddChild("CarCenter", {0, 0.7f, 0});

    const Widget tab = page.Group("StickersTab").Hidden();
    AddPlacement(tab, editor, view);
    AddCategories(tab, view);
    AddStickerShelf(tab, editor, view);
    AddLayers(tab, editor, view);
    return tab;
}

}  // namespace ct
