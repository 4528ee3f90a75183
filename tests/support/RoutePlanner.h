#pragma once

#include <numeric>
#include <queue>

#include "game/world/TrafficManager.h"
#include "platform/render/Model.h"
#include "platform/scene/Scenes.h"

namespace ct {

/// Plans a drive through the open map on traffic's side of the road. It keeps to traffic's lanes round their corners,
/// and goes on or turns across the other lanes at a junction only from where a road meets it (as the map's roads say)
/// into a lane that leaves it. The way ends on the lane beside the goal.
class RoutePlanner {
public:
    struct Way {
        std::vector<Vec3> points;
        std::vector<size_t> crossings;  ///< The legs, by their first point, that cut across other lanes.

        bool Empty() const { return points.size() < 2; }
        /// Along the way.
        float Metres() const {
            float metres = 0;
            for (size_t i = 1; i < points.size(); ++i) metres += FlatDistance(points[i - 1], points[i]);
            return metres;
        }
    };

    static constexpr float kStepMetres = 4;  ///< Between the points of a plan.

    RoutePlanner() {
        constexpr float kMouthMetres = 7;  // From a road's end on its centre line to its lanes' points there.
        for (int id = 0; const Ref<TrafficRoute>& lane : TrafficManager::Instance->routes) AddLane(*lane, id++);
        const std::shared_ptr<Model> map = Model::Require(Format("Maps/{}", Scenes::CurrentName()));
        const Json& roads = map->data.extras["ways"];
        std::vector<Vec3> roadEnds, roadStarts;
        for (const Json& road : roads) {
            const Json& points = road["points"];
            if (points.Size() < 2) continue;
            roadStarts.push_back(PointOf(points[size_t{0}]));
            roadEnds.push_back(PointOf(points[points.Size() - 1]));
        }
        const auto nearAny = [&](Vec3 point, const std::vector<Vec3>& ends) {
            return std::ranges::any_of(ends, [&](Vec3 end) { return FlatDistance(point, end) < kMouthMetres; });
        };
        std::vector<int> arriving, leaving;
        for (int i = 0; i < std::ssize(nodes); ++i) {
            if (nodes[i].next < 0) continue;
            if (nearAny(nodes[i].at, roadEnds)) arriving.push_back(i);
            if (nearAny(nodes[i].at, roadStarts)) leaving.push_back(i);
        }
        for (const int from : arriving) {
            for (const int to : leaving) {
                if (nodes[from].lane != nodes[to].lane && CanCross(nodes[from], nodes[to]))
                    nodes[from].crossings.push_back(to);
            }
        }
    }

    /// From a car at `from` that faces `heading`, to the lane point nearest `goal`. Empty when there is no way there.
    Way Plan(Vec3 from, Vec3 heading, Vec3 goal) const {
        constexpr float kGoalMetres = 4, kMostEntryMetres = 20, kLeastEntryMetres = 5, kEntryDegrees = 70;
        constexpr float kOffRoadCost = 3;  // The way onto a lane is over a kerb, or across the road.
        const int target = std::ranges::min(Indices(), {}, [&](int i) { return FlatDistance(nodes[i].at, goal); });
        if (FlatDistance(nodes[target].at, goal) > kGoalMetres) return {};

        std::vector<float> cost(nodes.size(), kInfinity);
        std::vector<int> before(nodes.size(), -1);
        using Entry = std::pair<float, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        for (const int i : Indices()) {
            const Vec3 way = Flat(nodes[i].at - from);
            if (Length(way) < kLeastEntryMetres || Length(way) > kMostEntryMetres) continue;
            if (Angle(Flat(heading), way) > kEntryDegrees || Angle(nodes[i].heading, way) > kEntryDegrees) continue;
            cost[i] = Length(way) * kOffRoadCost;
            open.emplace(cost[i], i);
        }
        while (!open.empty()) {
            const float reached = open.top().first;
            const int i = open.top().second;
            open.pop();
            if (i == target) break;
            if (reached > cost[i]) continue;
            const auto reach = [&](int next, float extra) {
                const float through = reached + FlatDistance(nodes[i].at, nodes[next].at) + extra;
                if (through >= cost[next]) return;
                cost[next] = through, before[next] = i;
                open.emplace(through, next);
            };
            if (nodes[i].next >= 0) reach(nodes[i].next, 0);
            for (const int next : nodes[i].crossings) reach(next, kCrossingCost);
        }
        if (cost[target] == kInfinity) return {};
        std::vector<int> path;
        for (int i = target; i >= 0; i = before[i]) path.push_back(i);
        std::ranges::reverse(path);
        Way way{.points = {from}, .crossings = {0}};  // Onto the first lane, over any other.
        for (size_t i = 0; i < path.size(); ++i) {
            if (i > 0 && nodes[path[i - 1]].next != path[i]) way.crossings.push_back(way.points.size() - 1);
            way.points.push_back(nodes[path[i]].at);
        }
        return way;
    }

private:
    static constexpr float kCrossingCost = 15;  // m that a turn across the traffic is worth avoiding for.
    static constexpr float kShortestMetres = 0.1f;

    struct Node {
        Vec3 at;
        Vec3 heading;  ///< Level, towards the next point.
        int lane = 0;
        int next = -1;  ///< None at the end of an open lane.
        std::vector<int> crossings;
    };

    static Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
    static float FlatDistance(Vec3 a, Vec3 b) { return Length(Flat(a - b)); }
    static Vec3 PointOf(const Json& numbers) { return {numbers[0].Float(), numbers[1].Float(), numbers[2].Float()}; }

    /// Straight on or to the left through one junction, without a turn so sharp that no car could take it.
    static bool CanCross(const Node& from, const Node& to) {
        constexpr float kLeastMetres = 5, kMostMetres = 45, kMostDegrees = 60;
        const Vec3 way = Flat(to.at - from.at);
        return Length(way) >= kLeastMetres && Length(way) <= kMostMetres && Angle(from.heading, way) <= kMostDegrees &&
               Angle(to.heading, way) <= kMostDegrees;
    }

    std::vector<int> Indices() const {
        std::vector<int> all(nodes.size());
        std::iota(all.begin(), all.end(), 0);
        return all;
    }

    /// Its points, with more between them where they stand far apart.
    void AddLane(const TrafficRoute& lane, int id) {
        const int first = static_cast<int>(nodes.size());
        const int segments = lane.Count() - (lane.oneWay ? 1 : 0);
        for (int i = 0; i < segments; ++i) {
            const Vec3 a = lane.points[i], b = lane.points[lane.After(i)];
            if (FlatDistance(a, b) < kShortestMetres) continue;
            const int steps = std::max(1, CeilToInt(FlatDistance(a, b) / kStepMetres));
            for (int step = 0; step < steps; ++step)
                nodes.push_back({.at = Lerp(a, b, static_cast<float>(step) / static_cast<float>(steps)), .lane = id});
        }
        if (lane.oneWay) nodes.push_back({.at = lane.points.back(), .lane = id});
        const int last = static_cast<int>(nodes.size()) - 1;
        for (int i = first; i <= last; ++i) {
            nodes[i].next = i < last ? i + 1 : lane.oneWay ? -1 : first;
            if (nodes[i].next >= 0) nodes[i].heading = Normalized(Flat(nodes[nodes[i].next].at - nodes[i].at));
        }
        if (lane.oneWay && last > first) nodes[last].heading = nodes[last - 1].heading;
    }

    std::vector<Node> nodes;
};

}  // namespace ct
