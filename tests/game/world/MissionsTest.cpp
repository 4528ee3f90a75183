/*
 * Plays the missions of the real catalogue in their maps, with a RouteDriver working the virtual
 * controls while the game runs, and checks results, rewards, traffic and the ways to fail. A
 * mission is opened up to its overview first, then started; Play does the starting itself. A map
 * that is already loaded is used again, so what one mission leaves behind carries over into the
 * next.
 */
#include "game/foundation/SaveManager.h"
#include "game/gameplay/GameplayController.h"
#include "game/menu/SettingsController.h"
#include "game/vehicle/CarDataHolder.h"
#include "game/world/MissionObjectHolder.h"
#include "game/world/MissionsList.h"
#include "game/world/PedestriansManager.h"
#include "game/world/RouteDriver.h"
#include "game/world/TrafficManager.h"
#include "platform/input/VirtualInput.h"
#include "platform/render/Model.h"
#include "platform/scene/Scenes.h"
#include "support/MapGame.h"

namespace ct {
namespace {

// Indexed by the value of MissionGroup to name the tests, so the order must follow that of the
// enum.
constexpr std::array kGroups{"Parking", "Racing", "Stunt"};

/// A player who owns the cheapest car, in the real maps.
class Missions : public testing::Test {
protected:
    static GameplayController& Gameplay() { return *GameplayController::Instance; }
    static bool In(GameplayState state) { return GameplayController::Instance && Gameplay().gameplayState == state; }

    void Open(const MissionInfo& mission) {
        const GameConfig config{GameMode::Mission, GameData::currentMapInfo, mission.missionGroup, mission.guid};
        if (GameplayController::Instance && Scenes::CurrentName() == mission.sceneName) {
            // With the map already up no scene load passes the configuration on, so it is set both
            // in the controller and in GameData before the mission logic starts again.
            Gameplay().gameConfig = GameData::gameConfig = config;
            Gameplay().StartMissionLogic();
        } else {
            game.Load(config, mission.sceneName);
        }
        game.Run(1);
        // A failed assertion leaves only this function, so callers that must not go on wrap the
        // call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(In(GameplayState::MissionOverview));
        if (std::getenv("CROSSTOWN_SHOTS")) game.Screenshot(mission.guid);
    }

    // The key is held for two frames so that the game can see it. The same key starts the engine
    // in Start and stops it at the end of Play.
    void TurnKey() {
        VirtualInput::Press("EngineStartStop");
        game.Frames(2);
        VirtualInput::Release("EngineStartStop");
    }

    void Start() {
        Gameplay().StartMission();
        TurnKey();
        game.Run(1.2f);
    }

    /// Drives the reference route to its end.
    std::optional<MissionOutcome> Play(const MissionInfo& mission) {
        std::optional<MissionOutcome> outcome;
        Referent listener;
        // Subscribed before Start, so that no finish is missed.
        Gameplay().OnFinishedMission.Subscribe(&listener, [&](const MissionOutcome& it) { outcome = it; });
        // The route measures the course and its goal time; a race's traffic is a player's to dodge.
        TrafficManager::Instance->trafficNotAllowed = PedestriansManager::Instance->pedestriansNotAllowed = true;
        Start();
        const Ref<SceneObject> spot = Gameplay().missionObjectHolder->parkingSpot;
        // Only a mission with a parking spot gives the driver a place to stop at; in the others it
        // drives on past the end of the route.
        RouteDriver driver(Gameplay().car(), Model::Require("Missions/" + mission.guid)->data.extras["route"],
                           spot ? std::optional(spot->Position()) : std::nullopt);
        // The driver sets its controls before each check. A parking mission gets 100 s; another
        // with a goal of 40 s gets 2 * 40 + 100 = 180 s.
        const bool ended = game.RunUntil(
            [&] {
                driver.Drive();
                return outcome || driver.Parked() || In(GameplayState::MissionFailed);
            },
            spot ? 100 : 2 * mission.goalTime + 100);
        // A parked car does not finish the mission by itself. Turning the key stops the engine,
        // and the outcome has to arrive within the two frames that this takes.
        if (driver.Parked()) {
            const SceneObject& car = Gameplay().car()->Object();
            std::cout << Format("{} stands at {} in its spot, turned {:.1f} degrees\n", mission.guid,
                                spot->InverseTransformPoint(car.Position()), Angle(spot->Forward(), car.Forward()));
            TurnKey();
        }
        // Without an outcome, a loop that ended means the mission failed, and one that ran out of
        // time means the car got stuck.
        EXPECT_TRUE(outcome) << mission.guid << (ended ? " failed" : " got stuck") << " after " << driver.Progress()
                             << " m, at " << Format("{}", Gameplay().car()->Position());
        return outcome;
    }

