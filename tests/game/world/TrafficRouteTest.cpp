/*
 * Builds small routes by hand and checks how TrafficRoute reshapes their points: splitting long
 * segments, shifting to the side and settling on the ground. Each test creates its TestGame before
 * any scene object.
 */
#include "game/world/TrafficRoute.h"

#include "platform/physics/Collider.h"
#include "support/TestGame.h"

namespace ct {
namespace {

TrafficRoute& Route(std::vector<Vec3> points) {
    TrafficRoute& route = SceneObject::Create("Route").Add<TrafficRoute>();
    route.points = std::move(points);
    return route;
}

TEST(TrafficRoute, LongSegmentsAreHalvedAndTheClosingOneOnlyOnALoop) {
    TestGame game;
    for (const bool oneWay : {true, false}) {
        TrafficRoute& route = Route({{0, 0, 0}, {0, 0, 100}, {0, 0, 340}});
        route.oneWay = oneWay;
        // The 240 m segment becomes four of 60, while the one of 100 stays whole. On a loop the
        // way back from 340 to 0 is split as well, into four of 85.
        route.AddIntermediateWaypoints();
        std::vector<float> along, expected{0, 100, 160, 220, 280, 340};
        for (const Vec3& point : route.points) along.push_back(point.z);
        if (!oneWay) expected.insert(expected.end(), {255, 170, 85});
        EXPECT_EQ(along, expected);
    }
}

TEST(TrafficRoute, ShiftMovesInnerPointsLeftAndAlignLaysThemOnTheGroundLayerOnly) {
    TestGame game;
    for (const auto& [layer, height] : {std::pair{Layer::kGround, -3.f}, {Layer::kDefault, -1.f}}) {
        SceneObject& slab = SceneObject::Create("Slab");
        slab.SetLayer(layer);
        // Half the slab's thickness is taken off, which puts its top at exactly `height`.
        slab.SetPosition({0, height - 0.5f, 0});
        slab.SetLocalScale({30, 1, 30});
        slab.Add<BoxCollider>();
    }
    TrafficRoute& route = Route({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
    route.sideShiftOffset = 2;
    route.Shift();
    route.AlignByGround();
    const Vec3 expected[] = {{0, -2.9f, 0}, {-2, -2.9f, 10}, {0, 0, 20}};  // The last has nothing below it.
    for (int i = 0; i < 3; ++i) EXPECT_LT(Distance(route.points[i], expected[i]), 1e-3f) << i;
}

}  // namespace
}  // namespace ct
