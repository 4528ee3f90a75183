/*
 * Builds a directed graph from a map's ways and finds the shortest drive through given places. The
 * constructor chains the points of a way and links way ends to nearby way starts; Route joins
 * Dijkstra searches leg by leg, replaces the jumps between ways by curves and spaces the result a
 * metre apart. That spacing matters, because users of a course count its stations as metres.
 */
#include <queue>

#include "art/missions/Course.h"

namespace ct::art {
namespace {

constexpr float kJunctionMetres = 42;  // The most between the end of a way and the start of one that follows it.
constexpr float kSharpestTurn = 150;   // Degrees.

/// Points a metre apart along a line.
std::vector<Vec3> Resampled(const std::vector<Vec3>& line) {
    std::vector<Vec3> even{line.front()};
    // A remainder under a metre is carried to the next point, and dropped at the end: 2.5 m of
    // straight line gives points at 0, 1 and 2.
    for (const Vec3& point : line) {
        while (Distance(even.back(), point) >= 1) even.push_back(MoveTowards(even.back(), point, 1));
    }
    return even;
}

}  // namespace

RoadGraph::RoadGraph(const Json& ways) {
    std::vector<size_t> firsts, lasts;
    for (const Json& way : ways) {
        // The tests at junctions need a second point to tell a way's direction.
        if (way["points"].Size() < 2) continue;
        firsts.push_back(nodes.size());
        for (const Json& point : way["points"]) {
            ReadJson(point, nodes.emplace_back());
            // The index of the point that comes next; the last point of a way has none, so its
            // list is cleared below.
            onward.push_back({nodes.size()});
        }
        onward.back().clear();
        lasts.push_back(nodes.size() - 1);
    }
    for (const size_t last : lasts) {
        for (const size_t first : firsts) {
            const Vec3 in = nodes[last] - nodes[last - 1], out = nodes[first + 1] - nodes[first],
                       across = nodes[first] - nodes[last];
            // The next way must start ahead of this one's end and lead on from it, which keeps out
            // turns back and overlaps.
            if (Length(across) < kJunctionMetres && Angle(in, out) < kSharpestTurn && Dot(in, across) >= 0 &&
                Dot(out, across) >= 0)
                onward[last].push_back(first);
        }
    }
}

/// A road has a node for each direction in about the same place.
std::vector<size_t> RoadGraph::NodesNear(Vec2 place) const {
    const auto distance = [&](Vec3 node) { return Distance(Vec2{node.x, node.z}, place); };
    // Nearest in plan, then compared in height as well, so a bridge above is left out. Needs at
    // least one node.
    const Vec3 nearest = *std::ranges::min_element(nodes, {}, distance);
    std::vector<size_t> near;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (Distance(nodes[i], nearest) < 2.5f) near.push_back(i);
    }
    return near;
}

std::vector<size_t> RoadGraph::ShortestPath(const std::vector<size_t>& from, Vec2 to) const {
    const std::vector<size_t> goals = NodesNear(to);
    const size_t none = nodes.size();
    std::vector<size_t> previous(nodes.size(), none);
    std::vector<float> costs(nodes.size(), kInfinity);
    std::priority_queue<std::pair<float, size_t>, std::vector<std::pair<float, size_t>>, std::greater<>> open;
    // Every start costs nothing, so the search itself picks among the directions of a road.
    for (const size_t start : from) open.emplace(costs[start] = 0, start);
    for (; !open.empty();) {
        const auto [cost, node] = open.top();
        open.pop();
        // The queue yields the cheapest node first, so the first goal taken out ends the shortest
        // path.
        if (std::ranges::count(goals, node) > 0) {
            std::vector<size_t> path;
            for (size_t step = node; step != none; step = previous[step]) path.push_back(step);
            return {path.rbegin(), path.rend()};
        }
        for (const size_t next : onward[node]) {
            const float total = cost + Distance(nodes[node], nodes[next]);
            if (total >= costs[next]) continue;
            previous[next] = node;
            open.emplace(costs[next] = total, next);
        }
    }
    throw std::runtime_error("no road leads there");
}

std::vector<Vec3> RoadGraph::Route(const std::vector<Vec2>& via) const {
    std::vector<size_t> path = ShortestPath(NodesNear(via.at(0)), via.at(1));
    for (size_t leg = 2; leg < via.size(); ++leg) {
        // Later legs start from the one node reached, so each goes on in the direction of the leg
        // before; that node is already in the path and is skipped.
        const std::vector<size_t> more = ShortestPath({path.back()}, via[leg]);
        path.insert(path.end(), more.begin() + 1, more.end());
    }
    std::vector<Vec3> line{nodes[path[0]]};
    for (size_t i = 1; i < path.size(); ++i) {
        const size_t a = path[i - 1], b = path[i];
        // A node that leads just to its successor in the list, as within a way, needs no curve.
        if (onward[a] == std::vector{a + 1}) {
            line.push_back(nodes[b]);
            continue;
        }
        constexpr int kSteps = 16;
        // For a cubic Bézier curve, 0.39 of the chord comes close to a circle at a right angle: at
        // radius 10 the chord is 14.14 m and the handle 5.5 m.
        const float handle = Distance(nodes[a], nodes[b]) * 0.39f;
        const Vec3 in = nodes[a] + Normalized(nodes[a] - nodes[a - 1]) * handle,
                   out = nodes[b] - Normalized(nodes[b + 1] - nodes[b]) * handle;
        for (int step = 1; step <= kSteps; ++step) {
            const float t = static_cast<float>(step) / kSteps, u = 1 - t;
            line.push_back(nodes[a] * (u * u * u) + in * (3 * u * u * t) + out * (3 * u * t * t) +
                           nodes[b] * (t * t * t));
        }
    }
    return Resampled(line);
}

}  // namespace ct::art