    MapGame game;
    const MissionsList& list = MissionsList::Shared();
};

class MissionGroupInMap : public Missions, public testing::WithParamInterface<std::tuple<MissionGroup, const char*>> {};

TEST_P(MissionGroupInMap, TheReferenceRouteEarnsThreeStarsAndTheGoalTimeIsTight) {
    const auto [group, map] = GetParam();
    // The 24 missions of a group are spread over the maps, and each instance of the test plays
    // only those of its own map.
    ASSERT_EQ(list.GetMissionsArray(group)->size(), 24u);
    for (const MissionInfo& mission : *list.GetMissionsArray(group)) {
        if (mission.sceneName != map) continue;
        SCOPED_TRACE(mission.guid);
        ASSERT_NO_FATAL_FAILURE(Open(mission));
        const std::optional<MissionOutcome> outcome = Play(mission);
        // Play has already recorded the failure, so the remaining missions still get their turn.
        if (!outcome) continue;
        std::cout << Format("{} took {:.1f} s, parked {:.2f}\n", mission.guid, outcome->time, outcome->percentage);
        EXPECT_EQ(outcome->result, MissionResult::ThreeStars);
        if (group != MissionGroup::Parking) {
            // A goal of 40 s must take the reference route more than 30 s, or the goal would be
            // too easy.
            EXPECT_GT(outcome->time, 0.75f * mission.goalTime);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Missions, MissionGroupInMap,
                         testing::Combine(testing::Values(MissionGroup::Parking, MissionGroup::Racing,
                                                          MissionGroup::Stunt),
                                          testing::Values("Harbourside", "Highpass")),
                         [](const auto& info) {
                             return Format("{}In{}", kGroups[static_cast<int>(std::get<0>(info.param))],
                                           std::get<1>(info.param));
                         });

TEST_F(Missions, ARewardCountsWhatEarlierRunsHavePaid) {
    MissionInfo mission;
    mission.guid = "k3x9a";
    mission.missionGroup = MissionGroup::Racing;
    mission.goalTime = 40;
    mission.moneyReward = 1000;
    mission.xpReward = 30;
    struct Run {
        float seconds;
        int money, xp;
        bool best;
    };
    // The first three runs pay up to the full 1000: 0, then 100, then the missing 900. The fourth
    // earns the same stars again and pays a tenth, and 39.5 s does not beat the best time of 39 s.
    for (const Run& run : {Run{80, 0, 0, true}, {70, 100, 3, true}, {39, 900, 27, true}, {39.5f, 100, 3, false}}) {
        SCOPED_TRACE(run.seconds);
        const MissionResult result = mission.CalculateResult(run.seconds);
        EXPECT_EQ(mission.GetMoneyReward(result), run.money);
        EXPECT_EQ(mission.GetXpReward(result), run.xp);
        // Keeping the better result stops a poor run from lowering it, which would let the same
        // stars be paid twice.
        mission.SetResult(std::max(result, mission.Result()));
        EXPECT_EQ(mission.UpdateHighestScore(run.seconds), run.best);
    }
    // Exactly the goal time falls short of three stars and is worth half the reward, so reaching
    // them afterwards pays the other 500.
    mission.SetResult(mission.CalculateResult(40));
    EXPECT_EQ(mission.GetMoneyReward(MissionResult::ThreeStars), 500);
    EXPECT_EQ(list.GetNextMission(list.parkingMissions[0].guid), &list.parkingMissions[1]);
    EXPECT_EQ(list.GetNextMission(list.parkingMissions.back().guid), nullptr);
}

TEST_F(Missions, ARaceRunsInTheBusiestTrafficAndEveryStartTakesTheCarsOffTheStreet) {
    // The player's setting is low, so the high density seen below cannot come from it.
    SaveManager::SetInt("TrafficDensity", static_cast<int>(TrafficDensity::Low));
    const TrafficManager* traffic = nullptr;
    // Captures the pointer by reference, so it follows the manager that is fetched again after
    // each Open.
    const auto onTheStreet = [&] { return traffic->activeCars.size(); };
    for (const char* guid : {"rac01", "rac02", "prk01"}) {
        SCOPED_TRACE(guid);
        const MissionInfo& mission = *list.GetMission(guid);
        const bool race = mission.missionGroup == MissionGroup::Racing;
        if (traffic) {
            // Cars must be out before the next start, or finding none at the start would prove
            // nothing.
            ASSERT_GT(onTheStreet(), 0u);
        }
        std::optional<size_t> atTheStart;
        Referent listener;
        // On the first pass no map is loaded, so there is no controller to subscribe to yet.
        if (traffic) Gameplay().OnMissionStarted.Subscribe(&listener, [&] { atTheStart = onTheStreet(); });
        ASSERT_NO_FATAL_FAILURE(Open(mission));
        traffic = TrafficManager::Instance.Pointer();
        if (atTheStart) {
            EXPECT_EQ(*atTheStart, 0u);
        }
        EXPECT_EQ(traffic->trafficDensity, TrafficDensity::High) << "Set by the race the map was loaded for";
        EXPECT_EQ(PedestriansManager::Instance->pedestriansNotAllowed, !race);
        Start();
        game.Run(12);
        // One comparison covers both cases: a race must have at least six cars out after 12 s, and
        // the parking mission fewer.
        EXPECT_EQ(onTheStreet() >= 6, race) << onTheStreet();
    }
}

TEST_F(Missions, AHardHitLeavingTheBoundsAndThePoolEachFailAndARetryCanBeWon) {
    // Drives straight for 3 s before it steers, then waits for the failure. The controls are reset
    // so that the next mission does not start with a pedal down. The front damage it returns tells
    // a crash from a drive out of bounds.
    const auto failsWith = [&](const char* guid, float steering, float pedals) {
        Open(*list.GetMission(guid));
        Start();
        VirtualInput::SetAxis("Vertical", pedals);
        game.Run(3);
        VirtualInput::SetAxis("Horizontal", steering);
        EXPECT_TRUE(game.RunUntil([] { return In(GameplayState::MissionFailed); }, 15)) << guid;
        VirtualInput::Reset();
        return Gameplay().car()->carDataHolder()->ExportData().damageData.frontDamage;
    };
    EXPECT_LT(failsWith("prk01", 0, 1), 0.02f) << "Only cones stand between the start and the bounds.";
    EXPECT_GT(failsWith("prk07", 0, 1), 0);
    failsWith("stn03", 0.12f, 1);

    const MissionInfo& first = list.parkingMissions[0];
    Open(first);
    const int money = SaveManager::Money();
    ASSERT_TRUE(Play(first));
    // The difference equals the whole reward only if the run earns three stars and the failures
    // before it have paid nothing.
    EXPECT_EQ(SaveManager::Money() - money, first.moneyReward);
    Gameplay().NextMission();
    EXPECT_TRUE(game.RunUntil([] { return In(GameplayState::MissionOverview); }));
    // Compares addresses, so the controller must point into the catalogue itself and not at a
    // copy.
    EXPECT_EQ(Gameplay().missionInfo, &list.parkingMissions[1]);
}

}  // namespace
}  // namespace ct
