/*
 * Registers a template named "PauseScreen", which puts a `PauseScreen` component on the root and
 * builds its dialog. Buttons stand on the left, a list of keys on the right and a native ad below
 * both. Clicks go to the component, which also holds the handles of the few widgets that it may
 * have to change.
 */
#include "game/gameplay/PauseScreen.h"

#include "content/hud/HudParts.h"
#include "content/services/NativeAdView.h"
#include "platform/core/Build.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

using namespace GameplayLines;

// Above the photo mode's 50, so this screen is drawn over that one.
constexpr int kSortOrder = 60;

// Plain text, not tied to the actual bindings: whoever changes a shortcut has to change its row
// here too.
void AddKeyList(Widget parent) {
    static constexpr std::pair<const char*, Line> kList[] = {
        {"W A S D", kKeysMove},      {"F, E", kKeysEnter},        {"Q", kKeysEngine},       {"R", kKeysReverse},
        {"Space", kKeysHandbrake},   {"Shift, Ctrl", kKeysGears}, {"C, M, B", kKeysCamera}, {"H, L", kKeysHorn},
        {"K, X, O", kKeysDashboard}, {"P, V", kKeysPhoto},
    };
    const Widget list = parent.Column("Keys", 9).Background(Theme::kWell, Theme::kControlRadius).Padding(20, 16).Flex();
    list.Text("Title", kKeys, TextStyle::Muted).Align(Anchor::kLeft);
    for (const auto& [keys, meaning] : kList) {
        const Widget row = list.Row("Key");
        // The fixed width lines the meanings up in a column, however long the keys' text is.
        row.Text("Keys", keys, TextStyle::Strong).FontSize(18).Tint(Theme::kAccent).Width(104).Align(Anchor::kLeft);
        row.Text("Meaning", meaning, TextStyle::Small).Flex().Align(Anchor::kLeft);
    }
}

void BuildPauseScreen(SceneObject& root) {
    // Comes first, because the buttons below bind their clicks to it.
    PauseScreen& pause = root.Add<PauseScreen>();
    const Widget box = Widget::Screen(root, kSortOrder).Dialog("Pause", 800);
    box.Text("Title", kPaused, TextStyle::Title);
    const Widget body = box.Row("Body", 20);
    const Widget buttons = body.Column("Buttons", 10).Width(320);
    buttons.Button("Continue", kContinue, ButtonStyle::Primary, "play")
        .Shortcut(Key::Escape)
        .OnClick(pause, &PauseScreen::Continue);
    pause.restartButton =
        buttons.Button("Restart", kRestart, ButtonStyle::Normal, "refresh").OnClick(pause, &PauseScreen::Restart);
    pause.movieModeButton = buttons.Button("MovieMode", kMovieMode, ButtonStyle::Normal, "movie")
                                .OnClick(pause, &PauseScreen::EnterMovieMode);
    buttons.Button("Settings", kSettings, ButtonStyle::Normal, "settings").OnClick(pause, &PauseScreen::OpenSettings);
    // The sum is written into the caption, while `GetMoneyForAds` handles the payment, so the two
    // have to be kept in step.
    pause.getMoneyButton = buttons.Button("FreeMoney", "+1,000 CR", ButtonStyle::Good, "play-circle")
                               .OnClick(pause, &PauseScreen::GetMoneyForAds);
    buttons.Button("Menu", kMainMenu, ButtonStyle::Normal, "home").OnClick(pause, &PauseScreen::BackToMenu);
    AddKeyList(body);
    AddNativeAdView(box);

    // Placed on the dialog's parent, so that it lies in the corner of the screen and not in the
    // box's layout.
    pause.debugText = box.Parent()
                          .Text("Errors", "", TextStyle::Small)
                          .FontSize(12)
                          .At(Anchor::kTopLeft, {8, 8})
                          .Size(220, 600)
                          .Align(Anchor::kTopLeft);
    // For a tester: a player's copy still collects the errors, but keeps them off the screen.
    pause.debugText->Object().SetActive(kDevelopmentBuild);
}

// Constructing this global is what registers the builder; nothing here calls it directly.
const TemplateEntry kPauseScreen("PauseScreen", BuildPauseScreen);

}  // namespace

}  // namespace ct
