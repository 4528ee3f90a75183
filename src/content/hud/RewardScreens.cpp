/*
 * Builds the screens that pay the player for a speed trap, a secret, a money case and a taxi ride,
 * and the banner of a business. The paying ones share their parts: a dialog with a title, the
 * earnings, then an offer to double beside a button to close. The handles go into `ui.rewards`,
 * `ui.taxi` and `ui.screens`, and the clicks come back to `Gameplay_UI` as method pointers. Each
 * screen starts hidden.
 */
#include "content/hud/HudParts.h"

#include "game/menu/ExpiringButton.h"

namespace ct {
namespace {

using namespace GameplayLines;
using Click = void (Gameplay_UI::*)();

// Returns the inner box, for the caller to fill, but hides its parent, the backdrop. Callers
// therefore store `box.Parent()` as the screen.
Widget AddRewardBox(Widget parent, std::string name, std::string_view icon, Line title) {
    const Widget box = parent.Dialog(std::move(name), 540);
    box.Parent().Tint(Theme::kScrim.WithAlpha(0.3f)).Hidden();
    box.Icon("Icon", icon, 72, Theme::kAccent);
    box.Text("Title", title, TextStyle::Heading);
    return box;
}

/// Returns the offer to double.
Widget AddRewardButtons(Widget box, Gameplay_UI& ui, Click onDouble, Click onClose) {
    // Return closes the screen; the offer gets no key, so a press of Return collects the plain
    // reward.
    const Widget buttons = box.Row("Buttons");
    const Widget offer = AddDoubleOffer(buttons).Flex().OnClick(ui, onDouble);
    buttons.Button("Close", kContinue, ButtonStyle::Primary).Flex().Shortcut(Key::Return).OnClick(ui, onClose);
    return offer;
}

// Appends to a box that already has its heading, so the box must be built first. The three handles
// are filled through references, and the backdrop is returned as the thing to show and hide.
Widget FillReward(Widget box, Ref<Label>& rewardText, Ref<Label>& xpText, Ref<ExpiringButton>& doubleRewardButton,
                  Gameplay_UI& ui, Click onDouble, Click onClose) {
    AddEarnings(box, rewardText, &xpText);
    doubleRewardButton = AddRewardButtons(box, ui, onDouble, onClose);
    return box.Parent();
}

// Does not use `FillReward`, since the readings of the ride come between title and earnings and
// there is no XP to show.
void AddTaxiResult(Widget parent, Gameplay_UI& ui) {
    HudTaxi& taxi = ui.taxi;
    const Widget box = AddRewardBox(parent, "TaxiResult", "taxi", kRideFinished);
    const Widget facts = box.Row("Facts", 4);
    taxi.taxiResultComfortText = AddReading(facts, "Comfort", kComfort);
    taxi.taxiResultTimeText = AddReading(facts, "Time", kTime);
    taxi.taxiResultGoalText = AddReading(facts, "Goal", kGoal);
    // Null leaves out the XP, so this result has no label for it.
    AddEarnings(box, taxi.taxiResultRewardText, nullptr);
    taxi.taxiResultDoubleRewardButton =
        AddRewardButtons(box, ui, &Gameplay_UI::DoubleTaxiReward, &Gameplay_UI::LeaveTaxiFinishScreen);
    ui.screens.taxiResultScreen = box.Parent();
}

void AddBusinessOverview(Widget parent, Gameplay_UI& ui) {
    // A plain column without backdrop or buttons, so its own handle is the screen and there is
    // nothing to close by a click.
    const Widget banner =
        parent.Column("BusinessOverview", 4).Background().Padding(48, 20).At(Anchor::kBottom, {0, 40}).Hidden();
    ui.businessOverviewNameText = banner.Text("Name", "-", TextStyle::Title);
    const Widget profit = banner.Row("Profit");
    profit.Text("Caption", kDailyProfit, TextStyle::Muted);
    ui.businessOverviewProfitText = profit.Text("Value", "-", TextStyle::Heading).Tint(Theme::kAccent);
    ui.screens.businessOverviewScreen = banner;
}

/// It opens at speed, over a world that only slows: the road ahead and the car's controls stay in sight and in reach.
Widget AddSpeedTrapReward(Widget parent, Gameplay_UI& ui) {
    // Short enough to lie between the status panel and the car, with the camera's icon beside the title.
    const Widget box = parent.Dialog("SpeedTrap", 540).At(Anchor::kCenter, {0, 40});
    // Icon and title share a row here, which makes the box lower than one from `AddRewardBox`,
    // where they are stacked.
    const Widget heading = box.Row("Heading", 14);
    heading.Icon("Icon", "speedometer", 52, Theme::kAccent);
    heading.Text("Title", kSpeedTrap, TextStyle::Heading);
    // Both steps are needed: the clear tint removes the dimming, but an invisible image could
    // still catch touches meant for the car's controls.
    const Widget backdrop = box.Parent().Tint(kClear).Hidden();
    backdrop.As<Image>().blocksTouches = false;
    HudRewards& rewards = ui.rewards;
    return FillReward(box, rewards.speedTrapRewardText, rewards.speedTrapXpText, rewards.speedTrapDoubleRewardButton,
                      ui, &Gameplay_UI::DoubleSpeedTrapReward, &Gameplay_UI::LeaveSpeedTrapScreen);
}

}  // namespace

void AddRewardScreens(Widget parent, Gameplay_UI& ui) {
    ui.screens.speedTrapResultScreen = AddSpeedTrapReward(parent, ui);
    // The box is built as an argument, so its icon and title are in place before `FillReward` adds
    // the earnings and the buttons below them.
    ui.screens.secretRewardScreen =
        FillReward(AddRewardBox(parent, "Secret", "diamond", kSecretFound), ui.rewards.secretRewardText,
                   ui.rewards.secretXpText, ui.rewards.secretDoubleRewardButton, ui, &Gameplay_UI::DoubleSecretReward,
                   &Gameplay_UI::LeaveSecretRewardScreen);
    ui.screens.moneyCaseScreen =
        FillReward(AddRewardBox(parent, "MoneyCase", "briefcase", kMoneyCaseFound), ui.rewards.moneyCaseRewardText,
                   ui.rewards.moneyCaseXpText, ui.rewards.moneyCaseDoubleRewardButton, ui,
                   &Gameplay_UI::DoubleMoneyCaseReward, &Gameplay_UI::LeaveMoneyCaseScreen);
    AddTaxiResult(parent, ui);
    AddBusinessOverview(parent, ui);
}

}  // namespace ct
