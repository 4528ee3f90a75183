/*
 * Takes taxi jobs through pick-up, ride and payout, with the car put in place instead of driven,
 * so that a ride takes hardly any game time. The fixture enters free play and the car; PickUp()
 * accepts the first waiting job, and Arrive() needs the destination marker that this leaves.
 */
#include "support/MapGame.h"

#include "game/vehicle/CarDamage.h"
#include "game/world/TaxiDestination.h"
#include "game/world/TaxiMission.h"

namespace ct {
namespace {

class Taxi : public MapTest {
protected:
    Taxi() {
        StartFreePlay();
        StartDriving();
    }

    /// Returns the fare of a faultless ride.
    float PickUp() {
        const Ref<TaxiMission> job = Controller().taxiMissionsList.at(0);
        // Three units along the job's own z axis and turned 90 degrees from it, wherever the job
        // lies on the map.
        PutCar(job->Object().TransformPoint({0, 0, 3}), job->Rotation() * Euler(0, 90, 0));
        Agree("TaxiJob");
        EXPECT_EQ(State(), GameplayState::TaxiDriving);
        // Straight-line distance times the rate per metre, with neither comfort nor lateness taken
        // off.
        return Distance(job->Position(), Controller().currentTaxiDestinationMarker->Position()) *
               Controller().taxiRewardPerMeter;
    }
    void Arrive() {
        PutCar(Controller().currentTaxiDestinationMarker->Position());
        ASSERT_EQ(State(), GameplayState::TaxiResult);
    }
};

TEST_F(Taxi, PaysByDistanceComfortAndTimeAndThreeJobsWaitAgain) {
    const float fare = PickUp();
    Screenshot("taxi");
    Arrive();
    Screenshot("taxi-result");
    EXPECT_NEAR(Money() - kMoney, fare * Controller().taxiComfortLevel, 1);
    EXPECT_GT(Controller().taxiComfortLevel, 0.9f);
    Press("Close");
    ASSERT_EQ(Controller().taxiMissionsList.size(), 3u);

    // With the money at zero, Money() after the ride is the pay alone.
    SaveManager::SetMoney(0);
    const float second = PickUp();
    Car().carDamage()->OnCarCollision(500 / Controller().taxiComfortPenaltyPerCollision);
    // Sets the clock to its limit, and the two frames after it carry it past.
    Controller().taxiMissionTimer = Controller().currentTaxiMissionGoalTime;
    Frames(2);
    Arrive();
    const int paid = Money();
    EXPECT_NEAR(paid, second / 4, 1) << "half for comfort, and half for being late";
    WatchAd("Double");
    EXPECT_EQ(Money(), 2 * paid);
}

TEST_F(Taxi, ArrivingAtTheLastMomentIsNotLateAfterwards) {
    PickUp();
    Controller().taxiMissionTimer = Controller().currentTaxiMissionGoalTime;
    Car().carState()->inTaxiDestination = true;
    Controller().OnFrame();
    ASSERT_EQ(State(), GameplayState::TaxiResult);
    EXPECT_EQ(int{Controller().CurrentTaxiMissionReward()}, Money() - kMoney);
}

TEST_F(Taxi, QuittingPaysNothingAndWithoutADestinationThereIsNoJob) {
    PickUp();
    // Cleared before quitting, so that no new job can find a destination.
    Controller().taxiDestinations.clear();
    Press("Taxi/Quit");
    Frames(2);
    EXPECT_EQ(Money(), kMoney);
    EXPECT_TRUE(Controller().taxiMissionsList.empty());
    Controller().StartTaxiMission();
    EXPECT_EQ(State(), GameplayState::FreePlay) << "the job is gone";
}

}  // namespace

}  // namespace ct
