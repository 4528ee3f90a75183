/*
 * Builds the menu for dealing with another player, and the sample of the badge that opens the way
 * to it. The menu has a grid of actions above five panels that start hidden. A button in the grid
 * calls one of the view's Select methods, and the buttons inside a panel call the methods that
 * give or send. The view and its controller sit on the holder, and the view keeps references to
 * the parts that change.
 */
#include "content/multiplayer/RoomScreens.h"
#include "game/foundation/Tools.h"
#include "game/gameplay/InteractionScreen_UI.h"
#include "game/gameplay/PlayerBadge.h"
#include "game/multiplayer/MultiplayerLines.h"

namespace ct {
namespace {

using namespace MultiplayerLines;
using View = InteractionScreen_UI;

// Nine digits allow at most 999,999,999, which fits a signed 32-bit integer; ten digits could pass
// its limit of 2,147,483,647.
constexpr int kAmountDigits = 9;

// The panel comes back hidden with just its title. The caller adds the rest and stores it in the
// view, which needs the reference to show it.
Widget AddPanel(Widget parent, std::string name, Line title) {
    const Widget panel =
        parent.Column(std::move(name)).Background(Theme::kWell, Theme::kControlRadius).Padding(18).Hidden();
    panel.Text("Title", title, TextStyle::Strong);
    return panel;
}

void AddActions(Widget grid, View& view) {
    grid.Button("GiveMoney", kGiveMoney, ButtonStyle::Normal, "cash").OnClick(view, &View::SelectGiveMoney);
    view.selectGiveFuelButton =
        grid.Button("GiveFuel", kGiveFuel, ButtonStyle::Normal, "gas-station").OnClick(view, &View::SelectGiveFuel);
    grid.Button("GiveItem", kGiveItem, ButtonStyle::Normal, "gift").OnClick(view, &View::SelectGiveItem);
    // A card and not a plain button, because it holds two labels for one place: the normal one,
    // and the one for a taken start line, which starts hidden.
    const Widget race = grid.Card("InviteToRace").AsRow(10).Padding(16, 4).OnClick(view, &View::SelectInviteToRace);
    race.Icon("Icon", "flag-checkered", 30);
    view.selectInviteToRaceButton = race;
    view.inviteToRaceButtonNormal = race.Text("Normal", kInviteToRace, TextStyle::Strong);
    view.inviteToRaceButtonBlock = race.Text("Block", kStartLineTaken, TextStyle::Strong).Hidden();
    grid.Button("BuyCar", kBuyCar, ButtonStyle::Normal, "car").OnClick(view, &View::SelectBuyHisCar);
    grid.Button("ArmWrestling", kArmWrestling, ButtonStyle::Normal, "dumbbell")
        .OnClick(view, &View::SelectArmWrestling);
}

// Each preset has its own method, so the amount on the label and the method it calls must be
// changed together.
void AddMoneyPanel(Widget panel, View& view) {
    const Widget presets = panel.Row("Presets");
    presets.Button("Give200", Tools::FormatMoney(200, true)).Flex().OnClick(view, &View::GiveMoney200);
    presets.Button("Give500", Tools::FormatMoney(500, true)).Flex().OnClick(view, &View::GiveMoney500);
    presets.Button("Give1000", Tools::FormatMoney(1000, true)).Flex().OnClick(view, &View::GiveMoney1000);
    const Widget typed = panel.Row("Typed");
    view.giveMoneyInputField = typed.Field("Amount", {}, kAmountDigits).Flex();
    typed.Button("Give", kGive, ButtonStyle::Primary).Width(200).OnClick(view, &View::GiveMoney);
}

void AddFuelPanel(Widget panel, View& view) {
    const Widget row = panel.Row("Amount");
    // The range starts at 1 and moves in whole steps, so the slider can't offer an empty gift.
    view.fuelSlider = row.Slider("Fuel", 1, 100).Flex();
    view.fuelSlider->wholeNumbers = true;
    view.fuelAmountText = row.Text("Percent", "", TextStyle::Strong).Width(80);
    row.Button("Give", kGive, ButtonStyle::Primary).Width(200).OnClick(view, &View::GiveFuel);
}

void AddRacePanel(Widget panel, View& view) {
    const Widget presets = panel.Row("Presets");
    // One handler serves all four bets and gets the amount as text: the button Bet5000 passes
    // "5000". A new bet therefore needs only a new number in this list.
    for (const int bet : {500, 1000, 5000, 20000}) {
        presets.Button(Format("Bet{}", bet), Tools::FormatMoney(bet, false))
            .Flex()
            .OnClick(view, &View::SelectRaceBetOption, std::to_string(bet));
    }
    const Widget typed = panel.Row("Typed");
    view.raceBetField = typed.Field("Bet", {}, kAmountDigits).Flex();
    typed.Button("Invite", kInvite, ButtonStyle::Primary).Width(200).OnClick(view, &View::SendRaceInvitation);
}

}  // namespace

void AddInteractionMenu(SceneObject& holder, Widget screen) {
    holder.Add<InteractionScreenController>();
    View& view = holder.Add<View>();
    const Widget box = screen.Dialog("Scrim", 820);
    const Widget head = box.Row("Head");
    head.Icon("Icon", "account-circle", 48, Theme::kAccent);
    view.otherPlayerNameText = head.Text("Name", "", TextStyle::Heading).Align(Anchor::kLeft).Flex();
    head.IconButton("CloseInteraction", "close", 56, ButtonStyle::Normal).OnClick(view, &View::Close);

    const Widget actions = box.Grid("Actions", 3, 68);
    // One group spans the whole grid, so the view can dim or block all the actions together.
    view.buttonsCanvasGroup = actions.Add<CanvasGroup>();
    AddActions(actions, view);
    view.onlyInCarLabels = {box.Text("OnlyInCars", kOnlyInCars, TextStyle::Muted)};
    view.lastActionTimerText = box.Text("Wait", "", TextStyle::Strong).Tint(Theme::kAccent).Hidden();

    // The panels join the box in the order they are declared here, which sets their order on the
    // screen.
    const Widget money = AddPanel(box, "MoneyPanel", kGiveMoney), fuel = AddPanel(box, "FuelPanel", kGiveFuel),
                 race = AddPanel(box, "RacePanel", kBet);
    AddMoneyPanel(money, view);
    AddFuelPanel(fuel, view);
    AddRacePanel(race, view);
    view.giveMoneyPanel = money;
    view.giveFuelPanel = fuel;
    view.raceInvitePanel = race;
    // These last two panels get no controls: their title is the whole message.
    view.buyCarPanel = AddPanel(box, "BuyCarPanel", kCarNotForSale);
    view.wrestlingPanel = AddPanel(box, "WrestlingPanel", kNoWrestling);
}

Widget AddPlayerBadges(Widget parent) {
    const Widget sample = parent.Group("Badges")
                              .Card("Badge", Theme::kHudPanel)
                              .AsRow(8)
                              .Padding(16, 4)
                              .Height(48)
                              .At(Anchor::kBottom)
                              .Radius(24);
    PlayerBadge& badge = sample.Add<PlayerBadge>();
    badge.rt = sample;
    badge.canvasGroup = sample.Add<CanvasGroup>();
    badge.nameText = sample.Text("Name", "", TextStyle::Strong);
    badge.interactionIcon = sample.Icon("Icon", "message-processing", 26, Theme::kAccent);
    // Each key pairs an input with a value. The scale goes from 1 at 5 down to 0.6 at 60, and the
    // alpha from 1 at 80 down to 0 at 120, so the badge has finished shrinking before it fades.
    badge.scaleCurve = {{5, 1}, {60, 0.6f}};
    badge.alphaCurve = {{80, 1}, {120, 0}};
    return sample.OnClick(badge, &PlayerBadge::OnTap).Hidden();
}

}  // namespace ct
