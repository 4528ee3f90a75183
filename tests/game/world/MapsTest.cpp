/*
 * Walks over each map after a free-play start and probes its physics scene along roads, footpaths,
 * marked places and the border. The test parameter names the scene, the model and the map record
 * alike, so one name must resolve in all three. Probes report through a shared filter that thins
 * out and caps the failures, so a bad stretch does not flood the log and the walk still goes on to
 * the end.
 */
#include "content/maps/MapWorld.h"
#include "game/gameplay/MapsInfo.h"
#include "game/gameplay/SpawnPosition.h"
#include "game/world/Business.h"
#include "game/world/Secret.h"
#include "game/world/SpeedTrap.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"
#include "support/MapGame.h"

namespace ct {
namespace {

constexpr LayerMask kScenery = MaskOf(Layer::kDefault, Layer::kGround, Layer::kProp);

class Maps : public testing::TestWithParam<const char*> {
protected:
    Maps() { game.StartFreePlay(GetParam()); }

    /// Reports each kind of fault once a place, and not once a metre.
    void Fault(std::string_view what, Vec3 at) {
        // The last place moves with each call, so an unbroken run of faults a metre apart gives
        // one failure. Its start at infinity lets the first fault through. The counter stands
        // behind the distance test, so repeats do not use up the 20.
        if (Distance(at, lastFault) > 12 && faults++ < 20) ADD_FAILURE() << Format("{} at {}", what, at);
        lastFault = at;
    }

    void ExpectRoom(std::string_view what, Vec3 ground, float radius) {
        // The sphere's lowest point hangs 0.3 m above the ground, which keeps level ground and low
        // kerbs out of the hits: radius 0.8 covers the heights from 0.3 to 1.9 m.
        const auto hits = Physics::OverlapSphere(ground + kUp * (radius + 0.3f), radius, kScenery, Triggers::Ignore);
        if (!hits.empty()) Fault(Format("{} blocked by {}", what, hits[0]->Object().HierarchyPath()), ground);
    }

    /// Calls `visit` with each metre of a list of lines, and the direction there.
    template <class Visit>
    void EachMetre(std::string_view list, Visit visit) {
        for (const Json& line : map->data.extras[list]) {
            const Json& points = line["points"];
            // Four points make three segments when open and four when closed, the last one running
            // back to point 0 through the modulo. Adding on the left avoids subtracting from the
            // size of an empty list.
            for (size_t i = 0; i + (line["open"].Bool() ? 1 : 0) < points.Size(); ++i) {
                const Vec3 from = PointOf(points[i]), to = PointOf(points[(i + 1) % points.Size()]);
                // A segment of 2.5 m is visited at 0, 1 and 2 m. Two equal points give no visit,
                // so no direction is taken from a zero vector.
                for (float along = 0; along < Distance(from, to); ++along)
                    visit(MoveTowards(from, to, along), Normalized(to - from));
            }
        }
    }

    static std::optional<CastHit> GroundAt(Vec3 point, float within) {
        return Physics::Raycast(point + kUp * within, kDown, 2 * within, MaskOf(Layer::kGround));
    }

