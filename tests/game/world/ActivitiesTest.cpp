/*
 * Plays through the paid activities of the map: secrets, speed traps, money cases, businesses and
 * taxi rides. A test places the player or the car at an object, goes through its prompt or result
 * box, and checks the gameplay state and the money. Starting free play again sets the map up from
 * the save, which shows whether a reward stays taken. Several tests raise the time scale before a
 * trigger is met, so it must also work with the larger steps of a slow game.
 */
#include "game/world/Business.h"
#include "game/world/MoneyCase.h"
#include "game/world/MoneyCaseManager.h"
#include "game/world/Secret.h"
#include "game/world/SpeedTrap.h"
#include "game/world/TaxiDestination.h"
#include "game/world/TaxiMission.h"
#include "game/world/TrafficManager.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Effects.h"
#include "platform/scene/World.h"
#include "platform/ui/Ui.h"
#include "support/MapGame.h"

namespace ct {
namespace {

/// Three frames' time in one, and so the physics steps of a game at 20 frames a second.
constexpr float kSlowFrames = 3;

class Activities : public testing::Test {
protected:
    Activities() {
        game.StartFreePlay();
        TrafficManager::Instance->trafficNotAllowed = true;
    }

    // Takes the total since the start, not the last gain, so the same count twice proves that a
    // repeat paid nothing.
    void ExpectPaid(int rewards) {
        EXPECT_EQ(game.Money(), MapGame::kMoney + 500 * rewards);
        EXPECT_EQ(SaveManager::XP(), 10 * rewards);
    }

    // Sets the car 14 m short of the trap, already at speed. At 60 km/h, or 16.7 m/s, it arrives
    // in under a second.
    void Pass(const SpeedTrap& trap, float kmh) {
        game.PutCar(trap.Position() - kForward * 14.f);
        game.Car().rb()->SetVelocity(kForward * kmh / kKmhPerMetrePerSecond);
    }

    MapGame game;
};

TEST_F(Activities, ASecretPaysOnceAndIsGoneForGood) {
    // Count and place are kept from before, as the secret is gone by the time they are used again.
    const size_t secrets = World::FindAll<Secret>().size();
    const Vec3 place = World::FindAll<Secret>()[2]->Position();
    game.PutCharacter(place - kForward * 3.f);
    game.Screenshot("secret");
    Time::SetScale(kSlowFrames);
    game.PutCharacter(place);
    EXPECT_EQ(game.State(), GameplayState::SecretReward);
    game.Press("Secret/Box/Buttons/Close");
    game.Run(1);
    ExpectPaid(1);

    game.StartFreePlay();
    game.PutCharacter(place);
    EXPECT_EQ(World::FindAll<Secret>().size(), secrets - 1);
    ExpectPaid(1);
}

TEST_F(Activities, ASpeedTrapPaysOnceAtItsSpeedAlsoUnderTheBigMap) {
    const size_t traps = World::FindAll<SpeedTrap>().size();
    const Ref<SpeedTrap> trap = World::FindFirst<SpeedTrap>();
    EXPECT_EQ(trap->text->text, "SPEED CAM\n90 KMH");
    game.StartDriving();
    game.Run(5);
    Pass(*trap, 60);
    game.Screenshot("speed-trap");
    game.Run(1.5f);
    EXPECT_TRUE(game.Shows("Too slow"));
    Pass(*trap, 110);
    game.Run(1);
    ExpectPaid(0);  // Too soon after the last try.

    game.Run(2);
    Pass(*trap, 110);
    // The map opens while the car is still short of the trap, and the pass has to count all the
    // same.
    game.Controller().ChangeGameplayState(GameplayState::Map);
    Time::SetScale(kSlowFrames);
    ASSERT_TRUE(game.RunUntil([&] { return game.State() == GameplayState::SpeedTrapReward; }, 2));
    game.Run(1);
    game.Press("SpeedTrap/Box/Buttons/Close");
    EXPECT_EQ(game.State(), GameplayState::FreePlay);
    ExpectPaid(1);

    // Written before free play starts again, because that is when saved progress is applied.
    SaveManager::SetInt("Business_" + World::FindFirst<Business>()->info.guid, 2);
    const size_t businesses = World::FindAll<Business>().size();
    game.StartFreePlay();
    EXPECT_EQ(World::FindAll<SpeedTrap>().size(), traps - 1);
    EXPECT_EQ(World::FindAll<Business>().size(), businesses) << "Only 1 means done";
}

TEST_F(Activities, TheCarStaysInHandUnderASpeedTrapsRewardAndAfterIt) {
    const Ref<SpeedTrap> trap = World::FindFirst<SpeedTrap>();
    const float goalSpeed = trap->goalSpeed;
    game.StartDriving();
    game.PutCar(trap->Position() - kForward * 300.f);  // Straight down the street, with room to reach its speed.
    // Gives the screen centre of the first pressable widget whose path ends in `name`. A miss
    // records a failure and returns the origin, so the test runs on.
    const auto control = [](std::string_view name) {
        for (const WidgetInfo& widget : Ui::VisibleWidgets())
            if (widget.pressable && widget.path.ends_with(name)) return widget.rect.Center();
        ADD_FAILURE() << "Nothing pressable is called " << name;
        return Vec2{};
    };
    const auto heading = [&] { return game.Car().Object().Forward(); };
    // Two finger ids, so that steering does not lift the one on the gas.
    enum Finger { kGas = 1, kSteer };
    InputFeed::TouchDown(kGas, control("Car/Gas"));
    ASSERT_TRUE(game.RunUntil([&] { return game.State() == GameplayState::SpeedTrapReward; }, 30));
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    game.Screenshot("speed-trap-reward");

    // The world slows, and the player steers on through it with the pedal still down.
    const Vec3 before = heading();
    InputFeed::TouchDown(kSteer, control("Arrows/Right"));
    game.Run(3);
    InputFeed::TouchUp(kSteer);
    game.Frames(2);
    EXPECT_GT(glm::degrees(std::acos(glm::dot(before, heading()))), 2);
    EXPECT_GT(game.Car().carController()->speedKmh, goalSpeed - 15);

    game.Press("SpeedTrap/Box/Buttons/Close");
    EXPECT_EQ(game.State(), GameplayState::FreePlay);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    const float speed = game.Car().carController()->speedKmh;
    game.Run(0.5f);
    EXPECT_GE(game.Car().carController()->speedKmh, speed - 1) << "The pedal is still held";
    InputFeed::TouchUp(kGas);
    game.Frames(2);
}

TEST_F(Activities, AMoneyCasePaysOnceAndTheNextComesFiveMinutesAfterThePickup) {
    MoneyCaseManager& cases = *MoneyCaseManager::Instance;
    cases.PlayerPickedCase();
    ExpectPaid(0);
    // Just short of the five minutes, so that a case appears within the 20 seconds run below.
    cases.timer = 299;
    game.Run(20);
    ASSERT_TRUE(cases.moneyCase);
    const Vec3 place = cases.moneyCase->Position();
    game.PutCharacter(place - game.Character().Object().Forward() * 2.5f);
    game.Screenshot("money-case");
    Time::SetScale(kSlowFrames);
    game.PutCharacter(place);
    game.Press("MoneyCase/Box/Buttons/Close");
    const float closed = Time::Now();
    ExpectPaid(1);

    game.PutCharacter({});
    // At five times the speed the 299 seconds of game time take about 60 of the 70 allowed.
    Time::SetScale(5);
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(cases.moneyCase); }, 70));
    EXPECT_NEAR(Time::Now() - closed, 299, 1.1f);
}

