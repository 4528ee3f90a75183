/*
 * Watches the walkers that the manager puts around the player in free play. Two tests replace its
 * routes with one short open path on an empty lot, and the third moves the player through the
 * town. The street is emptied before the routes are swapped, so walkers seen afterwards have
 * started on the new path.
 */
#include "game/world/Pedestrian.h"

#include "game/world/PedestriansManager.h"
#include "platform/physics/CapsuleMover.h"
#include "support/MapGame.h"

namespace ct {
namespace {

class Crowd : public testing::Test, public MapGame {
protected:
    using TestGame::Run;

    static constexpr Vec3 kLot{250, 0.12f, -570};

    void SetUp() override { StartFreePlay(); }
    static PedestriansManager& Manager() { return *PedestriansManager::Instance; }

    /// Leaves the manager with one open path on the empty lot, whose two ends lie in the ring around the player.
    PedestrianRoute& KeepOnlyAnOpenPath() {
        Manager().pedestriansNotAllowed = true;
        PutCharacter(kLot);
        Run(1);
        EXPECT_TRUE(Manager().activePedestrians.empty());
        PedestrianRoute& route = SceneObject::Create("Path").Add<PedestrianRoute>();
        route.points = {kLot + Vec3{-4, 0, 24}, kLot + Vec3{0, 0, 24}, kLot + Vec3{4, 0, 24}};
        route.oneWay = true;
        Frames();
        // Only the first entry names the start of the path, and all others its far end. A walker
        // that still appears at the start shows that the end is not used.
        for (size_t i = 0; i < Manager().routePoints.size(); ++i) Manager().routePoints[i] = {i == 0 ? 0 : 2, route};
        Manager().minPedDistance = 100;
        Manager().pedestriansNotAllowed = false;
        return route;
    }
};

TEST_F(Crowd, OnAnOpenPathNobodyStartsAtTheEndAndAWalkerReturnsOnTheOtherSide) {
    const PedestrianRoute& route = KeepOnlyAnOpenPath();
    ASSERT_TRUE(RunUntil([] { return !Manager().activePedestrians.empty(); }));
    const Ref<Pedestrian> walker = Manager().activePedestrians[0];
    // A walker keeps 1 m to the right of the line, which is towards -z while it heads for +x.
    EXPECT_LT(Distance(walker->Position(), route.points[0] - kForward), 0.1f);
    EXPECT_LT(walker->alpha, 0.1f);

    for (const float side : {1.f, -1.f}) {
        // Multiplying by side mirrors the test: first the walker turns at the +x end and comes
        // back at z + 1, then at the other end and comes back at z - 1.
        ASSERT_TRUE(RunUntil([&] { return walker->Position().x * side > (kLot.x + 2 * side) * side; }));
        ASSERT_TRUE(RunUntil([&] { return walker->Position().x * side < kLot.x * side; }));
        EXPECT_NEAR(walker->Position().z, route.points[1].z + side, 0.6f);
    }
    EXPECT_EQ(walker->alpha, 1);
}

TEST_F(Crowd, ThePlayerPassesThroughAWalker) {
    KeepOnlyAnOpenPath();
    ASSERT_TRUE(RunUntil([] { return !Manager().activePedestrians.empty(); }));
    const Ref<Pedestrian> walker = Manager().activePedestrians[0];
    walker->walkingSpeed = 0;
    PutCharacter(walker->Position() - kForward * 2.f);
    // 40 steps of 0.1 m make 4 m from a start 2 m short of the walker, so an unhindered player
    // ends about 2 m beyond.
    for (int step = 0; step < 40; ++step) Character().characterController()->Move(kForward * 0.1f);
    EXPECT_GT(Character().Position().z, walker->Position().z + 1);
}

TEST_F(Crowd, FollowsThePlayerThroughTheTownAndKeepsItsPool) {
    const auto& points = Manager().routePoints;
    for (size_t stop = 0; stop < 4; ++stop) {
        // Multiplying before dividing spreads the stops over the list: 200 points give 0, 50, 100
        // and 150, where stop / 4 would always be 0.
        const Vec3 place = points[stop * points.size() / 4].Point();
        PutCharacter(place);
        Run(12);
        SCOPED_TRACE(stop);
        EXPECT_GE(Manager().activePedestrians.size(), 2u);
        // A walker is either out or in the pool, so the sum must not change as they come and go.
        EXPECT_EQ(Manager().activePedestrians.size() + Manager().pool.size(), static_cast<size_t>(Manager().poolSize));
        for (const Ref<Pedestrian>& walker : Manager().activePedestrians)
            EXPECT_LT(Distance(walker->Position(), place), 120);
    }
}

}  // namespace
}  // namespace ct