    MapGame game;
    const std::shared_ptr<Model> map = Model::Require(Format("Maps/{}", GetParam()));
    const MapInfo& info = *MapsInfo::Shared().GetMapInfoBySceneName(GetParam());
    Vec3 lastFault{kInfinity};
    int faults = 0;
};

TEST_P(Maps, EveryRoadIsFreeOfHolesStepsAndObstacles) {
    // Cross(kUp, ahead) points to the right, so with the steering wheel on the left the centre of
    // the road lies the other way and the sign is negative.
    const float towardsCentre = info.mapSteeringWheelSide == SideLat::Left ? -1.f : 1.f;
    int metres = 0;
    EachMetre("routes", [&](Vec3 point, Vec3 ahead) {
        ++metres;
        for (const float offset : {-0.8f, 0.8f, 3.f}) {
            const Vec3 at = point + Cross(kUp, ahead) * offset * towardsCentre;
            const auto behind = GroundAt(at - ahead / 2.f, 0.7f), here = GroundAt(at, 0.7f),
                       before = GroundAt(at + ahead / 2.f, 0.7f);
            if (!behind || !here || !before) return Fault("A hole", at);
            if (here->collider->material.name == "Grass") return Fault("Grass", at);
            // This is zero on any even slope: heights 1.0, 1.1 and 1.2 give 0, while 0, 0 and 0.06
            // give 0.06 and count as a step.
            if (std::abs(behind->point.y + before->point.y - 2 * here->point.y) > 0.05f) return Fault("A step", at);
            ExpectRoom("A lane", here->point, 0.8f);
        }
    });
    // Without this, an empty list of routes would pass with nothing checked.
    EXPECT_GT(metres, 10000);
}

TEST_P(Maps, EveryFootpathCanBeWalked) {
    EachMetre("footpaths", [&](Vec3 point, Vec3 ahead) {
        for (const float offset : {-0.5f, 0.5f}) {
            const auto ground = GroundAt(point + Cross(kUp, ahead) * offset, 0.7f);
            if (!ground) return Fault("A hole", point);
            ExpectRoom("A footpath", ground->point, 0.25f);
        }
    });
}

TEST_P(Maps, EveryPlaceLiesOnOpenGround) {
    // Each list, with how many it must hold and the room that each needs.
    const std::tuple<const char*, size_t, float> kLists[] = {
        {"businesses", 3, 0.6f},     {"secrets", 5, 0.5f},       {"moneyCases", 10, 0.4f},  {"taxiPositions", 12, 0.3f},
        {"taxiDestinations", 12, 1}, {"rescuePoints", 40, 1.2f}, {"fuelStations", 2, 1.2f}, {"repairShops", 1, 1.2f},
        {"carWashes", 1, 1.2f},      {"gridSlots", 10, 1.2f},    {"targets", 15, 1.2f}};
    for (const auto& [list, least, radius] : kLists) {
        EXPECT_GE(MarksOf(*map, list).size(), least) << list;
        for (const MapMark& mark : MarksOf(*map, list)) {
            if (!GroundAt(mark.at, 0.25f) || mark.at.y < -1.9f) Fault(Format("No dry ground for {}", list), mark.at);
            ExpectRoom(list, mark.at, radius);
        }
    }
    for (const Ref<SpawnPosition>& plot : PlayerSpawner::Instance->SpawnPositions()) {
        ASSERT_TRUE(plot);
        ExpectRoom("A drive", plot->carSpawnPos->Position(), 1.4f);
        ExpectRoom("A start on foot", plot->characterSpawnPos->Position(), 0.4f);
    }
    ExpectRoom("The origin", {}, 3);
}

TEST_P(Maps, TheCatalogueListsExactlyThePointsOfTheScene) {
    const auto expectSame = [](const auto& points, const auto& records) {
        // Multisets ignore order but keep duplicates, so a guid placed twice and listed once
        // fails.
        std::multiset<std::string> placed, listed;
        for (const auto& point : points) placed.insert(point->info.guid);
        for (const auto& record : records) listed.insert(record.guid);
        EXPECT_EQ(placed, listed);
    };
    expectSame(World::FindAll<Business>(), info.businessInfos);
    expectSame(World::FindAll<Secret>(), info.secretInfos);
    expectSame(World::FindAll<SpeedTrap>(), info.speedTrapInfos);
}

TEST_P(Maps, NoWayLeadsOffTheEdge) {
    const float reach = map->data.extras["reach"].Float();
    for (float yaw = 0; yaw < 360; yaw += 7) {
        const Vec3 way = Euler(0, yaw, 0) * kForward;
        // Dividing by the larger component puts the point on a square, not a circle, 5 m inside
        // the reach on the nearest side.
        const Vec3 inside = way * (reach - 5) / std::max(std::abs(way.x), std::abs(way.z));
        const auto ground = GroundAt(inside, 400);
        ASSERT_TRUE(ground) << yaw;
        // The ray starts 30 m up, so what closes the edge must be taller than that. Square to the
        // edge the border is 5 m away, at 45 degrees about 7.1 m, both within the 12 m.
        EXPECT_TRUE(Physics::Raycast(ground->point + kUp * 30.f, way, 12, kScenery)) << yaw;
    }
}

INSTANTIATE_TEST_SUITE_P(Both, Maps, testing::Values("Harbourside", "Highpass"),
                         [](const auto& it) { return std::string(it.param); });

}  // namespace
}  // namespace ct
