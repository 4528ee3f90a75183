/*
 * Turns the roads of a plan into junctions and the one-way courses between them. The constructor
 * traces each road as evenly spaced points, finds where the lines cross, cuts them into ways from
 * junction to junction, then links the ways and trims their ends; each step needs the result of
 * the one before. Ways are stored in pairs, the two directions of a stretch at indices 2n and 2n +
 * 1, so way ^ 1 is the opposite direction, and linking and trimming both rest on that. The free
 * functions thin, turn round, shift or connect courses without touching the network.
 */
#include "art/maps/RoadNetwork.h"

#include <map>
#include <ranges>
#include <set>

#include "platform/core/Format.h"

namespace ct::art {
namespace {

constexpr RoadKind kKinds[] = {{"street", 4.5f, 1, true},
                               {"avenue", 7.5f, 2, true},
                               {"highway", 7.5f, 2, false},
                               {"country", 4.4f, 1, false},
                               {"dirt", 3.6f, 1, false, true}};
constexpr float kOvershootMetres = 30;  // An open end looks this far ahead for the road that it joins.
constexpr float kSameJunctionMetres = 14;
constexpr float kCornerRadiusMetres = 8;
constexpr float kLevellingMetres = 50;

using Polyline = std::vector<Vec3>;

const RoadKind& KindNamed(const std::string& name) {
    const auto found = std::ranges::find(kKinds, name, &RoadKind::name);
    if (found == std::end(kKinds)) throw std::runtime_error(Format("there is no kind of road \"{}\"", name));
    return *found;
}

float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Measures along the ground and carries the rest of each step over in owed. Were stations 5 m
// apart, an owed 3 and a step of 4 would make 7, putting the new point (7 - 5) / 4 = half way back
// along the step, with 2 carried on. Repeated points add 0 and never reach the division; a last
// stretch shorter than the spacing is dropped.
Polyline EvenlySpaced(const Polyline& fine) {
    Polyline even{fine.front()};
    float owed = 0;
    for (size_t i = 1; i < fine.size(); ++i) {
        const float step = Distance(Flat(fine[i - 1]), Flat(fine[i]));
        for (owed += step; owed >= kStationMetres; owed -= kStationMetres)
            even.push_back(Lerp(fine[i], fine[i - 1], (owed - kStationMetres) / step));
    }
    return even;
}

Polyline Trace(const Plan::Road& road) {
    constexpr int kStepsPerPiece = 64;
    const int count = static_cast<int>(road.points.size());
    if (count < 2) throw std::runtime_error("a road needs two points");
    const auto point = [&](int i) {
        const Vec3 it = road.points[road.closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
        return Lift(Vec2(it), it.z);
    };
    // Beyond an open end point() repeats itself, so one of the two differences is zero and the
    // other sets the direction.
    const auto heading = [&](int i) {
        const Vec3 in = Normalized(point(i) - point(i - 1)), out = Normalized(point(i + 1) - point(i));
        Vec3 mean = Normalized(in + out);
        if (in.y * out.y <= 0) mean.y = 0;  // Heights never overshoot those of the plan.
        return mean;
    };
    Polyline fine;
    // The overshoot makes the line actually cross the road it joins. What sticks out past the
    // outermost junctions is left behind when the constructor cuts the ways.
    if (!road.closed) fine.push_back(point(0) - heading(0) * kOvershootMetres);
    for (int piece = 0; piece < (road.closed ? count : count - 1); ++piece) {
        const Vec3 a = point(piece), d = point(piece + 1);
        const Vec3 b = a + heading(piece) * (Distance(a, d) * 0.36f),
                   c = d - heading(piece + 1) * (Distance(a, d) * 0.36f);
        for (int step = 0; step <= kStepsPerPiece; ++step) {
            const float t = static_cast<float>(step) / kStepsPerPiece, s = 1 - t;
            fine.push_back(a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t));
        }
    }
    if (!road.closed) fine.push_back(point(count - 1) + heading(count - 1) * kOvershootMetres);
    return EvenlySpaced(fine);
}

/// Where two pieces cross, as a share of the first.
std::optional<float> Crossing(Vec2 a0, Vec2 a1, Vec2 b0, Vec2 b1) {
    // For parallel pieces turn is 0 and the shares become infinite or not a number; both fail the
    // test below, so no crossing is reported.
    const float turn = Cross2(a1 - a0, b1 - b0);
    const float alongA = Cross2(b0 - a0, b1 - b0) / turn, alongB = Cross2(b0 - a0, a1 - a0) / turn;
    const auto within = [](float share) { return share > -0.01f && share < 1.01f; };
    return within(alongA) && within(alongB) ? std::optional(alongA) : std::nullopt;
}

/// For each line, the junction at each index where it has one. The earlier road decides a junction's height.
std::vector<std::map<size_t, int>> FindJunctions(const std::vector<Polyline>& lines,
                                                 std::vector<RoadNetwork::Junction>& junctions) {
    std::vector<std::map<size_t, int>> stops(lines.size());
    const auto join = [&](Vec3 at, size_t line, size_t index) {
        auto found = std::ranges::find_if(
            junctions, [&](const auto& it) { return Distance(Flat(it.at), Flat(at)) < kSameJunctionMetres; });
        if (found == junctions.end()) found = junctions.insert(found, {at});
        const int id = static_cast<int>(found - junctions.begin());
        // A line keeps only its first index for a junction, so a crossing found again on the
        // neighbouring piece adds no second stop.
        if (std::ranges::count(stops[line] | std::views::values, id) == 0) stops[line][index] = id;
    };
    for (size_t a = 0; a < lines.size(); ++a) {
        for (size_t b = a + 1; b < lines.size(); ++b) {
            for (size_t i = 1; i < lines[a].size(); ++i) {
                for (size_t j = 1; j < lines[b].size(); ++j) {
                    const Polyline &first = lines[a], &second = lines[b];
                    if (std::abs(first[i].x - second[j].x) > 3 * kStationMetres) continue;
                    const auto share =
                        Crossing(Flat(first[i - 1]), Flat(first[i]), Flat(second[j - 1]), Flat(second[j]));
                    if (!share) continue;
                    join(Lerp(first[i - 1], first[i], *share), a, i);
                    join(Lerp(first[i - 1], first[i], *share), b, j);
                }
            }
        }
    }
    return stops;
}

// Both ends are included. An index past the end of the line wraps round, as a closed road needs,
// and from must be at least 1 or i - 1 would wrap below zero; FindJunctions counts its stops from
// 1.
Course CourseAlong(const Polyline& line, size_t from, size_t to, const Plan& plan) {
    Course course;
    for (size_t i = from; i <= to; ++i) {
        const Vec3 at = line[i % line.size()];
        const Vec3 run = line[std::min(i + 1, to) % line.size()] - line[std::max(i - 1, from) % line.size()];
        const Span span = DistanceToAny(plan.tunnels, Flat(at)) < 0   ? Span::Tunnel
                          : DistanceToAny(plan.bridges, Flat(at)) < 0 ? Span::Bridge
                                                                      : Span::Ground;
        course.push_back({at, Normalized(Cross(kUp, run)), span});
    }
    return course;
}

}  // namespace

// Goes as far as it can from each kept station before keeping the next; both ends stay. With five
// stations in a straight line and longest equal to three spacings, it keeps 0, 3 and 4. Neighbours
// are never tested, so a gap wider than longest remains.
Course Thinned(const Course& course, float sideways, float vertical, float longest) {
    const auto fits = [&](size_t from, size_t to) {
        for (size_t i = from + 1; i < to; ++i) {
            const Vec3 run = course[to].at - course[from].at, own = course[i].at - course[from].at;
            const Vec3 off = own - Project(own, run);
            if (Length(Flat(off)) > sideways || std::abs(off.y) > vertical || course[i].span != course[from].span)
                return false;
        }
        return Distance(course[from].at, course[to].at) <= longest;
    };
    Course kept{course.front()};
    for (size_t from = 0, to = 1; to < course.size(); ++to) {
        if (to + 1 < course.size() && fits(from, to + 1)) continue;
        kept.push_back(course[to]);
        from = to;
    }
    return kept;
}

Course Reversed(Course course) {
    std::ranges::reverse(course);
    // Right is relative to the direction of travel, so it has to flip along with the order.
    for (Station& station : course) station.right = -station.right;
    return course;
}

Course Shifted(Course course, float offset) {
    for (Station& station : course) station.at = station.Beside(offset);
    return course;
}

// Joins two stations with a cubic curve. In a sharp turn the handles reach towards the corner
// where the two headings meet: from (0, 0) going +z to (10, 10) going +x, ahead is 10, the corner
// (0, 10) and the handles (0, 5.8) and (4.2, 10). Nearly parallel headings have no usable corner,
// so the handles are then a third of the gap.
Course Bend(const Station& from, const Station& to) {
    const float turn = Cross2(Flat(from.Ahead()), Flat(to.Ahead())), gap = Distance(from.at, to.at);
    const float ahead = Cross2(Flat(to.at - from.at), Flat(to.Ahead())) / turn;
    const bool sharp = std::abs(turn) > 0.3f && ahead > 0 && ahead < 2 * gap;
    const Vec3 corner = from.at + from.Ahead() * ahead;
    const Vec3 b = sharp ? Lerp(from.at, corner, 0.58f) : from.at + from.Ahead() * (gap / 3);
    const Vec3 c = sharp ? Lerp(to.at, corner, 0.58f) : to.at - to.Ahead() * (gap / 3);
    const int steps = sharp ? 5 : 3;
    Course course{from};
    for (int step = 1; step < steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps), s = 1 - t;
        const Vec3 heading = (b - from.at) * (s * s) + (c - b) * (2 * s * t) + (to.at - c) * (t * t);
        course.push_back({from.at * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + to.at * (t * t * t),
                          Normalized(Cross(kUp, heading))});
    }
    course.push_back(to);
    return course;
}

