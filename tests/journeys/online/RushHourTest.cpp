#include "game/foundation/ToolsSpawn.h"
#include "game/multiplayer/RushHourController.h"
#include "game/world/TrafficManager.h"
#include "game/world/TrafficRoute.h"
#include "journeys/support/Guest.h"
#include "support/RoomGame.h"
#include "support/RoutePlanner.h"
#include "support/TouchDriver.h"

// Three games play a whole round by themselves: Ana in this process, where the test can drive her car by touches,
// and two pilots, one of whom hosts the room from the host screen.
namespace ct {
namespace {

/// The pointer's distance, as a guest reads it on the screen; empty while it is hidden.
std::string PointerOf(Guest& guest) {
    const std::optional<WidgetInfo> distance = guest.Find("TargetPointer/Distance");
    return distance ? distance->text : std::string();
}

Vec3 Across(Vec3 from, Vec3 to) { return ProjectOnPlane(to - from, kUp); }

/// Along the traffic lane that arrives nearest `goal`, from some way back, then straight through `goal` and on.
RoutePlanner::Way WayInto(Vec3 goal) {
    constexpr float kLeadMetres = 40, kOnMetres = 12;
    const TrafficRoute* best = nullptr;
    int arrival = 0;
    for (const Ref<TrafficRoute>& lane : TrafficManager::Instance->routes) {
        for (int i = 0; i < lane->Count(); ++i) {
            const float metres = Length(Across(lane->points[i], goal));
            const bool arriving = Length(Across(lane->points[lane->Before(i)], goal)) > metres;
            if (!arriving || (best && metres >= Length(Across(best->points[arrival], goal)))) continue;
            best = lane.Pointer(), arrival = i;
        }
    }
    RoutePlanner::Way way;
    if (!best) return way;
    float lead = 0;
    for (int i = arrival; lead < kLeadMetres && way.points.size() < static_cast<size_t>(best->Count());
         i = best->Before(i)) {
        if (!way.points.empty()) lead += Length(Across(best->points[i], way.points.back()));
        way.points.push_back(best->points[i]);
    }
    std::ranges::reverse(way.points);
    way.points.push_back(goal);
    way.points.push_back(goal + Normalized(Across(best->points[arrival], goal)) * kOnMetres);
    way.crossings = {way.points.size() - 3};
    return way;
}

TEST(RushHour, ThreeGamesSeeTheTargetFromTheGridAndTheOneWhoDrivesIntoItWinsTheRound) {
    RoomGame ana;
    Guest budi("Budi", ana.ServerAddress()), citra("Citra", ana.ServerAddress());
    budi.Host({}, "RushHour");
    citra.ChooseRoom();
    citra.ReachMap();
    ana.alongside = [&](float seconds) { budi.Wait(seconds), citra.Wait(seconds); };
    ana.Join();
    ana.AwaitSpawn();

    // Nobody says when: the host starts the countdown once it has everybody's car, on the room's clock.
    RushHourController& round = *RushHourController::Instance;
    constexpr float kLongestWaitSeconds = 600;  // Of game time, which runs faster than the room's clock here.
    ana.Await(
        "the round", [&] { return round.currentState == RushHourState::Gameplay; }, kLongestWaitSeconds);
    ana.Await("a target", [&] { return round.target->Object().ActiveSelf(); });

    // Towers hide the target's beam from the grid, so each screen points the way.
    ana.Await("the pointers", [&] { return PointerOf(budi).ends_with(" m") && PointerOf(citra).ends_with(" m"); });
    ana.Screenshot("online-rush-hour-pointer");
    budi.Shot("online-rush-hour-pointer-guest");
    const Rect screen{0, 0, 1280, 720};
    for (Guest* guest : {&budi, &citra}) {
        const Rect pointer = guest->Find("TargetPointer/Distance")->rect;
        EXPECT_TRUE(screen.Contains(pointer.Min()) && screen.Contains(pointer.Max())) << guest->options.cloudDir;
    }

    // Ana is taken to a lane that runs into the target's junction, short of it, and drives the rest by touches.
    const RoutePlanner::Way way = WayInto(round.target->Position());
    ASSERT_FALSE(way.Empty());
    Tools::PutCarOnGround(PlayerSpawner::Car(), way.points[0], LookRotation(Across(way.points[0], way.points[1])),
                          false);
    ana.Run(1);
    TouchDriver driver(PlayerSpawner::Car(), way);
    ana.Await("the target reached", [&] { return driver.Drive() || round.localPlayerPoints > 0; });
    // The next target is drawn from all the places, this one too, so a car still standing in it may score again.
    ana.Await("the points", [&] { return round.localPlayerPoints >= 5; });
    try {
        ana.Await("the points on the others' boards", [&] {
            const std::string points = std::to_string(round.localPlayerPoints);
            return budi.TextOf("Leaderboard/Row/Points") == points && citra.TextOf("Leaderboard/Row/Points") == points;
        });
    } catch (const std::runtime_error& error) {
        FAIL() << error.what() << " (Ana has " << round.localPlayerPoints << "; " << budi.Board() << "; "
               << citra.Board() << ")";
    }
    EXPECT_EQ(budi.TextOf("Leaderboard/Row/Name"), "Ana");

    // The round runs out on its own, and pays by place those who scored.
    ana.Await(
        "the results", [&] { return ana.CanPress("Leave") && citra.CanPress("Leave"); }, kLongestWaitSeconds);
    ana.Screenshot("online-rush-hour-won");
    EXPECT_EQ(ana.Money(), ana.kStartMoney + round.moneyRewards[0]);
    EXPECT_EQ(round.calculatedPlayerPlace, 0);
    for (Guest* guest : {&budi, &citra}) {
        EXPECT_EQ(Saved(*guest, "Money").Int(), ana.kStartMoney);
        EXPECT_EQ(guest->TextOf("Board/Row/Name"), "Ana");
    }
}

}  // namespace
}  // namespace ct
