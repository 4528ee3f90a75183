/*
 * Runs the city and mountain maps with live traffic and checks lane keeping, braking, crashes,
 * pooling and density. Tour() drives the player along lanes and inspects the active cars every
 * simulated second, while Approaching() sets up one car on a straight route for the tests of a
 * single encounter. Both work on the manager's own lists, where a car moves between `pool` and
 * `activeCars` and the sum stays at `poolSize`.
 */
#include <malloc.h>

#include "game/menu/SettingsController.h"
#include "platform/physics/RigidBody.h"
#include "support/LaneDriver.h"
#include "support/MapGame.h"

namespace ct {
namespace {

TrafficManager& Manager() { return *TrafficManager::Instance; }

/// How far a car is to the side of the line through the last and the next point of its route, or the leg before that.
float OffLane(const TrafficCar& car) {
    // Takes the least distance over four legs, the one that ends at the current point and the
    // three before it, so that a car cutting a corner is not measured against the new leg alone.
    float least = kInfinity;
    for (int to = car.currentRoutePoint, legs = 0; legs < 4; ++legs, to = car.route->Before(to)) {
        const Vec3 a = car.route->points[car.route->Before(to)], b = car.route->points[to];
        // The dot product over the squared length is how far along the leg the car is. For a leg
        // from z = 0 to z = 10 and a car at (2, 0, 5) that is 50 / 100, so the nearest point is
        // (0, 0, 5) and the distance is 2.
        least = std::min(least,
                         Distance(car.Position(), Lerp(a, b, Dot(car.Position() - a, b - a) / LengthSquared(b - a))));
    }
    return least;
}

class Traffic : public testing::Test {
protected:
    /// The only car on the road, coming up the avenue towards the player's, which stands in its lane.
    TrafficCar& Approaching() {
        game.StartFreePlay();
        game.StartDriving();
        // Set before the road is cleared, so that cars sent back are not put out again. The loop
        // takes the first car each time, as every return shortens the list.
        Manager().spawnMaxRadius = 0;
        while (!Manager().activeCars.empty()) Manager().ReturnToPool(*Manager().activeCars[0]);
        // Between the route's first two points, 90 m ahead of where the car starts.
        game.PutCar({65.3f, 0, -350}, Euler(0, 180, 0));
        TrafficRoute& route = SceneObject::Create("Route").Add<TrafficRoute>();
        route.points = {{65.3f, 0.1f, -440}, {65.3f, 0.1f, -300}, {65.3f, 0.1f, -200}, {65.3f, 0.1f, -100}};
        route.oneWay = true;
        // Moved from one list to the other by hand, which keeps the two adding up to `poolSize`.
        TrafficCar& car = *Manager().pool.back();
        Manager().pool.pop_back();
        Manager().activeCars.push_back(car);
        car.Object().SetActive(true);
        car.StartMovement(route, 0, kWhite);
        return car;
    }

    /// Drives each lane in turn for a while, watching the traffic once a second.
    void Tour(std::string_view scene, const std::vector<Vec3>& lanes, int secondsEach) {
        // Saved before the map is started, for the game to find it there.
        SaveManager::SetInt("TrafficDensity", static_cast<int>(TrafficDensity::High));
        game.StartFreePlay(scene);
        game.StartDriving();
        std::map<const TrafficCar*, int> secondsStanding;
        size_t mostCars = 0, earlyMemory = 0;
        for (const Vec3& lane : lanes) {
            LaneDriver driver(game.Car(), lane);
            while (!Manager().activeCars.empty()) Manager().ReturnToPool(*Manager().activeCars[0]);
            game.PutCar(driver.LastPoint(), driver.Heading());
            // Refilled for each lane, so that an empty tank does not end the tour.
            game.Car().carState()->data.fuel = 1;
            for (int second = 0; second < secondsEach; ++second) {
                for (int frame = 0; frame < Time::kHighestFrameRate; ++frame) driver.Drive(), game.Frames();
                // A car that is lost, or pooled twice, would change this sum.
                ASSERT_EQ(std::ssize(Manager().pool) + std::ssize(Manager().activeCars), Manager().poolSize);
                mostCars = std::max(mostCars, Manager().activeCars.size());
                for (const Ref<TrafficCar>& car : Manager().activeCars) {
                    const std::string where = Format("{} at {}", car->Object().name, car->Position());
                    ASSERT_LT(OffLane(*car), 2.2f) << where;
                    int& standing = secondsStanding[car.Pointer()];
                    // Counts seconds in a row and starts again at zero once the car moves; the
                    // fifteenth fails. A car that is in the pool keeps its count, since only
                    // active ones are visited.
                    standing = car->speed < 1 ? standing + 1 : 0;
                    ASSERT_LT(standing, 15) << where;
                }
            }
            // A whole-number division: 240 seconds ask for more than 40 points, 120 for more than
            // 20.
            EXPECT_GT(driver.pointsPassed, secondsEach / 6)
                << Format("The player is stuck at {}", game.Car().Position());
            // Measured once, after the first lane, so that what the game allocates on loading and
            // warming up does not count as growth. The later lanes may add less than 4 MiB to it.
            if (earlyMemory == 0) earlyMemory = mallinfo2().uordblks;
        }
        EXPECT_GE(mostCars, 10u);
        EXPECT_LT(mallinfo2().uordblks, earlyMemory + (4 << 20));
    }

