#pragma once

#include "art/maps/Plan.h"

namespace ct::art {

constexpr float kStationMetres = 2;
constexpr float kKerbMetres = 0.12f;
constexpr float kPavementMetres = 3.6f;

struct RoadKind {
    std::string_view name;
    float halfWidth;  ///< m.
    int lanesEachWay;
    bool pavements;
    bool dirt = false;

    /// From the centre line to the middle of the outer lane.
    float LaneOffset() const { return halfWidth - (dirt ? 1.8f : 2.2f); }
};

enum class Span { Ground, Bridge, Tunnel };

/// A point on a line of travel.
struct Station {
    Vec3 at;
    Vec3 right;  ///< Level.
    Span span = Span::Ground;

    Vec3 Ahead() const { return Cross(right, kUp); }
    Vec3 Beside(float offset, float lift = 0) const { return at + right * offset + kUp * lift; }
};

using Course = std::vector<Station>;

/// As few of the stations as keep within the tolerances, and no farther apart than `longest` metres.
Course Thinned(const Course& course, float sideways, float vertical, float longest);
Course Reversed(Course course);
/// The same line, `offset` metres to its right.
Course Shifted(Course course, float offset);
/// A curve that leaves `from` and reaches `to` along their headings.
Course Bend(const Station& from, const Station& to);

/// The roads of a plan, cut into stretches between level junctions.
class RoadNetwork {
public:
    /// One direction of a stretch, on its centre line. Ways come in pairs: `index ^ 1` is the way back.
    struct Way {
        const RoadKind* kind;
        Course course;  ///< From the mouth of one junction to the mouth of the next.
        int from = 0, to = 0;
        int next = 0;  ///< The way that the rightmost turn at its end leads into.
    };

    struct Junction {
        Vec3 at;
        std::vector<int> leaving;  ///< Ways, clockwise.
    };

    struct Spot {
        const Way* way;
        Station station;
    };

    explicit RoadNetwork(const Plan& plan);

    /// The nearest point of a way that has `place` on its right.
    Spot Nearest(Vec2 place) const;
    /// Each round of ways that keeps turning right, and so encloses one block. Every way is in one.
    std::vector<std::vector<const Way*>> Rounds() const;

    std::vector<Way> ways;
    std::vector<Junction> junctions;

private:
    void Link();
    void TrimAndLevel();
};

}  // namespace ct::art
