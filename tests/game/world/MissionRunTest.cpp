/*
 * Plays missions through the buttons on the screen, with a small catalogue put in place of the
 * game's own. Enter fills the catalogue and loads the scene, SetOff goes from the overview to a
 * running mission, and FinishIn does the same and then sets the clock and reports the finish.
 * Enter comes first in each test, and SetOff can follow again whenever a retry, restart or skip
 * has led back to an overview.
 */
#include "support/MapGame.h"

#include "game/gameplay/MapMarker.h"
#include "game/vehicle/CarDamage.h"
#include "game/world/MissionObjectHolder.h"
#include "game/world/MissionsList.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scenes.h"

namespace ct {
namespace {

/// Two races and a parking mission of its own, on open ground in the city.
class MissionRun : public MapTest {
protected:
    static constexpr Vec3 kStart{250, 0.12f, -580};

    void Enter(const std::string& guid) {
        const auto mission = [](std::string name, MissionGroup group) {
            MissionInfo info;
            info.guid = std::move(name);
            info.missionGroup = group;
            info.sceneName = "Harbourside";
            info.goalTime = 40;
            info.moneyReward = 1000;
            info.xpReward = 30;
            return info;
        };
        catalogue.racingMissions = {mission("first", MissionGroup::Racing), mission("last", MissionGroup::Racing)};
        catalogue.parkingMissions = {mission("bay", MissionGroup::Parking)};
        // Subscribed before Load, so that the catalogue and the courses go in as the scene
        // changes. A scene without a GameplayController is passed over.
        Scenes::OnChanged.Subscribe(Referent::Process(), [this] {
            if (!GameplayController::Instance) return;
            Controller().missionsList = &catalogue;
            for (const char* name : {"first", "last", "bay"}) World::Assemble([&] { AddCourse(name); });
        });
        Load({.gameMode = GameMode::Mission, .missionGuid = guid});
    }

    static void AddCourse(const std::string& guid) {
        SceneObject& root = SceneObject::Create(guid);
        root.SetPosition(kStart);
        MissionObjectHolder& holder = root.Add<MissionObjectHolder>();
        holder.missionGuid = guid;
        holder.disableTraffic = true;
        holder.carStartPos = root;
        holder.overviewCamPos = holder.resultCamPos = root.AddChild("View", {0, 4, -9}, Euler(15, 12, 0));
        holder.parkingSpot = root.AddChild("Spot", {0, 0, 12});
        holder.objectsParent = root.AddChild("Course");
        holder.objectsParent->Add<MissionBoundsCollider>();
        BoxCollider& bounds = holder.objectsParent->Add<BoxCollider>();
        bounds.isTrigger = true;
        // The box reaches 20 m from the start to each side, so the parking spot 12 m ahead lies
        // inside, and holding the throttle drives the car out.
        bounds.size = Vec3{40};
    }

    void SetOff() {
        Run(0.5f);
        // An ad may cover the overview, and a tap has to close it before Start can be pressed.
        if (AdsController::IsOnAdShow()) Tap({640, 360});
        ASSERT_TRUE(RunUntil([] { return State() == GameplayState::MissionOverview && CanPress("Start"); }));
        Run(1);
        Screenshot("mission-overview");
        Press("Start");
        // Throttle alone must not start the mission; the same key press does so once the engine
        // runs.
        HoldKey(Key::W, 0.3f);
        EXPECT_EQ(State(), GameplayState::MissionWaitingForThrottle) << "the engine is still off";
        Press("Engine");
        Run(2);
        HoldKey(Key::W, 0.3f);
        ASSERT_EQ(State(), GameplayState::Mission);
    }
    void FinishIn(float seconds) {
        SetOff();
        Screenshot("mission-running");
        // The time is set by hand and the finish reported directly, so the result does not depend
        // on how the car drives.
        Controller().missionTime = seconds;
        Controller().OnHitFinish();
        Run(1);
        Screenshot("mission-result");
    }