TEST_F(Activities, ABusinessIsBoughtOnFootAndStaysBought) {
    const Ref<Business> business = World::FindFirst<Business>();
    // A copy, since the business object is gone once bought and the checks at the end still need
    // its name and guid.
    const BusinessInfo info = business->info;
    // The 7 left over at the end shows that exactly the price was taken.
    SaveManager::SetMoney(business->price + 7);
    game.Character().Object().SetRotation(business->Rotation() * Euler(0, 180, 0));
    game.PutCharacter(business->Position());
    game.Run(2);
    game.Screenshot("business");
    game.Press("BuyBusiness");
    game.Run(0.5f);
    game.Press("Yes");
    game.Run(2);
    EXPECT_EQ(game.State(), GameplayState::BusinessOverview);
    game.Screenshot("business-bought");
    game.Run(4);
    EXPECT_TRUE(game.Shows(info.name));
    EXPECT_FALSE(business);
    EXPECT_EQ(game.Money(), 7);
    EXPECT_TRUE(Business::IsPurchased(info.guid));
}

TEST_F(Activities, ATaxiRidePaysByDistanceAndHalfWhenLate) {
    game.StartDriving();
    for (const bool late : {false, true}) {
        // Holds in the second round too, so the job taken in the first must have been replaced.
        ASSERT_EQ(game.Controller().taxiMissionsList.size(), 3u);
        const Ref<TaxiMission> job = game.Controller().taxiMissionsList[0];
        const Vec3 from = job->Position(), to = job->myDestination->Position();
        game.PutCar(job->Object().TransformPoint({1, 0, 3}), job->Rotation() * Euler(0, -90, 0));
        game.Screenshot("taxi-pickup");
        game.Press("TaxiJob");
        game.Run(0.5f);
        game.Press("Yes");
        ASSERT_EQ(game.State(), GameplayState::TaxiDriving);
        // Puts the clock at its limit instead of waiting it out; the frames that follow let the
        // game notice.
        if (late) game.Controller().taxiMissionTimer = game.Controller().currentTaxiMissionGoalTime;
        game.Frames(2);

        const int before = game.Money();
        game.PutCar(to, job->myDestination->Rotation() * Euler(0, -90, 0));
        ASSERT_EQ(game.State(), GameplayState::TaxiResult);
        // A ride of 100 at comfort level 3 pays 600 in time and 300 late. The tolerance leaves
        // room for rounding to whole money.
        EXPECT_NEAR(game.Money() - before, Distance(from, to) * game.Controller().taxiComfortLevel * (late ? 1 : 2),
                    1.5f);
        game.Press("TaxiResult/Box/Buttons/Close");
        game.Run(0.5f);
    }
}

}  // namespace
}  // namespace ct
