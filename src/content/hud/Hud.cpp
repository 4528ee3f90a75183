/*
 * Assembles the whole HUD beneath one root object that carries Gameplay_UI. Each function adds its
 * widgets and stores the ones that change in that component, which is therefore created first. The
 * order of the calls matters twice: what is added later is drawn over what came before, and some
 * steps look up earlier widgets by name, such as the chat's ticker and the panels that name badges
 * avoid. Renaming a widget can thus break a lookup in another function.
 */
#include "content/hud/Hud.h"

#include "content/characters/Panels.h"
#include "content/hud/HudParts.h"
#include "content/multiplayer/RoomScreens.h"
#include "game/gameplay/OnScreenNotification.h"
#include "game/gameplay/PlayerBadge.h"

namespace ct {
namespace {

using namespace GameplayLines;

constexpr float kBesideMiniMap = 220;

// The bars for stamina, hunger and thirst, kept as fills, with the panel around them stored as
// well so that it can be hidden as a whole.
void AddNeeds(Widget column, Gameplay_UI& ui) {
    HudNeeds& needs = ui.needs;
    const Widget panel = column.Column("Needs", 3).Background(Theme::kHudPanel, Theme::kControlRadius).Padding(10, 7);
    const auto addBar = [&](std::string name, std::string_view icon, Color color) {
        const Widget row = panel.Row(std::move(name), 6);
        row.Icon("Icon", icon, 18, color);
        return row.Bar("Bar", color, 7).Flex().Child("Fill");
    };
    needs.characterNeedsPanelsParent = panel;
    needs.characterStaminaFill = addBar("Stamina", "run", Theme::kGood);
    needs.characterHungerFill = addBar("Hunger", "food", Theme::kAccent);
    needs.characterThirstFill = addBar("Thirst", "water", Color::Hex(0x55b6f7));
}

void AddWarnings(Widget parent, Gameplay_UI& ui) {
    HudNeeds& needs = ui.needs;
    const Widget column = parent.Column("Warnings", 6).At(Anchor::kTopLeft, {kHudMargin, 218}).Width(250);
    // Builds one warning and fills the two references passed in: the sign is the icon, the offer
    // is the button that calls the given method. The row itself is returned for the caller to
    // store. It starts hidden, and the column closes up, so a lone thirst warning stands at the
    // top.
    const auto add = [&](std::string name, Line text, std::string_view icon, Ref<SceneObject>& sign, Ref<Button>& offer,
                         void (Gameplay_UI::*relieve)()) {
        const Widget row =
            column.Row(std::move(name), 8).Background(Theme::kHudPanel, Theme::kControlRadius).Padding(10, 5).Hidden();
        sign = row.Icon("Icon", icon, 26, Theme::kDanger);
        row.Text("Text", text, TextStyle::Small).Flex();
        offer = row.IconButton("Free", "play-circle", 44, ButtonStyle::Good).OnClick(ui, relieve);
        return row;
    };
    needs.youAreHungryMessage =
        add("Hungry", kHungry, "food", needs.hungerOverlayIcon, needs.getFoodForAdsButton, &Gameplay_UI::GetFoodForAds);
    needs.youAreThirstyMessage = add("Thirsty", kThirsty, "water", needs.thirstOverlayIcon, needs.getWaterForAdsButton,
                                     &Gameplay_UI::GetWaterForAds);
}

void AddStatus(Widget parent, Gameplay_UI& ui) {
    const Widget column = parent.Column("Status", 6).At(Anchor::kTopLeft, {kBesideMiniMap, kHudMargin}).Width(180);
    const Widget wallet =
        column.Row("Wallet", 6).Background(Theme::kHudPanel, Theme::kControlRadius).Padding(10, 0).Height(44);
    wallet.Icon("Icon", "cash", 24, Theme::kAccent);
    ui.moneyText = wallet.Text("Money", "-", TextStyle::Strong).FontSize(20).Flex();
    // A long amount stays on one line in this narrow column.
    ui.moneyText->wrap = false;
    AddNeeds(column, ui);
}

void AddToolbar(Widget parent, Gameplay_UI& ui) {
    const Widget bar = parent.Row("Toolbar", 8).At(Anchor::kTopRight, {kHudMargin, kHudMargin});
    bar.IconButton("Gift", "gift", kHudButton).OnClick(ui, &Gameplay_UI::OpenGift);
    ui.screens.inventoryButton =
        WithKey(bar.IconButton("Bag", "briefcase", kHudButton), Key::B).OnClick(ui, &Gameplay_UI::OpenInventory);
    ui.screens.photoModeButton =
        WithKey(bar.IconButton("Photo", "camera", kHudButton), Key::P).OnClick(ui, &Gameplay_UI::OpenPhotoMode);
    WithKey(bar.IconButton("Camera", "video", kHudButton), Key::C).Holds("ChangeCamera");
    bar.IconButton("Pause", "pause", kHudButton).OnClick(ui, &Gameplay_UI::OpenPause);

    // Shares the second row with the "Stop" or "Corner" buttons. The inset leaves room at the
    // right for two buttons with their gaps, which is as many as either of those rows has.
    const Widget social =
        parent.Row("Social", 8).At(Anchor::kTopRight, {kHudMargin + 2 * (kHudButton + 8), kHudMargin + kHudButton + 8});
    AddEmotionsPanel(social).Size(kHudButton, kHudButton);
    ui.screens.chatButton =
        WithKey(social.IconButton("Chat", "message-text", kHudButton), Key::T).OnClick(ui, &Gameplay_UI::OpenChat);
    ui.screens.chatParent = social;
}

// The toast is made invisible by its alpha and is not hidden, so its component stays active and
// can fade it in. AddHint has already let touches through its background, and names the label
// "Text", which is looked up here.
void AddToast(Widget canvas, Gameplay_UI& ui) {
    const Widget toast = AddHint(canvas, "Notification", "").At(Anchor::kCenter, {0, 130}).Tint(Theme::kPanel);
    OnScreenNotification& notification = toast.Add<OnScreenNotification>();
    notification.text = toast.Child("Text").FontSize(24);
    notification.canvasGroup = toast.Add<CanvasGroup>();
    notification.canvasGroup->alpha = 0;
    ui.notification = notification;
}

void AddGameplayScreen(Widget canvas, Gameplay_UI& ui) {
    const Widget screen = canvas.Group("Gameplay").Hidden();
    ui.screens.gameplayScreen = screen;
    // A child of the screen and not of the "Hud" group, so the vignette is unaffected when that
    // group is faded. It starts at alpha 0.
    const Widget vignette = screen.Picture("Vignette", "Hud/Vignette").Fill().Tint(Color::Hex(0x4a0808, 0.55f));
    // Lets the picture stretch to the shape of the screen.
    vignette.As<Image>().preserveAspect = false;
    ui.needs.hungerVignetteOverlay = vignette.Add<CanvasGroup>();
    ui.needs.hungerVignetteOverlay->alpha = 0;

    const Widget hud = screen.Group("Hud");
    // Covers all that is added to this group, so one alpha fades the controls, panels and badges
    // together.
    ui.visiblityCanvasGroup = hud.Add<CanvasGroup>();
    AddCarControls(hud, ui);
    AddCharacterControls(hud, ui);
    AddTrainingControls(hud, ui);
    // The last chat line lies below the badges, so that they stay readable and pressable over it.
    hud.Row("Ticker", 10)
        .At(Anchor::kTopRight, {kHudMargin, kHudMargin + 2 * (kHudButton + 8)})
        .Size(420, 64)
        .Background(Theme::kHudPanel, Theme::kControlRadius)
        .Padding(14, 6)
        .As<Image>()
        .blocksTouches = false;  // The camera is still turned by a swipe across it.
    // Returns the badge to copy for each player; its parent is the container that gets the layout
    // below.
    ui.nicknameBadgePrefab = AddPlayerBadges(hud);
    AddMiniMap(hud, ui);
    AddStatus(hud, ui);
    AddWarnings(hud, ui);
    AddToolbar(hud, ui);
    AddJobPanels(hud.Column("Jobs", 8).At(Anchor::kTop, {28, kHudMargin}).Width(500), ui);
    // Other players' names neither slip under these nor cover them.
    PlayerBadgeLayout& badges = Widget(*ui.nicknameBadgePrefab).Parent().Add<PlayerBadgeLayout>();
    // These names must match the ones given where the panels are built, and all of the panels must
    // exist by now, so the loop has to follow the calls above. "Stop" and "Services" lie inside
    // the car group. The emotions panel is not in this group at all and is found from the canvas
    // at the top.
    for (const Widget panel :
         {hud.Child("MiniMap"), hud.Child("Status"), hud.Child("Warnings"), hud.Child("Toolbar"), hud.Child("Social"),
          hud.Child("Ticker"), hud.Child("Jobs"), hud.Child("Car").Child("Stop"), hud.Child("Car").Child("Services"),
          Widget(hud.Object().GetInParents<Canvas>()->Object()).Child("EmotionsPanel")})
        badges.keepClearOf.emplace_back(&panel.As<UiRect>());
    // It stays when the rest fades, to bring it back.
    screen.IconButton("Visibility", "eye", 44, ButtonStyle::Bare)
        .At(Anchor::kLeft, {6, 0})
        .Shortcut(Key::V)
        .OnClick(ui, &Gameplay_UI::ToggleUiVisiblity)
        .Child("Icon")
        .Tint(kWhite.WithAlpha(0.55f));
}

void AddTutorialScreen(Widget canvas, Gameplay_UI& ui) {
    const Widget box = canvas.Dialog("Tutorial", 520);
    box.Text("Text", kTutorialHint);
    box.Button("Close", kClose, ButtonStyle::Primary).OnClick(ui, &Gameplay_UI::CloseTutorial);
    // The dialog's parent is hidden and stored, not the box, so that whatever surrounds the box
    // goes with it.
    ui.screens.tutorialScreen = box.Parent().Hidden();
}

void AddRoomScreens(Widget canvas, Gameplay_UI& ui) {
    // Needs AddGameplayScreen to have run, since that stores the screen and creates the ticker.
    // The chat gets both its own screen and this line in the HUD.
    const Widget ticker = Widget(*ui.screens.gameplayScreen).Child("Hud").Child("Ticker");
    // The three containers are created and stored before they are filled, as the functions below
    // take the widget to build into.
    ui.screens.rushHourElements = canvas.Group("RushHour").Hidden();
    ui.screens.chatScreen = canvas.Group("ChatScreen").Hidden();
    ui.screens.interactionScreen = canvas.Group("Interaction").Hidden();
    AddRushHourScreens(ui.Object(), Widget(*ui.screens.rushHourElements));
    AddChat(ui.Object(), Widget(*ui.screens.chatScreen), ticker);
    AddInteractionMenu(ui.Object(), Widget(*ui.screens.interactionScreen));
    AddRaceFinishScreen(canvas, ui);
}

}  // namespace

void AddHud() {
    SceneObject& root = SceneObject::Create("Hud");
    Gameplay_UI& ui = root.Add<Gameplay_UI>();
    const Widget screen = Widget::Screen(root);
    // Most screens go into this inner group, which is stored as canvasParent.
    const Widget canvas = screen.Group("Screens");
    ui.screens.canvasParent = canvas;
    AddGameplayScreen(canvas, ui);
    AddBigMap(canvas, ui);
    // Added after the big map, so that a notification is still seen over it; the mission and
    // reward screens lie above both.
    AddToast(canvas, ui);
    AddMissionScreens(canvas, ui);
    AddRewardScreens(canvas, ui);
    AddTutorialScreen(canvas, ui);
    AddRoomScreens(canvas, ui);
    // Goes directly into the outer screen, beside the "Screens" group and above it, so hiding that
    // group leaves the inventory visible.
    ui.screens.inventoryScreen = AddInventoryScreen(screen);
}

}  // namespace ct
