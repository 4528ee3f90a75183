/*
 * Builds the widgets for missions, taxi rides and online races, and stores those that change in
 * the matching parts of `Gameplay_UI`. The small panels for a running job go into a column, while
 * the mission's overview, result and failure screens and the race's finish screen go below a
 * parent. Each panel or screen starts hidden and leaves its handle in `ui.screens`, so building it
 * and showing it are separate steps. Control comes back through the buttons, which are bound to
 * methods of `Gameplay_UI`. A "-" holds the place of a text that is set later.
 */
#include "content/hud/HudParts.h"

#include "game/menu/ExpiringButton.h"

namespace ct {
namespace {

using namespace GameplayLines;

// One gold for the star icons, the three-star goal, the active stars of the result and the trophy,
// so that they match.
constexpr Color kGold = Color::Hex(0xffc83c);

// Returns the row itself, so that a caller can chain a width or hide it, and then fill it with
// `AddReading`.
Widget AddReadings(Widget parent, std::string name) {
    return parent.Row(std::move(name), 4).Background(Theme::kHudPanel).Padding(14, 8);
}

/// A column at the right edge, which leaves the course or the car in view.
Widget AddSidePanel(Widget parent, std::string name) {
    // The column is the whole screen here, with no backdrop behind it. Its handle can therefore go
    // straight into `ui.screens`, whereas a dialog has to hand over its parent.
    return parent.Column(std::move(name), 16)
        .Background()
        .Padding(28, 24)
        .At(Anchor::kRight, {32, 0})
        .Width(470)
        .Hidden();
}

// One panel carries the readings, hints and rules of every kind of mission; which of them apply is
// not decided here, so each gets its own handle.
void AddMissionPanel(Widget column, Gameplay_UI& ui) {
    HudMission& mission = ui.mission;
    const Widget panel = column.Column("Mission", 8).Hidden();
    const Widget timers = AddReadings(panel, "Timers").Width(300);
    ui.screens.missionPanel = panel;
    // The row has a handle apart from the panel's, so time and goal can be hidden together while
    // the hints below stay.
    mission.missionTimersParent = timers;
    mission.missionTimerText = AddReading(timers, "Time", kTime);
    mission.missionGoalText = AddReading(timers, "Goal", kGoal);
    // Lies outside the timers' row, so hiding that row leaves the percentage alone. It starts
    // hidden, unlike the time and the goal.
    mission.parkingPercentageText = panel.Text("Parking", "-", TextStyle::Huge).FontSize(64).Shadowed().Hidden();
    mission.startEnginePanel = AddHint(panel, "StartHint", kStartEngine);
    mission.shutEnginePanel = AddHint(panel, "StopHint", kStopEngine);
    mission.parkingRule = AddHint(panel, "ParkingRule", kParkingRule);
    mission.racingRule = AddHint(panel, "RacingRule", kRacingRule);
    mission.stuntRule = AddHint(panel, "StuntRule", kStuntRule);
    // The colors are handed over as data, from gold for three stars down to red for none; the
    // goal's text itself gets no tint here.
    mission.missionGoalThreeStarsColor = kGold;
    mission.missionGoalTwoStarsColor = Color::Hex(0xdfe5ef);
    mission.missionGoalOneStarColor = Color::Hex(0xe09a5c);
    mission.missionGoalNoStarColor = Color::Hex(0xff6b6b);
}

// The row of readings is itself the panel here, so the quit button sits in line with the four
// values and is hidden with them.
void AddTaxiPanel(Widget column, Gameplay_UI& ui) {
    const Widget panel = AddReadings(column, "Taxi").Hidden();
    ui.screens.taxiPanel = panel;
    // `AddReading` returns the value, so the size and the tint change the figure and not its
    // caption.
    ui.taxi.taxiRewardText = AddReading(panel, "Reward", kReward).FontSize(21).Tint(Theme::kAccent);
    ui.taxi.taxiComfortText = AddReading(panel, "Comfort", kComfort).FontSize(21);
    ui.taxi.taxiTimerText = AddReading(panel, "Time", kTime).FontSize(21);
    ui.taxi.taxiGoalTimeText = AddReading(panel, "Goal", kGoal).FontSize(21);
    panel.IconButton("Quit", "close", 44, ButtonStyle::Danger).OnClick(ui, &Gameplay_UI::QuitTaxiMission);
}

void AddRacePanel(Widget column, Gameplay_UI& ui) {
    const Widget panel = AddReadings(column, "Race").Width(380).Hidden();
    ui.screens.onlineRacePanel = panel;
    ui.race.onlineRaceTimeText = AddReading(panel, "Time", kTime);
    // Starts hidden. `Flex` lets it take the width that the time and the quit button leave of the
    // panel's 380.
    ui.race.onlineRaceHurryLabel = panel.Text("Hurry", kHurry, TextStyle::Strong).Tint(Theme::kAccent).Flex().Hidden();
    panel.Button("Quit", kQuit, ButtonStyle::Danger).Height(48).OnClick(ui, &Gameplay_UI::LeaveOnlineRace);
}

// Returns the label below the stars, because the number of stars is fixed once built and just the
// goal's text changes. For `stars` = 2 the column is named "Stars2" and the loop adds two icons;
// `Flex` gives the three goals equal shares of the row.
Widget AddStarGoal(Widget row, int stars) {
    const Widget goal =
        row.Column(Format("Stars{}", stars), 2).Background(Theme::kWell, Theme::kControlRadius).Padding(6, 10).Flex();
    const Widget icons = goal.Row("Stars", 0);
    for (int i = 0; i < stars; ++i) icons.Icon("Star", "star", 26, kGold);
    return goal.Text("Goal", "-", TextStyle::Strong);
}

// Shared by the three mission screens. It has no key, while the button that moves the player on
// beside it answers to Return.
void AddMenuButton(Widget row, Gameplay_UI& ui) {
    row.IconButton("Menu", "home", Theme::kControlHeight, ButtonStyle::Normal).OnClick(ui, &Gameplay_UI::LeaveToMenu);
}

void AddOverview(Widget parent, Gameplay_UI& ui) {
    HudMission& mission = ui.mission;
    const Widget box = AddSidePanel(parent, "MissionOverview");
    ui.screens.missionOverviewScreen = box;
    mission.missionNameText = box.Text("Name", "-", TextStyle::Title);
    mission.missionDescriptionText = box.Text("Description", "-", TextStyle::Muted);
    const Widget goals = box.Row("Goals", 8);
    mission.oneStarTimeText = AddStarGoal(goals, 1);
    mission.twoStarsTimeText = AddStarGoal(goals, 2);
    mission.threeStarsTimeText = AddStarGoal(goals, 3);
    const Widget facts = box.Row("Facts", 4).Align(Anchor::kTop);
    mission.missionOverviewHighestScoreText = AddReading(facts, "Best", kBest);
    mission.missionOverviewRewardText = AddReading(facts, "Reward", kReward).Tint(Theme::kAccent);
    // `AddReading` returned just the value, so its column is found again by the name given above,
    // "Reward", to put the XP below the money. Rename one and the other must follow.
    mission.missionOverviewXpText = facts.Child("Reward").Text("Xp", "-", TextStyle::Muted);
    const Widget buttons = box.Row("Buttons");
    AddMenuButton(buttons, ui);
    // Return is bound on each of the mission screens: to Start here, to Next on the result and to
    // Retry on the failure.
    buttons.Button("Start", kStart, ButtonStyle::Primary, "play")
        .Flex()
        .Shortcut(Key::Return)
        .OnClick(ui, &Gameplay_UI::StartMission);
}

void AddResult(Widget parent, Gameplay_UI& ui) {
    HudMission& mission = ui.mission;
    const Widget box = AddSidePanel(parent, "MissionResult");
    ui.screens.missionResultScreen = box;
    box.Text("Title", kMissionFinished, TextStyle::Heading);
    const Widget stars = box.Row("Stars", 4);
    // The loop runs by reference over the slots of `resultStars`, so each slot receives its own
    // icon and the number of icons follows the size of the array. By value, the slots would stay
    // empty.
    for (Ref<Image>& star : mission.resultStars) star = stars.Icon("Star", "star", 84);
    mission.resultStarActiveColor = kGold;
    mission.resultStartInactiveColor = Theme::kControl;
    const Widget score = box.Row("Score", 16);
    mission.resultTimeText = score.Text("Time", "-", TextStyle::Title);
    mission.resultParkingPercentageText = score.Text("Parking", "-", TextStyle::Title);
    mission.newHighestScoreLabel = score.Text("NewBest", kNewBest, TextStyle::Strong).Tint(Theme::kGood);
    // The XP goes in as a pointer because it is optional: the taxi's result passes null there.
    AddEarnings(box, mission.resultRewardText, &mission.resultXpText);
    // The offer arrives without an action, so the click has to be bound here.
    mission.resultDoubleRewardButton = AddDoubleOffer(box).OnClick(ui, &Gameplay_UI::DoubleMissionResults);
    const Widget buttons = box.Row("Buttons");
    AddMenuButton(buttons, ui);
    buttons.Button("Retry", kRetry).Flex().Shortcut(Key::R).OnClick(ui, &Gameplay_UI::Retry);
    mission.nextMissionButton = buttons.Button("Next", kNext, ButtonStyle::Primary)
                                    .Flex()
                                    .Shortcut(Key::Return)
                                    .OnClick(ui, &Gameplay_UI::NextMission);
}

void AddFailure(Widget parent, Gameplay_UI& ui) {
    const Widget box = parent.Dialog("MissionFailed", 520);
    // `Dialog` returns the inner box, and the backdrop is its parent. The parent is what must be
    // hidden and shown, or the backdrop would stay over the game without its box.
    ui.screens.misionFailedScreen = box.Parent().Hidden();
    box.Icon("Icon", "close-circle-outline", 84, Theme::kDanger);
    box.Text("Title", kMissionFailed, TextStyle::Title);
    const Widget buttons = box.Row("Buttons");
    AddMenuButton(buttons, ui);
    // Kept in `ui.mission`, so that skipping can be offered or withheld apart from the rest of the
    // dialog.
    ui.mission.skipMissionButton =
        buttons.Button("Skip", kSkip, ButtonStyle::Good, "play-circle").Flex().OnClick(ui, &Gameplay_UI::SkipMission);
    buttons.Button("Retry", kRetry, ButtonStyle::Primary).Flex().Shortcut(Key::Return).OnClick(ui, &Gameplay_UI::Retry);
}

}  // namespace

// The order of the calls is the order of the panels in the column.
void AddJobPanels(Widget column, Gameplay_UI& ui) {
    AddMissionPanel(column, ui);
    AddTaxiPanel(column, ui);
    AddRacePanel(column, ui);
}

void AddMissionScreens(Widget parent, Gameplay_UI& ui) {
    AddOverview(parent, ui);
    AddResult(parent, ui);
    AddFailure(parent, ui);
}

void AddRaceFinishScreen(Widget parent, Gameplay_UI& ui) {
    HudRace& race = ui.race;
    const Widget box = parent.Dialog("RaceFinish", 700);
    ui.screens.onlineRaceFinishScreen = box.Parent().Hidden();
    race.onlineRaceCaptionText = box.Text("Title", "-", TextStyle::Heading);
    const Widget lanes = box.Row("Lanes");
    // Takes the two labels by reference, so that one lane's code fills the handles of either
    // player, and returns the empty area at the lane's foot for the outcome.
    const auto addLane = [&](std::string name, Ref<Label>& player, Ref<Label>& time) {
        const Widget lane =
            lanes.Column(std::move(name), 6).Background(Theme::kWell, Theme::kControlRadius).Padding(16).Flex();
        player = lane.Text("Player", "-", TextStyle::Strong).Height(34);
        time = lane.Text("Time", "-", TextStyle::Title).Height(56);
        // The fixed height keeps both lanes equally tall, whatever their outcome areas hold.
        return lane.Group("Outcome").Height(150);
    };
    const Widget left = addLane("Left", race.leftRacePlayerNameText, race.leftRaceTimeText);
    const Widget right = addLane("Right", race.rightRacePlayerNameText, race.rightRaceTimeText);
    // Both areas are handed over as places for the winner's group, which is built in the left one
    // below.
    race.raceWinner_LeftPos = left;
    race.raceWinner_RightPos = right;

    // Fills the left area as the buttons fill the right one. Code that moves this group to the
    // other lane has to move the buttons as well, or the two would overlap.
    const Widget winner = left.Column("Winner", 0).Fill();
    winner.Icon("Trophy", "trophy", 76, kGold);
    race.raceRewardText = winner.Text("Money", "-", TextStyle::Heading).Tint(Theme::kAccent);
    race.raceXpText = winner.Text("Xp", "-", TextStyle::Muted);
    race.raceWinnerIcon = winner;
    // Fills the same area as the winner's group, so it starts hidden and the two must not be shown
    // together.
    const Widget nobody = left.Column("NoWinner", 4).Fill().Hidden();
    nobody.Icon("Even", "scale-balance", 52, Theme::kMutedText);
    nobody.Text("Title", kNoRaceWinner, TextStyle::Strong);
    race.raceBetBackText = nobody.Text("BetBack", "-", TextStyle::Muted);
    race.noRaceWinnerIcon = nobody;
    const Widget buttons = right.Column("Buttons").Fill();
    buttons.Button("Rematch", kRematch, ButtonStyle::Primary).OnClick(ui, &Gameplay_UI::OfferOnlineRaceRestart);
    buttons.Button("Close", kClose).Shortcut(Key::Return).OnClick(ui, &Gameplay_UI::ExitOnlineRaceFinish);
    // The column is kept rather than its buttons, so that both move or hide as one.
    race.finishRaceButtons = buttons;
}

}  // namespace ct