RoadNetwork::RoadNetwork(const Plan& plan) {
    std::vector<Polyline> lines;
    lines.reserve(plan.roads.size());
    for (const Plan::Road& road : plan.roads) lines.push_back(Trace(road));
    auto stops = FindJunctions(lines, junctions);
    for (size_t road = 0; road < lines.size(); ++road) {
        if (stops[road].size() < 2) throw std::runtime_error(Format("road {} meets fewer than two others", road));
        // Repeats the first stop one lap later, so that the last way runs across the seam. With
        // 100 points and stops at 10 and 60, the ways are 10 to 60 and 60 to 110.
        if (plan.roads[road].closed)
            stops[road][stops[road].begin()->first + lines[road].size()] = stops[road].begin()->second;
        const RoadKind& kind = KindNamed(plan.roads[road].kind);
        for (auto from = stops[road].begin(), to = std::next(from); to != stops[road].end(); from = to++) {
            const Course course = CourseAlong(lines[road], from->first, to->first, plan);
            ways.push_back({&kind, course, from->second, to->second});
            ways.push_back({&kind, Reversed(course), to->second, from->second});
        }
    }
    Link();
    TrimAndLevel();
}

void RoadNetwork::Link() {
    for (int way = 0; way < static_cast<int>(ways.size()); ++way) junctions[ways[way].from].leaving.push_back(way);
    for (Junction& junction : junctions) {
        std::vector<int>& arms = junction.leaving;
        std::ranges::sort(arms, {}, [&](int way) { return YawOf(ways[way].course.front().Ahead()); });
        // Arms are in order of yaw, so whoever arrives along one leaves by the one before it, the
        // next on the right: coming in on the arm at 90 degrees leads out on the arm at 0.
        for (size_t i = 0; i < arms.size(); ++i) ways[arms[(i + 1) % arms.size()] ^ 1].next = arms[i];
    }
}

