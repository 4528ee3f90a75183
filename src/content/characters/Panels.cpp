/*
 * Builds the character's share of the HUD out of widgets and wires it to the game's controllers:
 * the walking stick and look area, the inventory with its shop, and the emotion and gesture
 * panels. Each builder creates the widgets, stores references to them in the fields of a
 * controller or view, and binds the clicks to that object's methods. Controllers sit on objects
 * that are not hidden here, while the screens and panels they open start out of sight. Rows that
 * are needed many times are built once, hidden, and given to the controller as a pattern.
 */
#include "content/characters/Panels.h"

#include "game/character/CharacterLines.h"
#include "game/character/CharacterMovementController.h"
#include "game/character/CharacterTouchPad.h"
#include "game/character/EmotionsController.h"
#include "game/character/GesturesPanel.h"
#include "game/character/InventoryScreenController.h"
#include "game/character/InventoryScreenController_UI.h"
#include "game/character/OnScreenJoystick.h"

namespace ct {
namespace {

constexpr int kEmotionCount = 8;
constexpr int kSlotColumns = 4, kSlotRows = 3;
constexpr float kSlotSize = 104;

/// An unseen half of the screen that holds a virtual button.
Widget AddTouchArea(Widget parent, std::string name, float left, std::string virtualButton) {
    const Widget area = parent.Backdrop(std::move(name), kClear);
    // Anchors are fractions of the parent, so a `left` of 0 covers 0 to 0.5 of the width and a
    // `left` of 0.5 covers 0.5 to 1, both at full height.
    area.As<UiRect>().SetAnchors({left, 0}, {left + 0.5f, 1});
    area.Add<Button>().virtualButton = std::move(virtualButton);
    return area;
}

// Climbs from a widget to the canvas that holds it, so that pop-ups and bubbles are placed against
// the whole screen and not against the row of buttons that opens them.
Widget CanvasOf(Widget widget) { return Widget(widget.Object().GetInParents<Canvas>()->Object()); }

// A row at the bottom middle of the canvas, `aboveBottom` units up. The emotions use 150 and the
// gestures 20, so the two panels start at different heights.
Widget AddPopUp(Widget parent, std::string name, float aboveBottom) {
    return CanvasOf(parent).Row(std::move(name), 8).Padding(12).Background().At(Anchor::kBottom, {0, aboveBottom});
}

// The id goes only into the object's name; what ties a slot to its number is its place in the
// view's list, which AddBag fills in order.
InventoryUiEntry& AddSlot(Widget grid, int id) {
    const Widget card = grid.Card(Format("Slot{}", id), Theme::kWell);
    InventoryUiEntry& slot = card.Add<InventoryUiEntry>();
    slot.entryImage = card.Picture("Item", {}).Fill(10);
    slot.entryImage->preserveAspect = true;
    slot.borderImage = card.Picture("Border", {}).Fill().Radius(Theme::kControlRadius);
    slot.borderImage->outline = 3;
    slot.countText = card.Text("Count", "", TextStyle::Strong).Fill(8, 4, 10, 4).Align(Anchor::kBottomRight).Shadowed();
    slot.selectedColor = Theme::kAccent;
    slot.deselectedColor = Theme::kControl;
    card.OnClick(slot, &InventoryUiEntry::OnTap);
    return slot;
}

void AddBag(Widget sides, InventoryScreenController_UI& view) {
    // The width follows from the grid: four slots of 104 take 416, and the remainder is for gaps
    // and edges. A change to the columns or the slot size carries through by itself.
    const Widget bag = sides.Column("Bag")
                           .Width(kSlotColumns * (kSlotSize + Theme::kGap) + 2 * Theme::kGap + 8)
                           .Padding(22)
                           .Background();
    const Widget head = bag.Row("Head").Height(52);
    head.Text("Title", CharacterLines::kInventory, TextStyle::Heading).Align(Anchor::kLeft).Flex();
    head.IconButton("Close", "close", 52, ButtonStyle::Normal)
        .OnClick(view, &InventoryScreenController_UI::Close)
        .Shortcut(Key::Escape);
    const Widget grid = bag.Grid("Slots", kSlotColumns, kSlotSize);
    // Ids run from 0 to 11, row by row, for 4 columns and 3 rows.
    for (int id = 0; id < kSlotColumns * kSlotRows; ++id) view.uiSlots.emplace_back(AddSlot(grid, id));
    // The hint and the button both fill this group, so they share one place instead of standing
    // side by side.
    const Widget foot = bag.Group("Foot").Height(Theme::kControlHeight);
    view.tapToPicLabel = foot.Text("Hint", CharacterLines::kTapToPick, TextStyle::Muted).Fill();
    view.useButton = foot.Button("Use", CharacterLines::kUse, ButtonStyle::Primary)
                         .Fill()
                         .OnClick(view, &InventoryScreenController_UI::UseProp);
}

void AddShop(Widget sides, InventoryScreenController_UI& view) {
    const Widget shop = sides.Column("Shop", 8).Width(420).Padding(22).Background();
    shop.Text("Title", CharacterLines::kShop, TextStyle::Heading).Align(Anchor::kLeft).Height(52);
    // The pattern for one line of the shop. It is hidden because it holds no goods itself, and its
    // texts are empty until an entry is filled in.
    const Widget row =
        shop.Row("Row", 8).Height(78).Padding(8, 4).Background(Theme::kWell, Theme::kControlRadius).Hidden();
    ShopUiEntry& entry = row.Add<ShopUiEntry>();
    entry.image = row.Picture("Item", {}, {62, 62});
    const Widget words = row.Column("Words", 0).Flex();
    entry.nameText = words.Text("Name", "", TextStyle::Strong).FontSize(20).Align(Anchor::kLeft).Height(26);
    entry.descriptionText =
        words.Text("Description", "", TextStyle::Muted).FontSize(15).Align(Anchor::kLeft).Height(38);
    const Widget buy =
        row.Button("Buy", "", ButtonStyle::Primary).Padding(6, 4).Size(116, 54).OnClick(entry, &ShopUiEntry::Buy);
    // The price is written on the button's own label, which is why the button is created without a
    // caption.
    entry.priceText = buy.Child("Label").FontSize(20);
    view.shopUiEntryPrefab = entry;
    // The column is also the parent for the shop's lines, so they come below its title.
    view.shopParent = shop;
}

}  // namespace

Widget AddWalkingControls(Widget parent) {
    constexpr float kBase = 190, kKnob = 84;
    const Widget controls = parent.Group("WalkingControls");
    // The two halves differ in the virtual button they press, and only the right one carries a
    // touch pad, which gives the camera its drag.
    AddTouchArea(controls, "Walk", 0, "CharacterWalk");
    AddTouchArea(controls, "Look", 0.5f, "CharacterRotate").Add<CharacterTouchPad>();

    // A corner radius of half the side turns a square into a disc: 95 for the 190 base and 42 for
    // the 84 knob. The base comes after the touch areas and so lies over them.
    const Widget base = controls.Picture("Stick", {}, Vec2{kBase})
                            .At(Anchor::kCenter)
                            .Tint(Theme::kHudPanel.WithAlpha(0.35f))
                            .Radius(kBase / 2);
    OnScreenJoystick& stick = base.Add<OnScreenJoystick>();
    stick.canvasGroup = base.Add<CanvasGroup>();
    stick.handle =
        base.Picture("Knob", {}, Vec2{kKnob}).At(Anchor::kCenter).Tint(Theme::kText.WithAlpha(0.85f)).Radius(kKnob / 2);
    return controls;
}

Widget AddInventoryScreen(Widget parent) {
    parent.Add<InventoryScreenController>();
    InventoryScreenController_UI& view = parent.Add<InventoryScreenController_UI>();
    const Widget screen = parent.Backdrop("Inventory").Hidden();
    const Widget sides = screen.Row("Sides").At(Anchor::kCenter);
    // The row places its children in the order they are added, so the shop comes before the bag.
    AddShop(sides, view);
    AddBag(sides, view);
    return screen;
}

Widget AddEmotionsPanel(Widget parent) {
    const Widget bubbles = CanvasOf(parent).Group("EmotionBubbles");
    // First among the canvas's children, so that the bubbles pass beneath the buttons and panels
    // and do not cover them.
    bubbles.Object().SetAsFirstSibling();
    EmotionsController& controller = bubbles.Add<EmotionsController>();
    // The names run from Emotion0 to Emotion7; a further emotion needs a picture of the next
    // number as well as a higher count.
    for (int id = 0; id < kEmotionCount; ++id) controller.emotions.emplace_back(Format("Emotions/Emotion{}", id));

    // It hangs from the same point as the player's name badge, and as far above it as the badge is tall at any
    // distance, so that the name never covers the face.
    constexpr float kSize = 88, kAboveBadge = 0.7f;
    const Widget bubble = bubbles.Picture("Bubble", {}, Vec2{kSize}).At(Anchor::kCenter).Radius(kSize / 2).Hidden();
    // A negative pivot lies below the bubble's lower edge, here by 0.7 * 88 = 61.6 units. The gap
    // is a share of the bubble's size, so it shrinks with it: at a scale of 0.6 it is about 37.
    bubble.As<UiRect>().SetPivot({0.5f, -kAboveBadge});
    EmotionEntry& shown = bubble.Add<EmotionEntry>();
    shown.image = bubble.Picture("Face", {}).Fill(7);
    shown.canvasGroup = bubble.Add<CanvasGroup>();
    // The keys pair a distance with a value. The bubble is full size at 5 and 0.6 of it at 60, and
    // it starts to fade at 50 and is gone at 70.
    shown.scaleCurve = {{5, 1}, {60, 0.6f}};
    shown.alphaCurve = {{50, 1}, {70, 0}};
    shown.offset = 0.55f;
    controller.emotionsShownEntryPrefab = shown;

    const Widget panel = AddPopUp(parent, "EmotionsPanel", 150).Hidden();
    // The pattern for one choice in the panel. It uses the same entry type as the floating bubble
    // but sets only the image, since a tile neither fades nor follows anyone.
    const Widget tile = panel.Card("Emotion").Size(72, 72).Hidden();
    controller.emotionsPanel = panel;
    controller.emotionsListEntryPrefab = tile.Add<EmotionEntry>();
    controller.emotionsListEntryPrefab->image = tile.Picture("Face", {}).Fill(7);
    // The controller sits on the bubbles' group, which stays active while the panel is hidden, so
    // the button can reach it to open the panel.
    return parent.IconButton("Emotions", "emoticon").OnClick(controller, &EmotionsController::ToggleEmotionsPanel);
}

Widget AddGesturesPanel(Widget parent) {
    const Widget button = parent.IconButton("Gestures", "human-greeting");
    GesturesPanel& gestures = button.Add<GesturesPanel>();
    gestures.buttonImage = button.Child("Icon");
    // The button's own icon is remembered before anything swaps it for the closing cross, so that
    // it can be put back.
    gestures.gestureSprite = gestures.buttonImage->sprite;
    gestures.closeSprite = "icon:close";

    const Widget panel = AddPopUp(parent, "GesturesPanel", 20);
    gestures.panelCanvasGroup = panel.Add<CanvasGroup>();
    // Unlike the emotions, this panel stays active and is made invisible by its canvas group. The
    // alpha alone would leave an unseen panel that still takes touches at the bottom of the
    // screen, so both touch flags are cleared too.
    gestures.panelCanvasGroup->alpha = 0;
    gestures.panelCanvasGroup->interactable = gestures.panelCanvasGroup->blocksTouches = false;
    for (int id = 0; id < CharacterMovementController::kGestureCount; ++id) {
        // The id is bound into the click, so one method serves every tile, and the same number
        // picks the tile's picture.
        const Widget tile =
            panel.Card(Format("Gesture{}", id)).Size(96, 96).OnClick(gestures, &GesturesPanel::SelectGesture, id);
        tile.Picture("Figure", Format("Gestures/Gesture{}", id)).Fill(4, 8, 4, 0);
    }
    return button.OnClick(gestures, &GesturesPanel::Toggle);
}

}  // namespace ct
