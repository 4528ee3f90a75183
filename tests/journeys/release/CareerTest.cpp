/*
 * Plays one career in this process by touches, from the consent screen to hosting a room, then
 * checks that the save carries over to other games. The steps depend on their order, because each
 * spends or earns from the same money and starts on the screen where the one before it ended.
 * Change() compares the money with the balance kept from the last call, so a payment that a step
 * does not expect shows up as a failure. At the end two Players must show the same career, one
 * from the cloud folder and one from copied files.
 */
#include <thread>

#include "apps/common/BuiltInServer.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/world/MissionObjectHolder.h"
#include "game/world/TaxiDestination.h"
#include "game/world/TaxiMission.h"
#include "journeys/support/Launch.h"
#include "platform/core/Random.h"
#include "platform/scene/Scenes.h"
#include "support/MapGame.h"
#include "support/RoutePlanner.h"
#include "support/TouchDriver.h"

namespace ct {
namespace {

/// A new player in this process, who does everything by touches.
class Career : public testing::Test, public MapGame {
protected:
    using MapGame::Run;

    // The wipe makes this a first launch, and agrees with a balance that starts at 0.
    Career() : MapGame({1280, 720}, {}) { SaveManager::DeleteAll(); }

    /// Slowly enough for the server to answer.
    void Await(std::string_view what, const std::function<bool()>& test) {
        // At most 200 s of game time, and at least 20 s of real time; more of both if the test
        // itself runs frames, as in Touch.
        constexpr int kMostSteps = 2000;
        for (int step = 0; !test(); ++step) {
            if (step == kMostSteps) {
                Screenshot("career-failure");
                throw std::runtime_error(Format("Waited in vain for {}", what));
            }
            Run(0.1f);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    /// Each as soon as it can be pressed; an ad in the way is tapped aside.
    void Touch(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) {
            // The test runs the game before it looks, so even a button that is ready gets 0.3 s
            // first. The card is tapped only while it keeps the wanted button from being pressed.
            Await(button, [&] {
                Run(0.3f);
                if (!CanPress(button) && CanPress("Card")) Press("Card");
                return CanPress(button);
            });
            Press(button);
        }
    }

    /// For one frame.
    void Pedal(std::string_view name) {
        pedal.Hold(name);
        Frames();
    }

    /// Straight ahead, slowing down for the spot.
    void RollOnto(Vec3 spot) {
        constexpr float kMostKmh = 14, kKmhPerMetre = 2.5f, kNearEnough = 0.2f;
        // Measured along the car's nose and negative once the spot is passed, so the loop ends
        // instead of chasing it. Nothing steers here: the spot must lie straight ahead.
        const auto ahead = [&] { return Dot(spot - Car().Position(), Car().Object().Forward()); };
        for (int frame = 0; frame < 3000 && ahead() > kNearEnough; ++frame) {
            // The allowed speed is 14 km/h down to 5.2 m, then falls: 2 m away it is 1 + 2.5 * 2 =
            // 6. At 9 km/h there the car brakes, at 7 it coasts, at 5 it gets gas. The 1 keeps it
            // creeping over the last metre.
            const float spare = std::min(kMostKmh, 1 + kKmhPerMetre * ahead()) - Car().carController()->speedKmh;
            Pedal(spare > 0 ? "Gas" : spare < -2 ? "Brake" : "");
        }
        for (int frame = 0; frame < 60; ++frame) Pedal("Brake");
        Pedal("");
    }

    /// What has come in since this was last asked.
    int Change() { return Money() - std::exchange(balance, Money()); }

    void FirstLaunch() {
        LoadScene("Consent");
        Touch({"Allow", "Confirm", "EUROPE", "Confirm"});
        // The balance was 0, so this is all the money a new player has.
        EXPECT_EQ(Change(), 25'000);
    }

    void BuyACar() {
        Touch({"Sections/Cars", "Tabs/Dealer", "Buy", "Choice/Yes"});
        EXPECT_EQ(Change(), -Resources::Template("Cars/Hatch")->Get<CarDataHolder>()->price);
    }

    void ParkIt() {
        Touch({"HomeScreen/Play", "Parking", "Mission1", "Start", "StartEngine"});
        Run(2);
        RollOnto(Controller().missionObjectHolder->parkingSpot->Position());
        Touch({"Engine"});
        Await("the result", [] { return State() == GameplayState::MissionResult; });
        Run(3);
        Screenshot("career-mission");
        EXPECT_EQ(Change(), 600);
        // Missions are counted from 0, so the first one finished is 0.
        EXPECT_EQ(SaveManager::GetLastFinishedMission(MissionGroup::Parking), 0);
        Touch({"Ok", "Buttons/Menu"});  // The first box says that the tutorial is over.
    }

    void DriveATaxi() {
        // A town whose nearest passenger is a short drive from the car, and goes a short way.
        constexpr uint64_t kTownSeed = 104;
        Touch({"Changelog/Box/Close", "HomeScreen/Play", "Singleplayer"});
        // Seeded as late as possible: frames run on the way through the menus could draw from the
        // shared generator and give another town.
        Random::Shared().Seed(kTownSeed);
        Touch({"Harbourside"});
        Await("the city", [] { return CanPress("Jump"); });
        Run(1);
        // Each try pushes the stick for a short walk, until the car is near enough for its door to
        // be offered.
        Await("the car's door", [&] {
            Drag({200, 200}, {200, 245}, 8);
            return CanPress("GetIn");
        });
        Touch({"GetIn", "StartEngine"});
        const RoutePlanner planner;
        const Ref<TaxiMission> job = NearestJob(planner);
        DriveTo(planner, job->myInteractionMarker->Position());
        Screenshot("career-taxi-pickup");
        Touch({"TaxiJob", "Choice/Yes"});
        Await("the ride", [] { return State() == GameplayState::TaxiDriving; });
        DriveTo(planner, Controller().currentTaxiDestinationMarker->Position(), "career-taxi-ride");
        Await("the fare", [] { return State() == GameplayState::TaxiResult; });
        Run(1);
        Screenshot("career-taxi-fare");
        // Read while the result is still on the screen, before Continue is touched.
        const int fare = Controller().CurrentTaxiMissionReward();
        EXPECT_GT(fare, 0);
        EXPECT_EQ(Change(), fare);
        Touch({"Continue", "Toolbar/Pause", "Buttons/Menu"});
    }

    /// The job with the shortest drive to the passenger and on to the address.
    static Ref<TaxiMission> NearestJob(const RoutePlanner& planner) {
        std::vector<std::pair<float, Ref<TaxiMission>>> jobs;
        for (const Ref<TaxiMission>& job : Controller().taxiMissionsList) {
            const RoutePlanner::Way pickup =
                planner.Plan(Car().Position(), Car().Object().Forward(), job->myInteractionMarker->Position());
            if (pickup.Empty()) continue;
            // The ride is planned from where the pickup ends and in the direction of its last
            // stretch, as the car will stand then. This needs two points in any way that is not
            // empty.
            const Vec3 stop = pickup.points.back(), heading = stop - pickup.points.end()[-2];
            const RoutePlanner::Way ride =
                planner.Plan(stop, heading, TaxiMission::OnGround(job->myDestination->Position()));
            if (!ride.Empty()) jobs.emplace_back(pickup.Metres() + ride.Metres(), job);
        }
        if (jobs.empty()) throw std::runtime_error("No taxi job can be driven to");
        // Compared by metres alone. A pickup of 200 m with a ride of 300 beats one of 100 with a
        // ride of 450.
        return std::ranges::min(jobs, {}, &std::pair<float, Ref<TaxiMission>>::first).second;
    }

    /// By touches along the lanes to the spot beside `goal`, until the car stands there. Halfway, a shot if named.
    void DriveTo(const RoutePlanner& planner, Vec3 goal, std::string_view shot = {}) {
        constexpr int kMostFrames = 150 * 60;
        const RoutePlanner::Way way = planner.Plan(Car().Position(), Car().Object().Forward(), goal);
        if (way.Empty()) throw std::runtime_error(Format("No way to {}, {}", goal.x, goal.z));
        TouchDriver driver(Car(), way);
        // Drive works the touches for the coming frame and tells whether the car has arrived;
        // Frames then lets them act.
        for (int frame = 0; !driver.Drive(); ++frame) {
            if (frame == kMostFrames) {
                Screenshot("career-failure");
                throw std::runtime_error(Format("Stuck {} m short of {}, {}", driver.MetresLeft(), goal.x, goal.z));
            }
            Frames();
            // The second half of the way passes this test on every frame, so the name is emptied
            // as it is used and one shot is taken.
            if (!shot.empty() && driver.MetresLeft() < way.Metres() / 2) Screenshot(std::exchange(shot, {}));
        }
        Run(0.5f);
    }

    void TuneIt() {
        Touch({"Sections/Tuning", "Categories/Gearbox", "Upgrade", "TopBar/Back"});
        EXPECT_EQ(Change(), -700);
    }

    void SaveUpForAHouse() {
        Touch({"FreeCash"});
        for (int level = 1; level <= 5; ++level) WatchAd("Watch");
        EXPECT_EQ(Change(), 15'000);
        Touch({"TopBar/Back", "Sections/House", "House1/Buttons/Buy", "TopBar/Back"});
        // The house costs 3,000 more than the ads brought, so money left from the earlier steps
        // has to cover the rest.
        EXPECT_EQ(Change(), -18'000);
    }

    void HostARoom() {
        Touch({"HomeScreen/Play", "Multiplayer"});
        Await("the lobby", MultiplayerManager::IsConnected);
        Touch({"Host", "Create", "Toolbar/Pause"});
        EXPECT_TRUE(MultiplayerManager::InRoom());
        Touch({"Buttons/Menu"});
        // Both are awaited, since the scene may change before the room has been left, or after.
        Await("the menu", [] { return Scenes::CurrentName() == "Menu" && !MultiplayerManager::InRoom(); });
        Run(1);
        EXPECT_EQ(Change(), 0);
    }

    const std::unique_ptr<Server> server = StartBuiltInServer(0);
    // Brought up to date by each Change(), so after the last step it is the money both Players
    // must show.
    int balance = 0;
    Finger pedal{7};
};

TEST_F(Career, FromTheFirstLaunchToARestartOnThisMachineAndOnAnother) {
    FirstLaunch();
    BuyACar();
    ParkIt();
    DriveATaxi();
    TuneIt();
    SaveUpForAHouse();
    HostARoom();
    // Taken before the engine goes, to compare with what the two Players load.
    const std::string houses = SaveManager::GetString("HousesData"), cars = SaveManager::GetString("CarGuids");
    engine.reset();

    const auto expectCareer = [&](Player& player) {
        ReachMenu(player);
        EXPECT_EQ(Saved(player, "Money").Int(), balance);
        EXPECT_EQ(Saved(player, "HousesData").String(), houses);
        EXPECT_EQ(Saved(player, "CarGuids").String(), cars);
        // The default of -1 tells a missing entry from mission 0.
        EXPECT_EQ(Saved(player, "LastParkingMission").Int(-1), 0);
    };
    // Gets nothing but the cloud folder, so the whole career has to come from there.
    Player elsewhere({.cloudDir = dataFolder / "cloud"});
    expectCareer(elsewhere);

    Player here;
    // Stopped before its folder is replaced, so that a running game cannot write its own save over
    // the copied one.
    here.Quit();
    std::filesystem::remove_all(here.DataDir());
    std::filesystem::copy(dataFolder.path, here.DataDir());  // The files alone: the cloud folder stays behind.
    here.Restart();
    expectCareer(here);
}

}  // namespace
}  // namespace ct
