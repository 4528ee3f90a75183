#pragma once

#include <optional>

#include "platform/core/Fields.h"

namespace ct::art {

/// One place on a course's centre line. They lie about a metre apart.
struct Station {
    Vec3 at;
    float yaw = 90;    ///< Of the travel, which is the car's tail while it reverses.
    float height = 0;  ///< Of a built deck above the ground.
    float bank = 0;    ///< Degrees; positive raises the right side.
    float width = 6;
    float kmh = 200;  ///< The most that the reference route does here.
    std::string edge = "none";
    bool reversing = false;
    bool gap = false;  ///< In the air.
    bool pool = false;
    bool onRoad = false;

    Quat Heading() const { return Euler(0, yaw, 0); }
    Vec3 Beside(float right, float up = 0) const { return at + Heading() * (Euler(0, 0, bank) * Vec3{right, up, 0}); }
};

/// Something put on a course.
struct Fixture {
    std::string kind;
    Station where;
    float value = 0;
};

/// A map's roads as a graph of their centre lines.
class RoadGraph {
public:
    explicit RoadGraph(const Json& ways);
    /// The shortest drive that passes near each (x, z) in turn, with its corners rounded.
    std::vector<Vec3> Route(const std::vector<Vec2>& via) const;

private:
    std::vector<size_t> ShortestPath(const std::vector<size_t>& from, Vec2 to) const;
    std::vector<size_t> NodesNear(Vec2 place) const;

    std::vector<Vec3> nodes;
    std::vector<std::vector<size_t>> onward;
};

/// A mission's line and what stands along it, traced from a script; docs/missions.md lists the script's words.
struct Course {
    std::vector<Station> stations;
    std::vector<Fixture> fixtures;
    Bounds yard;  ///< The level ground that it stands on, unless it follows roads.

    /// A course that does not begin with "road" is centred in `yard`. One that does not fit, or a wrong word, throws.
    static Course Trace(const std::string& script, const RoadGraph& roads, const Bounds& yard);
    Bounds Extent() const;
    const Fixture* Find(std::string_view kind) const;
};

}  // namespace ct::art
