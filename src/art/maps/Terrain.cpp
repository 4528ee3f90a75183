/*
 * Shapes the land as a square grid of heights that follows the roads and building sites, with
 * hills, a raised rim and water added away from them. Form first gives each vertex a weighted mean
 * of the heights around it, then presses the grid down wherever it still rises through a road or
 * site. Reading a height, pressing a point down and listing the triangles all split a cell along
 * the same diagonal, so they agree on the surface. The heights mean nothing until Form has run.
 */
#include "art/maps/Terrain.h"

namespace ct::art {
namespace {

constexpr float kBelowRoadMetres = 0.08f;
constexpr float kWaterDepthMetres = 0.6f;  // Shallow enough to drive out of.
constexpr float kShoreMetres = 26;
constexpr float kFoothillMetres = 70;

/// A point whose height the land around it follows.
struct Anchor {
    Vec3 at;
    Vec3 slope;  ///< Rise per metre, as a direction.
    float radius;
};

std::vector<Anchor> AnchorsOf(const RoadNetwork& roads) {
    std::vector<Anchor> anchors;
    for (size_t way = 0; way < roads.ways.size(); way += 2) {
        const Course& course = roads.ways[way].course;
        // Starts at 1 because the slope needs the station before, and takes stations to be
        // kStationMetres apart. Bridges and tunnels give no anchors, so the land ignores their
        // height.
        for (size_t i = 1; i < course.size(); i += 3) {
            if (course[i].span != Span::Ground) continue;
            anchors.push_back({course[i].at,
                               course[i].Ahead() * ((course[i].at.y - course[i - 1].at.y) / kStationMetres),
                               roads.ways[way].kind->halfWidth + kPavementMetres});
        }
    }
    for (const RoadNetwork::Junction& junction : roads.junctions) anchors.push_back({junction.at, {}, 16});
    return anchors;
}

/// What hills and the map's rim add to the height.
float Relief(const Plan& plan, Vec2 place) {
    // The larger coordinate, not the radius, so the rim follows a square; it has half its height
    // at `reach`.
    const float fromMiddle = std::max(std::abs(place.x), std::abs(place.y));
    float height = plan.rimHeight * SmoothStep(0, 1, InverseLerp(plan.reach - 110, plan.reach + 110, fromMiddle));
    for (const Plan::Patch& hill : plan.hills)
        height += hill.height * SmoothStep(0, 1, -hill.DistanceTo(place) / hill.radius);
    const Vec2 at = place + plan.Extent();
    height *= 0.35f + PerlinNoise(at.x / 130, at.y / 130) + 0.3f * PerlinNoise(at.x / 37, at.y / 37);
    return height + (plan.StyleAt(place) == "woods" ? 9 * PerlinNoise(at.x / 90, at.y / 90) - 2 : 0);
}

/// How far the water reaches inland of the plan's straight shore, where nothing is built.
float Bay(const Plan& plan, Vec2 place, float clearance) {
    constexpr float kDeepestMetres = 38;
    const Vec2 at = place + plan.Extent();
    // Noise of 0.525 gives half the depth, 19 m; at a clearance of 45 m half of that remains, 9.5
    // m.
    const float depth = kDeepestMetres * InverseLerp(0.3f, 0.75f, PerlinNoise(at.x / 140, at.y / 400));
    return plan.StyleAt(place) == "beach" ? depth * InverseLerp(20, 70, clearance) : 0;
}

}  // namespace

Terrain::Terrain(const Plan& plan)
    : extent(plan.Extent()), cell(plan.cell), side(static_cast<size_t>(2 * extent / cell) + 1), heights(side * side) {}

void Terrain::Form(const Plan& plan, const RoadNetwork& roads, const std::vector<Site>& level) {
    const std::vector<Anchor> anchors = AnchorsOf(roads);
    for (size_t index = 0; index < heights.size(); ++index) {
        const Vec2 place = Flat(Vertex(index));
        double sum = 0, weights = 0;
        float clearance = kInfinity, nearestHeight = 0;
        const auto follow = [&](float height, float distance, double pull) {
            // The 8 m keeps the weight finite on a road itself. An anchor 8 m off counts a
            // sixteenth of one at distance 0, as (16 / 8)^4 = 16. Sites pull six times as hard as
            // anchors.
            const double spread = std::max(distance, 0.f) + 8, weight = pull / (spread * spread * spread * spread);
            sum += height * weight, weights += weight;
            if (distance < clearance) clearance = distance, nearestHeight = height;
        };
        for (const Anchor& it : anchors) {
            const Vec2 away = place - Flat(it.at);
            // The slope is followed for at most 5 m, so a steep road doesn't throw its line far
            // across the land.
            follow(it.at.y + Dot(ClampLength(away, 5), Flat(it.slope)), Length(away) - it.radius, 1);
        }
        for (const Site& site : level) follow(site.at.y - kKerbMetres, site.DistanceTo(place), 6);

        // Within 0.6 of a cell from the nearest road or site a vertex takes that height alone; the
        // mean takes over during the next cell.
        const float open = clearance - 0.6f * cell,
                    shore = DistanceToAny(plan.waters, place) - Bay(plan, place, clearance);
        float height = SmoothStep(nearestHeight, static_cast<float>(sum / weights), open / cell);
        height += Relief(plan, place) * SmoothStep(0, 1, open / kFoothillMetres) * SmoothStep(0, 1, shore / 150);
        const float bank = kShoreMetres + 2 * std::max(height, 0.f);
        // High land gets a wider bank: at 10 m it is 26 + 20 = 46 m. On the dry side the wetness
        // also fades towards roads and sites, which keeps them above water.
        const float wet = SmoothStep(1, 0, (shore + 8) / bank) * (shore < 0 ? 1 : Clamp01(clearance / cell));
        heights[index] = Lerp(height - kBelowRoadMetres, kWaterLevel - kWaterDepthMetres, wet);
    }

    // The grid is coarser than the roads: press down whatever still shows through them.
    for (const RoadNetwork::Way& way : roads.ways) {
        const RoadNetwork::Way& next = roads.ways[way.next];
        for (const Course& course : {way.course, Bend(way.course.back(), next.course.front())}) {
            for (const Station& station : course) {
                // Only the right side is sampled, since the way back covers the left. Tunnels are
                // left out so that the land above them stays.
                for (float offset = 0; station.span != Span::Tunnel && offset < way.kind->halfWidth + kPavementMetres;
                     offset += 1.5f)
                    KeepBelow(station.Beside(offset, -kBelowRoadMetres));
            }
        }
    }
    for (const Site& site : level) {
        // Steps of 0.05 give 21 samples each way; the limit of 0.51 lets the last one in despite
        // rounding.
        for (float z = -0.5f; z < 0.51f; z += 0.05f) {
            for (float x = -0.5f; x < 0.51f; x += 0.05f)
                KeepBelow(site.Point({x * site.size.x, -kBelowRoadMetres, z * site.size.y}));
        }
    }
}

void Terrain::KeepBelow(Vec3 point) {
    const float excess = HeightAt(Flat(point)) - point.y;
    if (excess <= 0) return;
    const auto [vertices, shares] = FacetAt(Flat(point));
    // The corners that stand highest give way, in proportion.
    Vec3 above;
    for (int i = 0; i < 3; ++i) above[i] = std::max(heights[vertices[i]] - point.y, 0.f);
    // The weighted drops add up to exactly `excess`. With the point at 0, corners at 2, 0, 0 and
    // shares 0.5, 0.25, 0.25, the excess is 1 and the first corner drops by 2. Corners only ever
    // sink, so points handled earlier stay clear.
    for (int i = 0; i < 3; ++i) heights[vertices[i]] -= above[i] * excess / std::max(Dot(above, shares), 1e-6f);
}

Vec3 Terrain::Vertex(size_t index) const {
    return Lift(Vec2(index % side, index / side) * cell - extent, heights[index]);
}

Terrain::Facet Terrain::FacetAt(Vec2 place) const {
    // Stopping just short of the last vertex keeps the cell's far corners inside the grid. Places
    // outside get the height at the edge.
    const Vec2 grid = glm::clamp((place + extent) / cell, 0.f, static_cast<float>(side) - 1.001f),
               in = glm::fract(grid);
    const size_t first = static_cast<size_t>(grid.y) * side + static_cast<size_t>(grid.x);
    // The shares add up to 1: at (0.75, 0.25) they are 0.25, 0.25 and 0.5. Triangles must keep
    // this diagonal.
    if (in.x > in.y) return {{first, first + side + 1, first + 1}, {1 - in.x, in.y, in.x - in.y}};
    return {{first, first + side, first + side + 1}, {1 - in.y, in.y - in.x, in.x}};
}

float Terrain::HeightAt(Vec2 place) const {
    const auto [vertices, shares] = FacetAt(place);
    return Dot(shares, {heights[vertices[0]], heights[vertices[1]], heights[vertices[2]]});
}

Vec3 Terrain::NormalAt(Vec2 place) const {
    const auto [a, b, c] = FacetAt(place).vertices;
    return Normalized(Cross(Vertex(b) - Vertex(a), Vertex(c) - Vertex(a)));
}

std::vector<std::array<Vec3, 3>> Terrain::Triangles() const {
    std::vector<std::array<Vec3, 3>> triangles;
    for (size_t first = 0; first + side + 1 < heights.size(); ++first) {
        // The last vertex of a row starts no cell; its neighbour in the list belongs to the next
        // row.
        if (first % side == side - 1) continue;
        triangles.push_back({Vertex(first), Vertex(first + side + 1), Vertex(first + 1)});
        triangles.push_back({Vertex(first), Vertex(first + side), Vertex(first + side + 1)});
    }
    return triangles;
}

}  // namespace ct::art
