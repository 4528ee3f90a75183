/*
 * Builds the two halves of rush hour. AddRushHour makes the world side: the round's controller
 * with its grid slots, the possible target positions, one target, the rewards and the sounds.
 * AddRushHourScreens makes the HUD side: the waiting panel, banners, clock, leaderboard, target
 * pointer and results, all handed to components on the holder. The parts that belong to a certain
 * moment of the round are built hidden and stored, so that they can be shown later.
 */
#include "content/maps/MapWorld.h"
#include "content/multiplayer/RoomScreens.h"
#include "content/world/Props.h"
#include "game/foundation/LanguageManager.h"
#include "game/multiplayer/MultiplayerLines.h"
#include "game/multiplayer/RushHourController.h"
#include "game/multiplayer/RushHourController_UI.h"
#include "game/multiplayer/RushHourTargetPointer.h"

namespace ct {
namespace {

using namespace MultiplayerLines;

// Makes the only target of the round. The controller gets it together with the list of possible
// positions, so the same object can be moved from one to the next.
RushHourTarget& AddTarget(SceneObject& parent) {
    // The trigger, the halo and the beam share this radius, so what players see matches the area
    // that counts.
    constexpr float kRadius = 5, kBeamHeight = 260;
    SceneObject& root = parent.AddChild("Target");
    Props::AddTrigger(root, "RushHourTarget", kRadius);
    Props::AddHalo(root, Theme::kAccent, kRadius, 3);
    RushHourTarget& target = root.Add<RushHourTarget>();
    target.spriteTransform = Props::AddBadge(root, "flag-checkered", Theme::kAccent, {0, 4.5f, 0}, 2);

    // There is no map in rush hour: players steer by this beam, which shows above the roofs from anywhere.
    SceneObject& beam = root.AddChild("Beam", {0, kBeamHeight / 2 + 7, 0});
    // The cube becomes a slab 10 wide, 260 high and 1 thick. With its centre at 260 / 2 + 7 = 137
    // it spans 7 to 267, which leaves the badge at 4.5 clear below it.
    beam.SetLocalScale({2 * kRadius, kBeamHeight, 1});
    MeshRenderer& renderer = beam.Add<MeshRenderer>();
    renderer.mesh = Mesh::Cube();
    renderer.materials = {Material::Create("Transparent", Theme::kAccent.WithAlpha(0.6f))};
    // A beam of light this tall would otherwise throw a long, solid-looking shadow over the
    // streets.
    renderer.castShadows = false;
    root.SetActive(false);
    return target;
}

// Loads the clip but doesn't play it. Each signal has a source of its own, so one doesn't replace
// the clip of the other.
AudioSource& AddSignal(SceneObject& object, std::string_view sound) {
    AudioSource& source = object.Add<AudioSource>();
    source.clip = AudioClip::Load(sound);
    return source;
}

// The sizes follow the font so that one function serves both boards: at 24 a row is 34.8 high with
// 36 for the place and 57.6 for the points, and at 16 it is 23.2 high with 24 and 38.4. The row is
// a hidden sample, to be copied for each player.
LeaderboardUiElement& AddSampleRow(Widget list, float fontSize, bool withReward) {
    const Widget row = list.Row("Row", fontSize / 3).Height(fontSize * 1.45f).Hidden();
    LeaderboardUiElement& element = row.Add<LeaderboardUiElement>();
    element.placeText = row.Text("Place", "", TextStyle::Strong).FontSize(fontSize).Width(fontSize * 1.5f);
    element.playerNameText = row.Text("Name", "").FontSize(fontSize).Align(Anchor::kLeft).Flex();
    element.pointsText =
        row.Text("Points", "", TextStyle::Strong).FontSize(fontSize).Width(fontSize * 2.4f).Align(Anchor::kRight);
    // Without a reward column rewardText stays unset, so code that fills a row must allow for
    // that.
    if (withReward)
        element.rewardText =
            row.Text("Reward", "").FontSize(fontSize).Width(150).Align(Anchor::kRight).Tint(Theme::kGood);
    element.normalTextColor = Theme::kText;
    element.localPlayerTextColor = Theme::kAccent;
    return element;
}

/// The flag that shows the way to the target: over it, or on a ring round the car towards it.
void AddTargetPointer(SceneObject& holder, Widget elements) {
    // The component goes on the holder and not on the marker, because it has to keep running while
    // the marker is hidden.
    RushHourTargetPointer& pointer = holder.Add<RushHourTargetPointer>();
    const Widget marker = elements.Column("TargetPointer", 0)
                              .Background(Theme::kHudPanel, Theme::kControlRadius)
                              .Padding(12, 6)
                              .At(Anchor::kCenter)
                              .Hidden();
    marker.Add<CanvasGroup>().blocksTouches = false;  // It wanders over the driving controls.
    marker.Icon("Flag", "flag-checkered", 34, Theme::kAccent);
    pointer.distanceText = marker.Text("Distance", "", TextStyle::Strong).FontSize(18).Shadowed();
    pointer.arrow = marker.Icon("Arrow", "navigation", 30, Theme::kAccent).At(Anchor::kCenter);
    pointer.marker = marker;
}

void AddResults(Widget parent, RushHourController_UI& view) {
    const Widget box = parent.Dialog("Results", 980).AsRow(28);
    // The stored screen is the dialog's parent, so the backdrop is shown and hidden along with the
    // box.
    view.resultScreen = box.Parent().Hidden();
    const Widget own = box.Column("Own", 8).Width(320);
    own.Text("PlaceCaption", kYourPlace, TextStyle::Muted);
    view.playerPlaceText = own.Text("Place", "", TextStyle::Huge).Tint(Theme::kAccent);
    own.Text("RewardCaption", kReward, TextStyle::Muted);
    view.playerRewardText = own.Text("Reward", "", TextStyle::Title);
    view.doubleRewardButton = own.Button("DoubleReward", kDoubleIt, ButtonStyle::Primary, "play-circle")
                                  .OnClick(view, &RushHourController_UI::DoubleReward);
    own.Button("Leave", kLeave).OnClick(view, &RushHourController_UI::ReturnToMenu);
    own.Text("Next", kNextRoundSoon, TextStyle::Muted);
    const Widget list =
        box.Column("Board", 4).Background(Theme::kWell, Theme::kControlRadius).Padding(18).Align(Anchor::kTop).Flex();
    view.resultLeaderboardUiElementPrefab = AddSampleRow(list, 24, true);
}

}  // namespace

void AddRushHour(const Model& map) {
    SceneObject& root = SceneObject::Create("RushHour");
    RushHourController& round = root.Add<RushHourController>();
    // Slots keep the order of the map's marks, and each is turned about the vertical axis by its
    // yaw. A map without such marks leaves the list empty.
    for (const MapMark& slot : MarksOf(map, "gridSlots"))
        round.spawnPoints.emplace_back(root.AddChild("GridSlot", slot.at, Euler(0, slot.yaw, 0)));
    // Only the place matters here, so these marks pass no rotation.
    for (const MapMark& place : MarksOf(map, "targets"))
        round.targetPossiblePositions.emplace_back(root.AddChild("PossibleTargetPosition", place.at));
    round.target = AddTarget(root);
    // Listed from first place down: the winner gets 3000 and the tenth 300. There is no entry for
    // an eleventh, so the list must grow if rounds do.
    round.moneyRewards = {3000, 2000, 1500, 1100, 900, 700, 600, 500, 400, 300};
    round.startAudioSource = AddSignal(root, "Ui/RoundStart");
    round.endAudioSource = AddSignal(root, "Ui/RoundEnd");
}

void AddRushHourScreens(SceneObject& holder, Widget elements) {
    RushHourController_UI& view = holder.Add<RushHourController_UI>();
    // All banners share one spot, 150 from the centre, and so does the waiting panel. Only one of
    // them can be read at a time.
    const auto banner = [&](std::string name, const Caption& caption, TextStyle style) {
        return elements.Text(std::move(name), caption, style).At(Anchor::kCenter, {0, 150}).Shadowed();
    };
    // Without a panel the banner is lost against a bright facade, and without the count a pair of drivers waits on.
    const Widget waiting = elements.Column("Waiting", 4)
                               .Background(Theme::kHudPanel, Theme::kControlRadius)
                               .Padding(28, 14)
                               .At(Anchor::kCenter, {0, 150});
    waiting.Text("Title", kWaitingForPlayers, TextStyle::Title);
    // The count comes from the controller's own constant, so the text can't disagree with the
    // rule. It is put into the sentence once, when the screen is built.
    waiting
        .Text("Needed",
              Format(LanguageManager::GetString(kPlayersNeeded), RushHourController::playersRequiredToStartGame))
        .Tint(Theme::kMutedText);
    // Unlike the banners this isn't hidden, so it shows until something switches it off.
    view.waitingForPlayersLabel = waiting;
    view.getReadyText = banner("GetReady", kGetReady, TextStyle::Title).Hidden();
    view.countdownText = banner("Countdown", "", TextStyle::Huge).FontSize(130).Tint(Theme::kAccent).Hidden();
    view.finishText = banner("Finish", kRoundOver, TextStyle::Title).Hidden();

    const Widget clock = elements.Row("Round", 8)
                             .Background(Theme::kHudPanel)
                             .Size(200, 60)
                             .At(Anchor::kTop, {0, Theme::kMargin})
                             .Hidden();
    clock.Icon("Icon", "timer", 32, Theme::kAccent);
    view.roundParent = clock;
    // A fixed width with left alignment keeps the clock still while its digits change.
    view.timerText = clock.Text("Timer", "", TextStyle::Heading).Width(116).Align(Anchor::kLeft);

    const Widget board = elements.Column("Leaderboard", 0)
                             .Background(Theme::kHudPanel, Theme::kControlRadius)
                             .Padding(8, 8)
                             .Width(192)
                             .At(Anchor::kTopLeft, Vec2{Theme::kMargin});
    view.leaderboardParent = board;
    // The board leaves 176 inside its padding. With 24 for the place, 38.4 for the points and two
    // gaps of about 5.3, some 103 remain for the name.
    view.leaderboardUiElementPrefab = AddSampleRow(board, 16, false);
    AddTargetPointer(holder, elements);
    AddResults(elements, view);
}

}  // namespace ct