void RoadNetwork::TrimAndLevel() {
    // Each arm begins where its kerbs have rounded the corners to its neighbours.
    std::vector<int> trims;
    for (const Way& way : ways) {
        float metres = kCornerRadiusMetres;
        for (const int other : junctions[way.from].leaving) {
            const float angle = Angle(way.course.front().Ahead(), ways[other].course.front().Ahead()) * kDegToRad;
            if (&ways[other] == &way || angle > 0.85f * kPi) continue;
            // The first term is where the two kerb lines meet, the second the length that the
            // rounding takes up. Two streets at right angles give 4.5 / 1 + 8 / 1 = 12.5 m. Nearly
            // opposite arms are skipped above, as they form no corner and the sine nears 0.
            metres = std::max(metres,
                              (ways[other].kind->halfWidth + way.kind->halfWidth * std::cos(angle)) / std::sin(angle) +
                                  kCornerRadiusMetres / std::tan(angle / 2));
        }
        trims.push_back(RoundToInt(metres / kStationMetres));
    }
    // Only the first way of each pair is cut and levelled, and the second is rebuilt from it, so
    // the two always match. The second one's trim belongs to the far end, where it sets out.
    for (size_t index = 0; index < ways.size(); index += 2) {
        Way& way = ways[index];
        const Vec3 start = junctions[way.from].at, end = junctions[way.to].at;
        if (static_cast<int>(way.course.size()) < trims[index] + trims[index + 1] + 3)
            throw std::runtime_error(Format("the junctions at {} and {} are too close", start, end));
        way.course = {way.course.begin() + trims[index], way.course.end() - trims[index + 1]};
        const float length = static_cast<float>(way.course.size() - 1) * kStationMetres;
        const float reach = std::min(kLevellingMetres, length);
        for (float along = 0; Station & station : way.course) {
            // The pull is full at the junction and fades to nothing over reach, so all arms start
            // at the junction's height. As reach is at most length, each end is free of the
            // other's pull.
            station.at.y += (start.y - station.at.y) * SmoothStep(1, 0, along / reach) +
                            (end.y - station.at.y) * SmoothStep(1, 0, (length - along) / reach);
            along += kStationMetres;
        }
        ways[index + 1].course = Reversed(way.course);
    }
}

// Stations with the place on their left are passed over, so of the two directions the one with the
// place on its right wins. On the line itself both qualify and the earlier way is kept.
RoadNetwork::Spot RoadNetwork::Nearest(Vec2 place) const {
    Spot best{};
    float least = kInfinity;
    for (const Way& way : ways) {
        for (const Station& station : way.course) {
            const Vec2 away = place - Flat(station.at);
            if (Dot(away, away) >= least || Dot(away, Flat(station.right)) < 0) continue;
            least = Dot(away, away);
            best = {&way, station};
        }
    }
    return best;
}

// Linking gives each way a next of its own, shared with no other, so following it leads back to
// the first and each way lands in exactly one round. The pointers hold only while ways stays
// unchanged.
std::vector<std::vector<const RoadNetwork::Way*>> RoadNetwork::Rounds() const {
    std::vector<std::vector<const Way*>> rounds;
    std::set<int> seen;
    for (int first = 0; first < static_cast<int>(ways.size()); ++first) {
        if (seen.contains(first)) continue;
        rounds.emplace_back();
        for (int way = first; seen.insert(way).second; way = ways[way].next) rounds.back().push_back(&ways[way]);
    }
    return rounds;
}

}  // namespace ct::art