    MapGame game;
};

TEST_F(Traffic, KeepsToItsLanesInTheCityForTwentyMinutes) {
    // Five lanes of 240 seconds make the twenty minutes.
    Tour("Harbourside", {{65, 0, 0}, {-240, 7, -484}, {-398, 0, -20}, {300, 0, -322}, {590, 24, 540}}, 240);
}

TEST_F(Traffic, KeepsToItsLanesInTheMountains) { Tour("Highpass", {{-222, 33, 188}, {10, 58, 340}, {62, 0, 0}}, 120); }

TEST_F(Traffic, BrakesForThePlayerAndGoesOnOnceTheWayIsClear) {
    TrafficCar& car = Approaching();
    // The car has to be moving fast first, or one that never set off would pass as having braked.
    ASSERT_TRUE(game.RunUntil([&] { return car.speed > 30; }));
    game.Run(12);
    EXPECT_LT(car.speed, 1);
    EXPECT_FALSE(car.crashed);
    // Between 5 and 19 m from centre to centre: neither touching the player nor stopping far
    // short.
    EXPECT_NEAR(Distance(car.Position(), game.Car().Position()), 12, 7);
    game.Screenshot("traffic-waiting");

    // About ten metres to the side, which clears the lane.
    game.PutCar({55, 0, -340}, Euler(0, 180, 0));
    EXPECT_TRUE(game.RunUntil([&] { return car.speed > 20; }, 5));
}

TEST_F(Traffic, StandsForTenSecondsAfterACrash) {
    TrafficCar& car = Approaching();
    // Long enough for the car to drive up and wait behind the player.
    game.Run(20);
    // The car waits at a lower z, so this pushes the player's car back into it.
    game.Car().rb()->SetVelocity({0, 0, -12});
    ASSERT_TRUE(game.RunUntil([&] { return car.crashed; }, 3));
    game.PutCar({55, 0, -340}, Euler(0, 180, 0));
    // Still standing after 7.5 seconds and moving again within 5 more, which brackets the ten.
    game.Run(7.5f);
    EXPECT_LT(car.speed, 1);
    EXPECT_TRUE(game.RunUntil([&] { return car.speed > 10; }, 5));
}

TEST_F(Traffic, ACarIsPooledOnceHoweverOftenItIsReturned) {
    TrafficCar& car = Approaching();
    Manager().trafficNotAllowed = true;
    // With traffic forbidden, the car goes back to the pool by itself within a frame. The explicit
    // return below is thus the second one, and must not add it again.
    car.StartMovement(*car.route, 0, kWhite);
    game.Frames();
    EXPECT_FALSE(car.Object().ActiveSelf());
    car.ReturnToPool();
    EXPECT_EQ(std::ssize(Manager().pool), Manager().poolSize);
}

TEST(TrafficDensities, EachSettingPutsAboutHalfTheCarsOfTheOneAboveOnEachMap) {
    constexpr int kSeconds = 150, kGathering = 30;
    const std::pair<const char*, Vec3> kMaps[] = {{"Harbourside", {65, 0, 0}}, {"Highpass", {-222, 33, 188}}};
    for (const auto& [scene, lane] : kMaps) {
        std::array<float, 3> meanCars{};
        int pool = 0;
        for (const TrafficDensity density : {TrafficDensity::Low, TrafficDensity::Medium, TrafficDensity::High}) {
            // A new game for each density, so that no cars are carried over from the one before.
            MapGame game;
            SaveManager::SetInt("TrafficDensity", static_cast<int>(density));
            game.StartFreePlay(scene);
            game.StartDriving();
            LaneDriver driver(game.Car(), lane);
            game.PutCar(driver.LastPoint(), driver.Heading());
            float carSeconds = 0;
            for (int second = 0; second < kSeconds; ++second) {
                for (int frame = 0; frame < Time::kHighestFrameRate; ++frame) driver.Drive(), game.Frames();
                game.Car().carState()->data.fuel = 1;
                // The first 30 seconds, while the road fills up, are left out; the sum is then
                // divided by the 120 that remain.
                if (second >= kGathering) carSeconds += static_cast<float>(Manager().activeCars.size());
            }
            meanCars[static_cast<size_t>(density)] = carSeconds / (kSeconds - kGathering);
            pool = Manager().poolSize;
        }
        // Relies on the densities being numbered 0, 1 and 2 from Low to High.
        const auto [low, medium, high] = meanCars;
        SCOPED_TRACE(Format("{}: {:.1f}, {:.1f} and {:.1f} cars of {}", scene, low, medium, high, pool));
        for (const auto& [lighter, denser] : {std::pair{low, medium}, std::pair{medium, high}}) {
            // The bounds lie around one half: with 20 cars at the denser setting, the lighter one
            // must have between 7 and 15.
            EXPECT_GT(lighter, 0.35f * denser);
            EXPECT_LT(lighter, 0.75f * denser);
        }
        EXPECT_GT(high, 0.8f * static_cast<float>(pool));
    }
}

TEST_F(Traffic, DensityScalesTheBatchAndTheInterval) {
    TrafficManager manager;
    manager.processInterval = 1;
    // At Low a batch of 20 shrinks to 2, yet one of 5 still gives 1 and not 0, so that traffic
    // keeps coming. The interval grows as the density falls.
    const std::tuple<TrafficDensity, int, int, float> kCases[] = {{TrafficDensity::Low, 20, 2, 4},
                                                                  {TrafficDensity::Low, 5, 1, 4},
                                                                  {TrafficDensity::Medium, 20, 11, 1.6f},
                                                                  {TrafficDensity::High, 20, 20, 1}};
    for (const auto& [density, atHigh, batch, interval] : kCases) {
        manager.trafficDensity = density;
        manager.carsToSpawnAtOnce = atHigh;
        EXPECT_EQ(manager.CarToSpawnAtOnce(), batch);
        EXPECT_FLOAT_EQ(manager.ProcessInterval(), interval);
    }
}

}  // namespace
}  // namespace ct
