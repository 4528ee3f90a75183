/*
 * Builds the overlays that any scene may need: the message box, the black fade, the loading screen
 * and the cash sounds. Nothing here is called by name from outside; static objects register each
 * builder under a string when the program starts, and the builder later fills the root object it
 * is given. The same start-up step sets two hooks on Widget, which give all screens their
 * translated lines and their button clicks. The visible overlays each take a canvas with its own
 * sort order, so the fade lies over the message box and the message box over the loading screen.
 */
#include "content/foundation/SortOrder.h"
#include "content/services/NativeAdView.h"
#include "game/foundation/CashSoundPlayer.h"
#include "game/foundation/FadeScreenController.h"
#include "game/foundation/LanguageManager.h"
#include "game/foundation/LoadingScreen.h"
#include "game/foundation/MessageController.h"
#include "game/menu/ButtonPressSound.h"
#include "game/services/NativeAdLoader.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

// Puts the sound component on the button's own object, so that the two live and die together, and
// adds its handler to whatever else the button does.
void AddClick(Button& button) {
    ButtonPressSound& sound = button.Object().Add<ButtonPressSound>();
    sound.clip = AudioClip::Load("Ui/Click");
    button.onClick.Bind(sound, &ButtonPressSound::OnClick);
}

/// Gives every screen its languages and its clicks.
const struct WidgetHooks {
    // The constructor exists for its side effects: it runs during static initialisation, so the
    // hooks are in place before any scene builds a widget. A button made earlier would have no
    // click.
    WidgetHooks() {
        Widget::bindLine = MultiLanguageText::Bind;
        Widget::decorateButton = AddClick;
    }
} kWidgetHooks;

void BuildMessageBox(SceneObject& root) {
    constexpr int kLongestAnswer = 24;
    constexpr float kDismissSize = 60;
    MessageController& controller = root.Add<MessageController>();
    const Widget box = Widget::Screen(root, SortOrder::kMessageBox).Dialog("MessageBox", 640);
    // The whole window is hidden, while the controller stays on the active root and can be asked
    // for a message at any time.
    controller.window = box.Parent().Hidden();
    controller.captionText = box.Text("Caption", "", TextStyle::Heading).FontSize(34);
    controller.messageText = box.Text("Message", "");

    // The captions are empty because each message brings its own. Ok and Yes both answer to the
    // Return key, which relies on Ok and the Yes and No row not being shown together.
    const Widget ok =
        box.Button("Ok", "", ButtonStyle::Primary).OnClick(controller, &MessageController::Ok).Shortcut(Key::Return);
    // One widget serves both fields; the type of the field decides which part of it is taken, the
    // button or its text.
    controller.okButton = ok;
    controller.okText = ok;

    const Widget choice = box.Row("Choice");
    controller.yesNoButtons = choice;
    controller.noText = choice.Button("No", "").Flex().OnClick(controller, &MessageController::No);
    controller.yesText = choice.Button("Yes", "", ButtonStyle::Primary)
                             .Flex()
                             .OnClick(controller, &MessageController::Yes)
                             .Shortcut(Key::Return);

    const Widget input = box.Row("Input");
    // The answer's row is held as one object, so the field, the cross and the submit button come
    // and go together.
    controller.inputFieldHolder = input;
    input.IconButton("Dismiss", "close", kDismissSize, ButtonStyle::Normal)
        .OnClick(controller, &MessageController::Dismiss);
    controller.inputField = input.Field("Answer", {}, kLongestAnswer).Flex();
    controller.inputField->onValueChanged.Bind(controller, &MessageController::ChangedInputField);
    // Submitting from the field and pressing the button beside it lead to the same method, so an
    // answer is handled alike either way.
    controller.inputField->onSubmit.Bind(controller, &MessageController::SubmitText);
    controller.submitTextButton = input.Button("Submit", FoundationLines::kSubmit, ButtonStyle::Primary)
                                      .Width(150)
                                      .OnClick(controller, &MessageController::SubmitText);
    controller.nativeAdUI = AddNativeAdView(box);
}

void BuildFade(SceneObject& root) {
    const Widget black = Widget::Screen(root, SortOrder::kFade).Picture("Black", {}).Fill().Tint(kBlack);
    CanvasGroup& group = black.Add<CanvasGroup>();
    // It starts clear; otherwise the screen would be black from the moment the overlay is built.
    group.alpha = 0;
    root.Add<FadeScreenController>().fadeGroup = group;
}

void BuildLoadingScreen(SceneObject& root) {
    LoadingScreen& screen = root.Add<LoadingScreen>();
    const Widget back = Widget::Screen(root, SortOrder::kLoadingScreen).Backdrop("Loading", Theme::kBackground);
    screen.loadingBackgroundImage = back.Picture("Picture", {}).Fill();
    screen.loadingBackgroundImage->preserveAspect = false;
    // The picture has to reach all four edges on a screen of any shape, so it covers the area and
    // is not fitted inside it.
    screen.loadingBackgroundImage->cover = true;

    const Widget band = back.Row("Band", 24)
                            .Background(Theme::kPanel.WithAlpha(0.86f), 0)
                            .Padding(56, 0)
                            .At(Anchor::kBottom)
                            .Height(150);
    // This follows At, which anchors the band to the middle of the bottom edge. Anchors at both
    // bottom corners stretch it over the full width, and the height of 150 stays.
    band.As<UiRect>().SetAnchors(Anchor::kBottomLeft, Anchor::kBottomRight);
    band.Picture("Mark", {}, {8, 86}).Tint(Theme::kAccent).Radius(4);
    const Widget names = band.Column("Names", 0).Flex();
    screen.mapNameText = names.Text("Map", "", TextStyle::Title).FontSize(50).Align(Anchor::kLeft);
    screen.gameModeText = names.Text("Mode", "").FontSize(26).Tint(Theme::kAccent).Align(Anchor::kLeft);
    screen.loadingText = band.Text("Caption", "", TextStyle::Heading).Tint(Theme::kMutedText);
}

void BuildCashSounds(SceneObject& root) {
    CashSoundPlayer& player = root.Add<CashSoundPlayer>();
    // Gains and spending share this one source and its volume of 0.7; each has two clips to vary
    // between.
    player.source = root.Add<AudioSource>();
    player.source->volume = 0.7f;
    player.getMoneyClips = {AudioClip::Load("Ui/CashGet0"), AudioClip::Load("Ui/CashGet1")};
    player.spendMoneyClips = {AudioClip::Load("Ui/CashSpend0"), AudioClip::Load("Ui/CashSpend1")};
}

// The strings are the keys that the overlays are looked up by, not class names: the fade's differs
// from its component's. Changing one means changing whoever asks for it.
const TemplateEntry kMessageBox("MessageController", BuildMessageBox);
const TemplateEntry kFade("FadeController", BuildFade);
const TemplateEntry kLoadingScreen("LoadingScreen", BuildLoadingScreen);
const TemplateEntry kCashSounds("CashSoundPlayer", BuildCashSounds);

}  // namespace
}  // namespace ct
