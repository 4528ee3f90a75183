/*
 * Turns a comma-separated script into a course: a pen, `now`, carries position, heading and
 * attributes, and the moving words copy it into `stations` about once a metre. Words such as width
 * or edge change the pen for what follows, while fixture words store a copy of it with a number,
 * so the order of the script matters. Trace then checks the result against the yard and shifts it
 * there, unless its first station lies on a road.
 */
#include "art/missions/Course.h"

#include <iterator>
#include <map>
#include <sstream>

#include "platform/core/Format.h"

namespace ct::art {
namespace {

// The scenery's BuildFixture takes a kind that it does not name for a parking spot, so this list
// is what rejects a misspelt word.
constexpr std::string_view kFixtures[] = {"bay",    "kerb", "box",    "garage", "finish", "hoop", "crates",
                                          "tunnel", "rows", "slider", "gate",   "hammer", "cone"};

float YawOf(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadToDeg; }

/// Walks a script, leaving stations behind.
class Tracer {
public:
    explicit Tracer(const RoadGraph& roads) : roads(roads) {}

    void Obey(const std::string& sentence) {
        std::istringstream words(sentence);
        std::string verb;
        if (!(words >> verb)) return;
        if (verb == "edge") return void(words >> now.edge);
        std::vector<float> n{std::istream_iterator<float>(words), {}};
        // Roads take a list of any length, so this comes before the numbers are padded with zeros
        // or cut to three.
        if (verb == "road") return FollowRoads(n);
        n.resize(3);

        // A turn is given as angle and radius: `left 90 10` is 15.7 m long and turns by -90 in 16
        // steps. `kick` is steepest at its end and `land` at its start.
        const std::map<std::string_view, std::function<void()>> verbs{
            {"width", [&] { now.width = n[0]; }},
            {"speed", [&] { now.kmh = n[0]; }},
            {"bank", [&] { nextBank = n[0]; }},
            {"pool", [&] { now.pool = true; }},
            {"back", [&] { TurnBack(); }},
            {"go", [&] { Advance(n[0], 0, Eased(n[1])); }},
            {"left", [&] { Advance(n[0] * kDegToRad * n[1], -n[0], Eased(n[2])); }},
            {"right", [&] { Advance(n[0] * kDegToRad * n[1], n[0], Eased(n[2])); }},
            {"kick", [&] { Advance(n[0], 0, [&](float t) { return n[1] * std::pow(t, 1.5f); }); }},
            {"gap", [&] { Leap(n[0], n[1]); }},
            {"land", [&] { Advance(n[0], 0, [&](float t) { return -n[1] * (1 - std::pow(1 - t, 1.5f)); }); }},
            {"bumps",
             [&] { Advance(n[0] * n[1], 0, [&](float t) { return n[2] * (1 - std::cos(2 * kPi * n[0] * t)) / 2; }); }},
            {"shift", [&] { Weave(n[0], [&](float t) { return SmoothStep(0, n[1], t); }); }},
            {"slalom", [&] { Slalom(RoundToInt(n[0]), n[1], n[2]); }}};
        if (const auto found = verbs.find(verb); found != verbs.end()) return found->second();
        if (std::ranges::count(kFixtures, verb) == 0)
            throw std::runtime_error(Format("\"{}\" is no word of a course", verb));
        course.fixtures.push_back({verb, now, n[0]});
    }

    Course course;

private:
    using Profile = std::function<float(float share)>;

    static Profile Eased(float rise) {
        return [rise](float t) { return SmoothStep(0, rise, t); };
    }

    void Mark() { course.stations.push_back(now); }

    void Advance(float length, float turn, const Profile& rise) {
        if (course.stations.empty()) Mark();
        // Steps are a metre at most: 2.5 m makes three of 0.83 m. The minimum of one avoids a
        // division by zero.
        const int steps = std::max(CeilToInt(length), 1);
        const float bankBefore = now.bank, levelBefore = level, ground = now.at.y - now.height;
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // Half of the step's turn is added to the heading, so the step is a chord of the arc
            // and does not drift outwards.
            now.at += Euler(0, now.yaw + turn / steps / 2, 0) * kForward * (length / steps);
            now.yaw += turn / steps;
            now.bank = SmoothStep(bankBefore, nextBank, t);
            // `level` may fall below zero and carries on from there, while the deck stops at the
            // ground.
            level = levelBefore + rise(t);
            // A banked deck pivots about its lower edge.
            now.height = std::max(level, 0.f) + now.width / 2 * std::sin(std::abs(now.bank) * kDegToRad);
            now.at.y = ground + now.height;
            Mark();
        }
    }