    MissionsList catalogue;
};

TEST_F(MissionRun, PaysWhatTheNewStarsAddAndOpensTheNextMission) {
    struct Attempt {
        float seconds;
        int money, xp;
        bool opensNext;
    };
    Enter("first");
    // With a goal of 40 s and a reward of 1000, 80 s pays nothing, 70 s pays a tenth, and 39 s
    // pays the full sum less the 100 already earned, so 900. Money and XP are zeroed before each
    // attempt, so they show what that attempt adds.
    for (const Attempt& attempt : {Attempt{80, 0, 0, false}, {70, 100, 3, true}, {39, 900, 27, true}}) {
        SCOPED_TRACE(attempt.seconds);
        SaveManager::SetMoney(0);
        SaveManager::SetXP(0);
        FinishIn(attempt.seconds);
        EXPECT_EQ(Money(), attempt.money);
        EXPECT_EQ(int{SaveManager::XP()}, attempt.xp);
        EXPECT_EQ(CanPress("Next"), attempt.opensNext);
        EXPECT_EQ(SaveManager::GetLastFinishedMission(MissionGroup::Racing), attempt.opensNext ? 0 : -1);
        Press("Retry");
    }
    const auto isOwnCar = [](const Ref<MapMarker>& marker) {
        return marker->linkedGameobject == Ref<SceneObject>(Car().Object());
    };
    EXPECT_EQ(std::ranges::count_if(World::FindAll<MapMarker>(Inactive::Include), isOwnCar), 2)
        << "retries add no markers";
}

TEST_F(MissionRun, TheNextMissionStartsAlsoBehindAnAd) {
    Enter("first");
    AdsController::LoadInterstitial();
    FinishIn(30);
    // The ad is made due only once the result is showing, so that it is Next that runs into it.
    AdsController::lastInterstitialWatchTime = -1000;
    AdsController::SetInterstitialRemoteConfigCounter(1);
    Press("Next");
    Run(0.5f);
    ASSERT_TRUE(AdsController::IsOnAdShow());
    Tap({640, 360});
    Run(1);
    EXPECT_EQ(State(), GameplayState::MissionOverview);
    EXPECT_EQ(Controller().missionInfo->guid, "last");
}

TEST_F(MissionRun, AHardHitOrLeavingTheBoundsFailsAndSkippingTheLastGoesToTheMenu) {
    Enter("first");
    SetOff();
    Car().carDamage()->OnCarCollision(3000);
    EXPECT_EQ(State(), GameplayState::Mission);
    // The limit itself is still survived: 3000 leaves the mission running and 3001 ends it.
    Car().carDamage()->OnCarCollision(3001);
    ASSERT_EQ(State(), GameplayState::MissionFailed);
    Screenshot("mission-failed");
    WatchAd("Skip");

    SetOff();
    EXPECT_EQ(Controller().missionInfo->guid, "last");
    HoldKey(Key::W, 6);
    ASSERT_EQ(State(), GameplayState::MissionFailed);
    WatchAd("Skip");
    EXPECT_TRUE(RunUntil([] { return Scenes::CurrentName() == "Menu"; }));
    // Skipping counts as finishing here: the index of the second race is stored though it was
    // failed.
    EXPECT_EQ(SaveManager::GetLastFinishedMission(MissionGroup::Racing), 1);
}

TEST_F(MissionRun, ParkingScoresAngleAndOffsetAndEndsWithTheEngine) {
    Enter("bay");
    SetOff();
    Press("Pause");
    Agree("Restart");
    SetOff();
    const Vec3 spot = Controller().missionObjectHolder->parkingSpot->Position();
    // At 5.5 times the perfect limit a factor must drop to a half, and the two factors multiply,
    // so half the angle score and half the offset score give 0.25. The perfect pose comes last
    // because the car is then left standing in it for the result.
    const float halfAngle = 5.5f * Controller().perfectParkingAngle,
                halfOffset = 5.5f * Controller().perfectParkingOffset;
    for (const auto& [offset, angle, score] :
         {std::tuple{0.f, halfAngle, 0.5f}, {halfOffset, halfAngle, 0.25f}, {0.f, 0.f, 1.f}}) {
        PutCar(spot + kRight * offset, Euler(0, angle, 0));
        EXPECT_NEAR(Controller().parkingPercentage, score, 0.03f);
    }
    Screenshot("mission-parking");
    Press("Engine");
    Frames(2);
    EXPECT_EQ(State(), GameplayState::MissionResult);
    EXPECT_EQ(catalogue.parkingMissions[0].Result(), MissionResult::ThreeStars);
}

}  // namespace

}  // namespace ct
