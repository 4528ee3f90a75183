// Carriageways, pavements, junctions and their paint; bridges and tunnels.

#include "art/maps/Town.h"

#include <utility>

namespace ct::art {
namespace {

using Way = RoadNetwork::Way;

constexpr Color kDirt = Color::Hex(0xb08c5e);
constexpr Color kGravel = Color::Hex(0xa7a191);
// Counted from the road's edge, not its centre line. Paved and unpaved profiles end at the same
// distance, so a corner between them changes only the height of the verge's foot.
constexpr float kVergeEndMetres = 5.4f;

Color ColorOf(const RoadKind& kind) { return kind.dirt ? kDirt : kAsphalt; }
const char* SurfaceOf(const RoadKind& kind) { return kind.dirt ? "Dirt" : "Asphalt"; }

/// (Offset from the road's edge, height): the kerb's top, the outer edge of pavement or shoulder, the foot of the
/// verge.
std::array<Vec2, 3> ProfileOf(const RoadKind& kind) {
    // The kerb climbs 0.12 m within 0.2 m, the pavement stays level out to 3.6 m, and the verge
    // then falls to 0.4 m below the road at 5.4 m.
    if (kind.pavements) return {{{0.2f, kKerbMetres}, {kPavementMetres, kKerbMetres}, {kVergeEndMetres, -0.4f}}};
    return {{{0.2f, 0}, {1.5f, -0.01f}, {kVergeEndMetres, -0.5f}}};
}

/// What lies right of a road's edge. Along a corner it changes from one kind of road's to the other's.
void AddRoadside(Town& town, const Course& edge, const RoadKind& first, const RoadKind& last) {
    // `edge` must already be shifted out to the road's edge, since the profile's offsets start
    // there. One paved end is enough to lay slabs along the whole course, so a pavement tapers
    // into an unpaved road's shoulder instead of stopping short.
    const bool paved = first.pavements || last.pavements;
    const auto point = [&](size_t i, size_t step) {
        // The share runs from 0 at the first station to 1 at the last. Half-way round a corner
        // from a paved to an unpaved road, step 1 lies (3.6 + 1.5) / 2 = 2.55 m out. With a single
        // station the divisor would be zero, but the loop below then has no piece to ask for.
        const Vec2 it = Lerp(ProfileOf(first)[step], ProfileOf(last)[step],
                             static_cast<float>(i) / static_cast<float>(edge.size() - 1));
        Vec3 at = edge[i].Beside(it.x, it.y);
        // The foot is sunk at least 0.15 m into the terrain, so that no gap opens under the verge
        // where the land lies low.
        if (step == 2) at.y = std::min(at.y, town.terrain.HeightAt(Flat(at)) - 0.15f);
        return at;
    };
    float along = 0;
    for (size_t i = 1; i < edge.size(); ++i) {
        const Vec3 from = edge[i - 1].at, to = edge[i].at;
        // The length is added before bridges and tunnels are skipped, so the slabs' texture
        // continues behind them as if they had been paved.
        const float start = std::exchange(along, along + Distance(from, to));
        if (edge[i - 1].span != Span::Ground) continue;
        if (paved) {
            town.Pave({from, to, point(i, 0), point(i - 1, 0)}, Color::Hex(0xe9e6df));
            Shape slabs =
                Facing({point(i - 1, 0), point(i, 0), point(i, 1), point(i - 1, 1)}, kUp, kPaving).Use("Paving");
            // Corners are recognised by exact comparison. That works because `point` returns the
            // same floats for the same arguments, so don't move the shape before this step.
            // Dividing by 7.2 puts the outer edge at u = 0.5 and advances v by 1 for 7.2 m of
            // kerb.
            town.ground += slabs.EachCorner([&](Corner& it) {
                const bool atEnd = it.position == point(i, 0) || it.position == point(i, 1);
                const bool outer = it.position == point(i, 1) || it.position == point(i - 1, 1);
                it.uv = Vec2(outer ? kPavementMetres : 0, atEnd ? along : start) / (2 * kPavementMetres);
            });
            town.floors["Asphalt"] += slabs;
        } else {
            // Neither road is paved here, and `first` alone decides the surface: a corner from
            // dirt to asphalt keeps a dirt shoulder all the way round.
            town.Pave({from, to, point(i, 1), point(i - 1, 1)}, first.dirt ? Lerp(kDirt, kGrass, 0.45f) : kGravel,
                      SurfaceOf(first));
        }
        town.Pave({point(i - 1, 1), point(i, 1), point(i, 2), point(i - 1, 2)}, LandColor(town, point(i, 2)),
                  paved ? "Asphalt" : "Grass");
    }
}

/// The right half of a cross-section, from the middle outwards, pulled from one station to the next. The faces look to
/// the left of the way that the outline runs: up, for one that runs outwards.
Shape Sweep(const Station& from, const Station& to, const Outline& outline, Color color) {
    // Outline points are metres right of and above the centre line. Neighbouring points span one
    // quad, so n points give n - 1 quads, and fewer than two give an empty shape.
    Shape shape;
    for (size_t i = 1; i < outline.size(); ++i) {
        const Vec2 a = outline[i - 1], b = outline[i];
        shape += Facing({from.Beside(a.x, a.y), from.Beside(b.x, b.y), to.Beside(b.x, b.y), to.Beside(a.x, a.y)},
                        from.right * (a.y - b.y) + kUp * (b.x - a.x), color);
    }
    return shape;
}

// Both are built by halves, each way its own side.

void AddBridgePiece(Town& town, const Station& from, const Station& to, float edge) {
    const Shape deck = Sweep(from, to, {{0, 0}, {edge + 1.2f, 0}}, kAsphalt.Shaded(0.93f));
    // The outline climbs the parapet's inner face, crosses its top, drops down the outside and
    // returns underneath to the middle. That order makes the faces look at the road, up, outwards
    // and down; reversing it would turn them inside out.
    const Shape parapet = Sweep(
        from, to,
        {{edge + 1.2f, 0}, {edge + 1.3f, 1}, {edge + 1.8f, 1}, {edge + 1.8f, -0.9f}, {edge - 1, -1.7f}, {0, -1.7f}},
        kPaving);
    town.buildings += deck, town.buildings += parapet;
    town.floors["Asphalt"] += deck;
    town.walls += parapet;
}

/// A red arch with hangers along one side of a bridge, on two piers.
void AddArch(Town& town, const Course& span, float edge) {
    // `span` must not be empty, and it is the unthinned course, so that an index stands for a
    // roughly even distance along the bridge.
    constexpr int kSteps = 12;
    const float rise = Distance(span.front().at, span.back().at) * 0.17f;
    Vec3 before;
    for (int step = 0; step <= kSteps; ++step) {
        const float t = static_cast<float>(step) / kSteps;
        // The feet stand 8% in from either end: with 101 stations, the steps run from station 8 to
        // station 92.
        const Station& station = span[RoundToInt(Lerp(0.08f, 0.92f, t) * static_cast<float>(span.size() - 1))];
        // A parabola: 0 at both feet and exactly `rise` at t = 0.5.
        const float height = 4 * rise * t * (1 - t);
        const Vec3 top = station.Beside(edge + 2.3f, height);
        if (step > 0) town.buildings += Bar(before, top, 1.1f, kSignalRed);
        // True for steps 0 and 12, the two feet, which get a pier where the steps between get a
        // hanger.
        if (step % kSteps == 0) {
            const Shape pier = Block(Lift(Flat(top), -6), {3, top.y + 7, 3}, kPaving);
            town.buildings += pier, town.walls += pier;
        } else {
            town.buildings += Bar(station.Beside(edge + 2.3f, -0.5f), top, 0.22f, kRoadPaint);
        }
        // Near the crown a brace runs in to the centre line. The call for the other side brings
        // its own half, and the two meet over the road. Steps 3 to 9 qualify: step 3 has 0.75 of
        // the rise, step 2 only 0.56.
        if (height > 0.7f * rise) town.buildings += Bar(top, station.Beside(0, height), 0.5f, kSignalRed);
        before = top;
    }
}

// Builds the right half of the tube and the whole portal at the span's front. AddStretch calls it
// a second time with the span reversed, which adds the other half and the far portal.
void AddTunnel(Town& town, const Course& span, float edge) {
    constexpr size_t kStationsPerLamp = 6;
    constexpr float kRoof = 6.4f, kShell = 8.2f;
    const float wall = edge + 1.2f, outer = edge + 3.2f;
    // No sun gets in, so the lamps' pools are painted on.
    for (size_t i = 0; i + 1 < span.size(); i += kStationsPerLamp / 2) {
        // Pieces are three stations long, half the distance between lamps; the last one is cut off
        // at the span's end.
        const Station &from = span[i], &to = span[std::min(i + kStationsPerLamp / 2, span.size() - 1)];
        // Pieces starting at stations 0, 6 and 12 are bright at their start, those at 3 and 9 at
        // their end, so the light peaks at multiples of six and fades between them.
        const bool litAtStart = i % kStationsPerLamp == 0;
        const Shape road = Sweep(from, to, {{0, 0}, {wall, 0}}, kAsphalt);
        Shape inside = Sweep(from, to, {{wall, 0}, {wall, 1.1f}}, Color::Hex(0x4c7f96));
        inside += Sweep(from, to, {{wall, 1.1f}, {wall, 4}}, Color::Hex(0xd8d2c0));
        inside += Sweep(from, to, {{wall, 4}, {wall - 2.4f, kRoof}, {0, kRoof}}, Color::Hex(0x77746e));
        const Shape shell = Sweep(from, to, {{0, kShell}, {outer, kShell}, {outer, -2}}, kConcrete);
        // `inside` has to be added to the walls here, before the road is merged into it for the
        // glowing shape below.
        town.walls += inside, town.walls += shell;
        town.floors["Asphalt"] += road;
        town.buildings += shell;
        town.buildings += (inside += road).Use("Glow").EachCorner([&](Corner& it) {
            // The sign tells on which side of the piece's midpoint a corner lies, measured along
            // the road.
            const bool atStart = Dot(it.position - (from.at + to.at) / 2.f, from.Ahead()) < 0;
            it.color =
                it.color.ToColor() * (atStart == litAtStart ? Color(0.86f, 0.76f, 0.6f) : Color(0.56f, 0.52f, 0.48f));
        });
        // A lamp hangs where a piece starts bright, except right in the portal. At 2.8 m in from
        // the wall it is under the flat part of the roof, which begins at 2.4 m.
        if (!litAtStart || i == 0) continue;
        const Vec3 lamp = from.Beside(wall - 2.8f, kRoof - 0.15f);
        town.details += Bar(lamp - from.Ahead(), lamp + from.Ahead(), 0.3f, Color::Hex(0xfff0c8)).Use("Glow");
        town.Mark("flares", lamp - kUp * 0.2f);
    }
    // The portal faces the traffic that comes in.
    const Outline portal{{0, kRoof},      {wall - 2.4f, kRoof},          {wall, 4},         {wall, -2},
                         {outer + 7, -2}, {outer + 1.5f, kShell + 1.6f}, {0, kShell + 1.6f}};
    const Mat4 frame = Compose(span.front().at, LookRotation(span.front().Ahead()));
    constexpr float kCourseMetres = 4;  // The side of the stone courses' texture.
    constexpr Color kStone = Color::Hex(0xc9c2b4), kCoping = Color::Hex(0x8d887e);
    Shape mouth = Extrude(portal, 2).AddMirror().Paint(kStone);
    // The texture is projected along the axis that a face looks down, so this must come before the
    // transform, while positions and normals are still in the portal's own axes. A face 8 m wide
    // shows the texture twice.
    mouth.Use("Tiles").EachCorner([](Corner& it) {
        const Vec3 n = it.normal, at = it.position;
        it.uv = (std::abs(n.z) > 0.7f   ? Vec2{at.x, at.y}
                 : std::abs(n.x) > 0.7f ? Vec2{at.z, at.y}
                                        : Vec2{at.x, at.z}) /
                kCourseMetres;
    });
    mouth.Transform(frame);
    town.buildings += mouth, town.walls += mouth;
    town.buildings += Box({2 * (outer + 1.5f) + 0.6f, 0.45f, 2.5f})
                          .Move({0, kShell + 1.6f + 0.2f, 0})
                          .Paint(kCoping)
                          .Transform(frame);
    town.buildings +=
        Box({2 * wall - 5, 0.5f, 0.2f}).Move({0, kRoof + 0.35f, -1.1f}).Paint(kSignalYellow).Transform(frame);
}

void MarkTunnelZones(Town& town, const Course& span, float edge) {
    // One box covers both directions. A tolerance of 1 m keeps the boxes few, and the extra metre
    // of length makes neighbours overlap by about half a metre at each end.
    const Course pieces = Thinned(span, 1, 1, 60);
    for (size_t i = 1; i < pieces.size(); ++i) {
        const Vec3 run = pieces[i].at - pieces[i - 1].at;
        town.Mark("tunnels", pieces[i - 1].at + run / 2.f, YawOf(run))
            .Set("size", PointToJson({2 * edge + 4, 6, Length(run) + 1}));
    }
}

/// With the first station after it, where the next piece of road begins.
Course SpanOf(const Course& course, Span span) {
    // Finds the first unbroken run. For ground, ground, bridge, bridge, ground it returns the last
    // three stations. The extra one is needed because a piece has the span of its first station,
    // so the last bridge piece ends on ground. Without a match the result is empty.
    const auto first = std::ranges::find(course, span, &Station::span);
    const auto last = std::find_if(first, course.end(), [&](const Station& it) { return it.span != span; });
    return {first, last == course.end() ? last : last + 1};
}

void AddRuts(Town& town, const Way& way) {
    // Offsets are to the right of this way; the way back adds the ruts on the other side.
    for (const float offset : {0.95f, 2.5f}) {
        const Course line = Shifted(Thinned(way.course, 0.1f, 0.008f, 40), offset);
        for (size_t i = 1; i < line.size(); ++i)
            town.Stripe(line[i - 1].at + kUp * 0.02f, line[i].at + kUp * 0.02f, 0.5f, kDirt.Shaded(0.84f));
    }
}

void AddPaint(Town& town, const Way& way, bool withCentre) {
    const RoadKind& kind = *way.kind;
    if (kind.dirt) return AddRuts(town, way);
    // Crossings need a real junction with more than two arms, and a stretch long enough to hold
    // one.
    const bool crossing = kind.pavements && town.roads.junctions[way.to].leaving.size() > 2 && way.course.size() > 12;
    // Paint stops three stations short of the junctions in town. Short courses give up less: 7
    // stations allow 7 / 2 - 1 = 2 at each end, which leaves 3. The course needs at least two
    // stations.
    const size_t margin = kind.pavements ? std::min<size_t>(3, way.course.size() / 2 - 1) : 0;
    const Course course(way.course.begin() + static_cast<int>(margin), way.course.end() - static_cast<int>(margin));
    const auto solid = [&](float offset, Color color) {
        const Course line = Shifted(Thinned(course, 0.1f, 0.004f, 40), offset);
        for (size_t i = 1; i < line.size(); ++i) town.Stripe(line[i - 1].at, line[i].at, 0.16f, color);
    };
    const auto dashed = [&](float offset) {
        // A dash covers two steps out of five: stations 1 to 3, 6 to 8, and so on. It uses the
        // unthinned course, since thinning would make the dashes uneven.
        for (size_t i = 1; i + 2 < course.size(); i += 5)
            town.Stripe(course[i].Beside(offset), course[i + 2].Beside(offset), 0.17f);
    };
    // Both ways paint their own line at 0.17 m, which together make the double yellow line in the
    // middle.
    if (kind.lanesEachWay > 1) solid(0.17f, kSignalYellow), dashed(kind.halfWidth / 2 - 0.1f);
    // A single dashed line lies on the centre that both ways share, so AddStretch asks for it from
    // one of them.
    if (kind.lanesEachWay == 1 && withCentre) dashed(0);
    if (!kind.pavements) solid(kind.halfWidth - 0.3f, kRoadPaint);
    if (!crossing) return;
    const Station &end = way.course.back(), &before = way.course[way.course.size() - 3], &stop = course.back();
    for (float offset = 0.55f; offset < kind.halfWidth - 0.4f; offset += 1.1f)
        town.Stripe(Lerp(before.Beside(offset), end.Beside(offset), 0.2f), end.Beside(offset), 0.55f);
    const float side = town.plan.driveOnLeft ? -1.f : 1.f;
    // The line spans the half of the road on which traffic approaches the junction: left of the
    // way's direction where driving is on the left.
    town.Stripe(stop.Beside(0.3f * side), stop.Beside((kind.halfWidth - 0.3f) * side), 0.4f);
}

void AddStretch(Town& town, const Way& way, const Way& back) {
    const RoadKind& kind = *way.kind;
    const float edge = kind.halfWidth;
    const Course course = Thinned(way.course, kind.lanesEachWay > 1 ? 0.1f : 0.05f, 0.008f, 40);
    // Both sides must turn at the same stations, and a piece is of the span that it begins in.
    Course opposite = Reversed(course);
    // Reversing the stations leaves each span at what is now the end of its piece, so spans move
    // one place forward. Ground, bridge, ground has the pieces ground and bridge; shifted, its
    // reverse starts with bridge, as it should.
    for (size_t i = 1; i < opposite.size(); ++i) opposite[i - 1].span = opposite[i].span;
    for (size_t i = 1; i < course.size(); ++i) {
        const Station &from = course[i - 1], &to = course[i];
        if (from.span == Span::Ground)
            town.Pave({from.Beside(-edge), from.Beside(edge), to.Beside(edge), to.Beside(-edge)}, ColorOf(kind),
                      SurfaceOf(kind));
    }
    Course tunnel = SpanOf(way.course, Span::Tunnel), bridge = SpanOf(way.course, Span::Bridge);
    if (!tunnel.empty()) MarkTunnelZones(town, tunnel, edge);
    for (const Course& side : {course, opposite}) {
        AddRoadside(town, Shifted(side, edge), kind, kind);
        for (size_t i = 1; i < side.size(); ++i) {
            if (side[i - 1].span == Span::Bridge) AddBridgePiece(town, side[i - 1], side[i], edge);
        }
        if (!tunnel.empty()) AddTunnel(town, tunnel, edge);
        if (!bridge.empty()) AddArch(town, bridge, edge);
        // The next pass builds the other side, which sees the tunnel and bridge from their far
        // ends.
        tunnel = Reversed(tunnel), bridge = Reversed(bridge);
    }
    AddPaint(town, way, true);
    AddPaint(town, back, false);
    // `back` runs along the same centre line, so claiming along one way covers both.
    for (const Station& station : way.course)
        town.Claim(Flat(station.at), edge + (kind.pavements ? kPavementMetres - 0.3f : 4.5f));
}

/// The slice of a junction from the end of one way round the corner into the next.
void AddCorner(Town& town, const Way& way, const Way& next) {
    const RoadNetwork::Junction& junction = town.roads.junctions[way.to];
    const bool dirt = std::ranges::all_of(junction.leaving, [&](int arm) { return town.roads.ways[arm].kind->dirt; });
    const Station &end = way.course.back(), &start = next.course.front();
    const Course kerb =
        Bend({end.Beside(way.kind->halfWidth), end.right}, {start.Beside(next.kind->halfWidth), start.right});
    // Starting from the left edge makes the first triangle of the fan span the mouth of the road.
    // The fan then follows the kerb to the next road's right edge, where the slice of the way
    // arriving there begins.
    Vec3 before = end.Beside(-way.kind->halfWidth);
    for (const Station& station : kerb) {
        town.Pave({junction.at, before, station.at}, dirt ? kDirt : kAsphalt, dirt ? "Dirt" : "Asphalt");
        // Samples on the kerb, and between its stations, are repeated at a third and two thirds of
        // the way to the middle, so the claimed discs cover the slice and not just its rim.
        for (const float share : {0.f, 0.33f, 0.66f}) {
            town.Claim(Flat(Lerp(station.at, junction.at, share)), kPavementMetres - 0.3f);
            town.Claim(Flat(Lerp(Lerp(before, station.at, 0.5f), junction.at, share)), kPavementMetres - 0.3f);
        }
        before = station.at;
    }
    town.Claim(Flat(junction.at), 7);
    AddRoadside(town, kerb, *way.kind, *next.kind);
}

}  // namespace

// The terrain must have been formed first, because the verges read its heights. Ways come in
// pairs, so stretches go two by two, but each way has a corner of its own at its end.
void BuildRoads(Town& town) {
    const std::vector<Way>& ways = town.roads.ways;
    for (size_t way = 0; way < ways.size(); way += 2) AddStretch(town, ways[way], ways[way + 1]);
    for (const Way& way : ways) AddCorner(town, way, ways[way.next]);
}

}  // namespace ct::art