    void Leap(float length, float drop) {
        now.gap = true;
        Advance(length, 0, [drop](float t) { return -drop * t; });
        // The last station is where the car lands, so the deck starts again there.
        now.gap = course.stations.back().gap = false;
    }

    void TurnBack() {
        // Yaw is that of the travel, so a station with the opposite heading is added on the same
        // spot.
        now.yaw += 180;
        now.reversing = !now.reversing;
        Mark();
    }

    /// Straight on, but `aside` metres to the right of the line.
    void Weave(float length, const Profile& aside) {
        if (course.stations.empty()) Mark();
        const Station start = now;
        const auto place = [&](float t) { return start.at + start.Heading() * Vec3{aside(t), 0, length * t}; };
        const int steps = CeilToInt(length);
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            now.at = place(t);
            // The heading comes from a point just ahead; the last station takes the old heading
            // back so that the next word starts parallel to the line.
            now.yaw = step == steps ? start.yaw : YawOf(place(t + 0.001f) - now.at);
            Mark();
        }
    }

    void Slalom(int cones, float spacing, float swing) {
        for (int cone = 1; cone <= cones; ++cone) {
            Station at = now;
            at.at += now.Heading() * kForward * (spacing * cone);
            course.fixtures.push_back({"cone", at, cone % 2 ? -1.f : 1.f});
        }
        Weave(spacing * (cones + 1), [=](float t) {
            // At cone 1 the cosine is -1, so the line passes `swing` to the right, and that cone's
            // value of -1 stands for the left. The ease brings the line back to the middle at both
            // ends.
            const float along = t * (cones + 1), ease = SmoothStep(0, 1, std::min(along, cones + 1 - along));
            return -swing * std::cos(kPi * along) * ease;
        });
    }

    void FollowRoads(const std::vector<float>& numbers) {
        std::vector<Vec2> via;
        for (size_t i = 0; i + 1 < numbers.size(); i += 2) via.emplace_back(numbers[i], numbers[i + 1]);
        const std::vector<Vec3> line = roads.Route(via);
        now.onRoad = true;
        for (size_t i = 0; i < line.size(); ++i) {
            now.at = line[i];
            now.yaw = YawOf(line[std::min(i + 2, line.size() - 1)] - line[i < 2 ? 0 : i - 2]);
            Mark();
        }
        now.onRoad = false;
    }

    const RoadGraph& roads;
    Station now;
    float level = 0;
    float nextBank = 0;
};

}  // namespace

Course Course::Trace(const std::string& script, const RoadGraph& roads, const Bounds& yard) {
    Tracer tracer(roads);
    std::istringstream sentences(script);
    for (std::string sentence; std::getline(sentences, sentence, ',');) tracer.Obey(sentence);
    Course& course = tracer.course;
    // `at` throws when the script made no station.
    if (course.stations.at(0).onRoad) return course;

    course.yard = yard;
    const Bounds extent = course.Extent();
    if (extent.Size().x > yard.Size().x || extent.Size().z > yard.Size().z)
        throw std::runtime_error(
            Format("at {:.0f} by {:.0f} m it does not fit the yard", extent.Size().x, extent.Size().z));
    // The height of the course is left out, so its ground, not its middle, comes to the yard's
    // level.
    const Vec3 offset = yard.Center() - extent.Center() * Vec3{1, 0, 1};
    for (Station& station : course.stations) station.at += offset;
    // Fixtures hold their own copies of a station, so they need the same shift.
    for (Fixture& fixture : course.fixtures) fixture.where.at += offset;
    return course;
}

Bounds Course::Extent() const {
    Bounds extent;
    for (const Station& station : stations)
        extent.Add(Bounds::FromCenter(station.at, {station.width + 2, 0, station.width + 2}));
    return extent;
}

const Fixture* Course::Find(std::string_view kind) const {
    const auto found = std::ranges::find(fixtures, kind, &Fixture::kind);
    // The pointer goes into `fixtures` and lasts only while that vector is unchanged.
    return found == fixtures.end() ? nullptr : &*found;
}

}  // namespace ct::art
