// What moves and waits along the roads: traffic's lanes, footpaths, and the points that are spread over the map.

#include "art/maps/Town.h"

#include <utility>

namespace ct::art {
namespace {

using Way = RoadNetwork::Way;

constexpr float kLongestLegMetres = 36;
constexpr float kFootpathOffsetMetres = 2.3f;  // From the kerb: between the lamps and the shop fronts.
constexpr size_t kTaxiPoints = 12, kMoneyCases = 10;

/// Along `way` and round the corner after it, `offset(kind)` right of the centre line.
void Append(Ring& points, const RoadNetwork& roads, const Way& way, bool withCorner, float lift,
            float (*offset)(const RoadKind&)) {
    const Way& next = roads.ways[way.next];
    // Thinning comes before shifting, so the tolerances apply to the centre line.
    const Course course = Shifted(Thinned(way.course, 0.45f, 0.25f, kLongestLegMetres), offset(*way.kind));
    for (size_t i = 0; i < course.size(); ++i) {
        // The last point has to stay, so a point less than 5 m before it is dropped instead. The
        // first point is never dropped.
        const bool crowded = i + 2 == course.size() && i > 0 && Distance(course[i].at, course.back().at) < 5;
        if (!crowded) points.push_back(course[i].Beside(0, lift));
    }
    if (!withCorner) return;
    const Course corner = Bend(course.back(), Shifted({next.course.front()}, offset(*next.kind)).front());
    // Both ends of the bend are left out: the first repeats the point just added, and the last is
    // where the next way's points begin.
    for (size_t i = 1; i + 1 < corner.size(); ++i) points.push_back(corner[i].Beside(0, lift));
}

void AddRoute(Town& town, const char* list, const Ring& points, bool open) {
    Json route = Json::Object({{"open", open}, {"points", Json::Array()}});
    Json& listed = route.Set("points", Json::Array());
    for (const Vec3& point : points) listed.Add(PointToJson(point));
    town.marks[list].Add(std::move(route));
}

void AddFootpaths(Town& town, std::vector<const Way*> round) {
    const auto paved = [](const Way* way) { return way->kind->pavements; };
    const bool loop = std::ranges::all_of(round, paved);
    // Starts the round at an unpaved way, so that no run of pavement is split between the list's
    // end and its beginning. Paved, dirt, paved becomes dirt, paved, paved: one run. If everything
    // is paved, nothing moves.
    std::ranges::rotate(round, std::ranges::find_if_not(round, paved));
    Ring points;
    for (size_t i = 0; i < round.size(); ++i) {
        if (!paved(round[i])) continue;
        const bool goesOn = paved(round[(i + 1) % round.size()]);
        Append(points, town.roads, *round[i], goesOn, kKerbMetres,
               [](const RoadKind& kind) { return kind.halfWidth + kFootpathOffsetMetres; });
        // Keep collecting while the pavement continues. The last way of a closed loop also goes
        // on, but must fall through to store the path.
        if (goesOn && i + 1 < round.size()) continue;
        // A loop includes the leg from its last point back to its first; an open path starts at
        // point 1 because it has no such leg.
        for (size_t to = loop ? 0 : 1; to < points.size(); ++to) {
            const Vec2 from = Flat(points[(to + points.size() - 1) % points.size()]), end = Flat(points[to]);
            for (float along = 0; along < Distance(from, end); along += 0.5f)
                town.footsteps.push_back(MoveTowards(from, end, along));
        }
        // `points` is emptied here, ready for the next run in the same round.
        AddRoute(town, "footpaths", std::exchange(points, {}), !loop);
    }
}

/// `count` of the candidates, each as far as can be from those before it; they are taken off the list.
std::vector<RoadNetwork::Spot> SpreadOut(std::vector<RoadNetwork::Spot>& candidates, size_t count) {
    std::vector<RoadNetwork::Spot> chosen;
    while (chosen.size() < count && !candidates.empty()) {
        // For the first pick all distances are infinite, so it is the first candidate in the list.
        const auto farthest = std::ranges::max_element(candidates, {}, [&](const RoadNetwork::Spot& spot) {
            float nearest = kInfinity;
            for (const auto& other : chosen) nearest = std::min(nearest, Distance(spot.station.at, other.station.at));
            return nearest;
        });
        chosen.push_back(*farthest);
        // This removes the chosen spot too, so the loop ends. Later calls on the same list stay at
        // least 35 m from earlier picks, and may return fewer than `count`.
        std::erase_if(candidates,
                      [&](const auto& spot) { return Distance(spot.station.at, chosen.back().station.at) < 35; });
    }
    return chosen;
}

/// A rush-hour round starts abreast on the central square, and its targets stand on the junctions.
void MarkRushHour(Town& town) {
    constexpr int kSlots = 10;
    constexpr float kSlotsApart = 4, kAheadOfOrigin = 9;
    for (int slot = 0; slot < kSlots; ++slot) {
        // Two rows of five: slot 0 has row 0 and file -2, at x = 18 and z = -8; slot 9 has row 1
        // and file 2, at x = 9 and z = 8.
        const int row = slot % 2, file = slot / 2 - kSlots / 4;
        town.Mark("gridSlots",
                  {kAheadOfOrigin * static_cast<float>(2 - row), kKerbMetres, kSlotsApart * static_cast<float>(file)},
                  90);
    }
    for (const RoadNetwork::Junction& junction : town.roads.junctions) town.Mark("targets", junction.at);
}

}  // namespace

void BuildRoutes(Town& town) {
    MarkRushHour(town);
    // Traffic that only ever turns to its own side drives every lane and never crosses another's path.
    for (const std::vector<const Way*>& round : town.roads.Rounds()) {
        Ring lane;
        for (const Way* way : round)
            Append(lane, town.roads, *way, true, 0.1f, [](const RoadKind& kind) { return kind.LaneOffset(); });
        // The lane lies right of its ways. Followed backwards, the same line lies on the left of
        // the road.
        if (town.plan.driveOnLeft) std::ranges::reverse(lane);
        AddRoute(town, "routes", lane, false);
        AddFootpaths(town, round);
    }

    // On the left, traffic in a way's right-hand lane runs against the way, so the points there
    // turn round.
    const float withTraffic = town.plan.driveOnLeft ? 180.f : 0.f;
    std::vector<RoadNetwork::Spot> kerbside;
    for (const Way& way : town.roads.ways) {
        Ring centreLine;  // For the missions' routes.
        for (const Station& station : way.course) centreLine.push_back(station.at);
        AddRoute(town, "ways", centreLine, true);
        // Stays clear of both junctions; a way with fewer than 15 stations gets no points.
        for (size_t i = 8; i + 6 < way.course.size(); i += 12) {
            const Station& station = way.course[i];
            if (station.span != Span::Ground) continue;
            // True for stations 8, 80 and 152: one candidate in six.
            if (i % 72 == 8)
                town.Mark("rescuePoints", station.Beside(way.kind->LaneOffset(), 0.1f),
                          YawOf(station.Ahead()) + withTraffic);
            if (way.kind->pavements || way.kind->name == "country") kerbside.push_back({&way, station});
        }
    }
    const auto spread = [&](const char* list, size_t count, float fromKerb) {
        for (const auto& [way, station] : SpreadOut(kerbside, count)) {
            // A negative `fromKerb` lies on the carriageway, so it gets no lift to the kerb's
            // height.
            const Vec3 at =
                station.Beside(way->kind->halfWidth + fromKerb, fromKerb > 0 && way->kind->pavements ? kKerbMetres : 0);
            town.Mark(list, at, YawOf(-station.right));
            town.Claim(Flat(at), 1);
        }
    };
    // The order matters: each call uses up candidates, so if they run short the later lists
    // suffer.
    spread("taxiPositions", kTaxiPoints, 0.6f);
    spread("taxiDestinations", kTaxiPoints, -2);
    spread("moneyCases", kMoneyCases, 0.8f);
}

}  // namespace ct::art
