// What stands along the roads out of town: rails, bend markers, signposts and hoardings.

#include "art/maps/Lot.h"
#include "platform/core/Format.h"

namespace ct::art {
namespace {

using Way = RoadNetwork::Way;

constexpr Color kGalvanised = Color::Hex(0xd3d8dd), kSignGreen = Color::Hex(0x1f7a52);
constexpr size_t kStationsPerPost = 3;
constexpr size_t kClearOfJunction = 6;  // Stations.

/// Of a bend to the left, whose outside is this way's side. A straight or a bend to the right has none.
float LeftBendRadius(const Course& course, size_t at) {
    // Needs two stations on either side; NeedsRail's check for junctions sees to that. The radius
    // is the length of four stations over the angle turned, so a turn of 0.1 gives 40 station
    // lengths.
    const float turn = -SignedAngle(course[at - 2].Ahead(), course[at + 2].Ahead(), kUp) * kDegToRad;
    return turn > 0 ? 4 * kStationMetres / turn : kInfinity;
}

// Looks at the ground 16 m past the road's edge: it must be unclaimed woods, and the station
// itself on a ground span. Then either a left bend or a drop of more than 2.2 m calls for a rail.
// With more than one lane each way a bend counts below a radius of 520, otherwise below 110.
bool NeedsRail(const Town& town, const Way& way, size_t at) {
    constexpr float kDropMetres = 2.2f;
    if (at < kClearOfJunction || at + kClearOfJunction >= way.course.size()) return false;
    const Station& station = way.course[at];
    const Vec2 beyond = Flat(station.Beside(way.kind->halfWidth + 16));
    if (station.span != Span::Ground || !town.IsFree(beyond) || town.plan.StyleAt(beyond) != "woods") return false;
    return LeftBendRadius(way.course, at) < (way.kind->lanesEachWay > 1 ? 520 : 110) ||
           town.terrain.HeightAt(beyond) < station.at.y - kDropMetres;
}

/// Its ends dip into the ground.
void AddRail(Town& town, const Ring& feet) {
    // The ends lie at foot height and the posts between carry the rail at 0.62, so its band runs
    // from 0.46 to 0.78 there.
    const auto height = [&](size_t i) { return kUp * (i == 0 || i + 1 == feet.size() ? 0.f : 0.62f); };
    for (size_t i = 1; i < feet.size(); ++i) {
        const Vec3 from = feet[i - 1] + height(i - 1), to = feet[i] + height(i), half = kUp * 0.16f;
        const Vec3 side = Normalized(Cross(kUp, to - from));
        // Facing makes one side only, so the rail is drawn once for each.
        for (const Vec3& facing : {side, -side})
            town.details += Facing({from - half, from + half, to + half, to - half}, facing, kGalvanised);
        town.details += Bar(feet[i] + side * 0.09f - kUp, to + side * 0.09f, 0.13f, kSteel);
        // Moved aside by half its thickness, so that one face of the collider lies in the plane of
        // the rail.
        town.walls += Bar(from + side * 0.4f, to + side * 0.4f, 0.8f, kWhite);
    }
}

/// A board on the outside of a tight bend, with an arrow that points round it for either direction.
void AddChevron(Town& town, const Station& station, float offset) {
    Lot lot(town, {station.Beside(offset), YawOf(station.Ahead())});
    lot.Detail(Bar(-kUp, kUp * 1.2f, 0.08f, kSteel) += Block({0, 1.2f, 0}, {0.9f, 0.9f, 0.05f}, kSignalRed));
    // The board is 0.05 thick, so the strokes stand 0.01 clear of either face. Both use the same
    // x, so the arrow points to the same side of the road from front and back.
    for (const float z : {-0.035f, 0.035f}) {
        for (const float rise : {-0.33f, 0.33f}) {
            const Ring stroke{
                {-0.28f, 1.65f, z}, {-0.02f, 1.65f, z}, {0.28f, 1.65f + rise, z}, {0.02f, 1.65f + rise, z}};
            lot.Detail(Facing(stroke, kForward * z));
        }
    }
}

void AddRails(Town& town, const Way& way) {
    constexpr size_t kShortestRail = 6;  // Posts.
    const float offset = way.kind->halfWidth + 1.5f;
    Ring feet;
    for (size_t i = 0; i < way.course.size(); i += kStationsPerPost) {
        const Station& station = way.course[i];
        // Posts are gathered until a station needs no rail. The last run is closed too, because
        // NeedsRail refuses the last stations of a way and kStationsPerPost is less than
        // kClearOfJunction.
        if (NeedsRail(town, way, i)) {
            feet.push_back(station.Beside(offset));
            if (feet.size() % 2 == 0 && LeftBendRadius(way.course, i) < 60) AddChevron(town, station, offset + 0.8f);
            continue;
        }
        if (feet.size() >= kShortestRail) AddRail(town, feet);
        feet.clear();
    }
}

/// The nearest named district that lies the way a road leaves its junction; empty when there is none.
std::string_view Destination(const Plan& plan, const Station& exit) {
    constexpr float kWidestDegrees = 42, kNearestMetres = 60;
    std::string_view name;
    float least = kInfinity;
    for (const Plan::District& district : plan.districts) {
        const Vec2 towards = district.Middle() - Flat(exit.at);
        if (district.name.empty() || Angle(towards, Flat(exit.Ahead())) > kWidestDegrees) continue;
        if (Length(towards) > kNearestMetres && Length(towards) < least) least = Length(towards), name = district.name;
    }
    // The name is a view into the plan, which has to outlive it.
    return name;
}

/// A site beside the road for something that oncoming traffic reads.
Site FacingTraffic(const Town& town, const Way& way, size_t station, float fromEdge, Vec2 size) {
    const float side = town.plan.driveOnLeft ? -1.f : 1.f;
    const Station& at = way.course[station];
    // Turned against the way's direction, so the site's front meets the drivers on it.
    return {town.terrain.PointAt(Flat(at.Beside(side * (way.kind->halfWidth + fromEdge)))), YawOf(-at.Ahead()), size};
}

void AddSignpost(Town& town, const Way& way, const Way& back) {
    constexpr size_t kStationsBefore = 14;
    if (way.course.size() < 2 * kStationsBefore) return;
    std::string text;
    float lines = 0;
    for (const int index : town.roads.junctions[way.to].leaving) {
        const Station& exit = town.roads.ways[index].course.front();
        const std::string_view name = Destination(town.plan, exit);
        // Leaves out the road back, and a name that is already on the sign.
        if (&town.roads.ways[index] == &back || name.empty() || text.find(name) != std::string::npos) continue;
        const float turn = SignedAngle(way.course.back().Ahead(), exit.Ahead(), kUp);
        text += Format("{}{} {}", lines++ > 0 ? "\n" : "", turn > 30 ? "→" : turn < -30 ? "←" : "↑", name);
    }
    const Site site = FacingTraffic(town, way, way.course.size() - kStationsBefore, 5.6f, {6, 1});
    if (text.empty() || !town.IsFree(Flat(site.Point({town.plan.driveOnLeft ? 2 : -2, 0, 0})))) return;
    // Reaches from 2 m behind the sign to 14 m in front, towards the traffic, so that later steps
    // which ask IsFree put nothing between drivers and the sign.
    town.Claim({site.Point({0, 0, 6}), site.yaw, {8, 16}});
    const float height = 0.75f * lines + 0.55f;
    Lot lot(town, site);
    lot.Solid(Bar({2, -1, -0.15f}, {2, 3, -0.15f}, 0.16f, kSteel).AddMirror());
    // The green board's front lies 0.04 before the white one's and is 0.08 smaller all round,
    // which leaves a white border.
    lot.Add(Block({0, 2.6f, 0}, {5.6f, height, 0.1f}, kRoadPaint) +=
            Block({0, 2.68f, 0.04f}, {5.44f, height - 0.16f, 0.1f}, kSignGreen));
    lot.Add(Block({0, 2.6f, -0.07f}, {5.6f, height, 0.04f}, kSteel));  // Its back, as read by the other way.
    lot.Sign(text, {0, 2.6f + height / 2, 0.13f}, 0.64f, 5);
}

/// Advertises the town's own businesses, in turn.
void AddHoarding(Town& town, const Way& way, const Plan::Place& business) {
    const Site site = FacingTraffic(town, way, way.course.size() / 2, 13, {13, 3});
    // These checks come before the claim and the random colour, so a hoarding left out changes
    // neither.
    if (way.course[way.course.size() / 2].span != Span::Ground || site.at.y < kWaterLevel + 1 || !town.IsFree(site))
        return;
    town.Claim({site.Point({0, 0, 12}), site.yaw, {14, 30}});
    const Color color = Color::FromHsv(town.random.Value(), 0.7f, 0.85f);
    Lot lot(town, site);
    lot.Solid(Bar({3.5f, -2, -0.3f}, {3.5f, 8, -0.3f}, 0.35f, kSteel).AddMirror());
    lot.Add(Block({0, 4, 0}, {12.4f, 4.9f, 0.25f}, kRoadPaint));
    lot.Add(Block({0, 4, -0.145f}, {12.4f, 4.9f, 0.04f}, kSteel));
    lot.Add(Block({0, 5.3f, 0.1f}, {12, 3.4f, 0.2f}, color).Use("Glow"));
    lot.Sign(business.name, {0, 7, 0.26f}, 1.6f, 11);
    lot.Sign("* * * * *", {0, 4.5f, 0.19f}, 1.3f, 11, color);
}

}  // namespace

void BuildWayside(Town& town) {
    constexpr size_t kStationsForHoarding = 70;
    std::vector<Plan::Place> businesses = town.plan.places;
    std::erase_if(businesses, [](const Plan::Place& place) { return place.kind != "business"; });
    size_t advertised = 0;
    for (size_t index = 0; index < town.roads.ways.size(); ++index) {
        const Way& way = town.roads.ways[index];
        if (way.kind->pavements || way.kind->dirt) continue;
        AddRails(town, way);
        // Ways come in pairs, one for each direction, so index ^ 1 is the opposite one: 6 gives 7
        // and 7 gives 6.
        AddSignpost(town, way, town.roads.ways[index ^ 1]);
        // The remainders pick 0, 3, 4, 7, 8, 11 and so on: one way of each pair, with the
        // direction changing from pair to pair.
        if (index % 4 % 3 == 0 && way.course.size() > kStationsForHoarding && !businesses.empty())
            AddHoarding(town, way, businesses[advertised++ % businesses.size()]);
    }
}

}  // namespace ct::art
