/*
 * Builds a course's model and the shape for its picture. The constructor runs the builders in
 * turn; they add to shared shapes: `visible` for what is drawn, `floor` for the deck's top,
 * `walls` for solid bodies and `likeness` for the picture alone. Props such as cones and parked
 * cars become named nodes in the model and geometry only in the likeness. At the end `visible` is
 * copied into the likeness and the shapes go to the builder, so whatever adds to them has to run
 * before that.
 */
#include "art/missions/Scenery.h"

#include <utility>

namespace ct::art {
namespace {

constexpr Color kOrange = Color::Hex(0xff7a1c), kRed = Color::Hex(0xd9362f), kYellow = Color::Hex(0xffc82e);
constexpr Color kChalk = Color::Hex(0xf2f2ee), kConcrete = Color::Hex(0xb9b7b0), kSteel = Color::Hex(0x4c5560);
constexpr Color kGuide = Color::Hex(0x35e08a), kDeck = Color::Hex(0x3f78c8), kWater = Color::Hex(0x3db5d8);
constexpr Color kPaints[] = {Color::Hex(0xc4452f), Color::Hex(0x2f6fb3), Color::Hex(0x3c9a62), Color::Hex(0xe0a526),
                             Color::Hex(0xdfe2e5)};
constexpr float kSlab = 0.35f;       // m.
constexpr float kDrivable = 0.004f;  // m; a lower deck is the ground itself.
constexpr float kPaintLift = 0.025f;
constexpr float kConeInPicture = 2.4f;  // At its true size it would be less than a pixel.
constexpr float kCameraTurn = 14;  // Degrees; the overview's and the result's panels cover the right of the screen.

Json PointToJson(Vec3 point) {
    const Vec3 rounded = glm::round(point * 100.f) / 100.f;
    return Json::Array({rounded.x, rounded.y, rounded.z});
}

// Leaves out the station's bank; z runs along the travel and x to its right.
Mat4 PlaceOf(const Station& station) { return Compose(station.at, station.Heading()); }

Shape Block(Vec3 foot, Vec3 size, Color color, float bevel = 0) {
    return Box(size, bevel).Paint(color).Move(foot + kUp * (size.y / 2));
}

// The order of the corners decides which side faces out, so mirrored quads need Flip.
Shape Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    return Shape().AddPolygon(std::array{a, b, c, d}).Paint(color);
}

/// Lying on the ground.
Shape Patch(Vec2 middle, Vec2 size, Color color, float lift = kPaintLift) {
    const Vec2 low = middle - size / 2.f, high = middle + size / 2.f;
    return Quad({low.x, lift, low.y}, {low.x, lift, high.y}, {high.x, lift, high.y}, {high.x, lift, low.y}, color);
}

Shape Container(Vec3 size, Color color) {
    Shape box = Block({}, size, color, 0.04f);
    for (float z = 0.35f - size.z / 2; z < size.z / 2 - 0.2f; z += 0.55f)
        box += Block({0, 0.15f, z}, {size.x + 0.06f, size.y - 0.3f, 0.2f}, color.Shaded(0.82f));
    return box;
}

/// Stripes along x.
Shape Hazard(Vec3 foot, Vec3 size) {
    const int stripes = std::max(RoundToInt(size.x / 0.6f), 1);
    Shape bar;
    for (int i = 0; i < stripes; ++i)
        bar += Block(foot + kRight * (size.x * ((i + 0.5f) / stripes - 0.5f)), {size.x / stripes, size.y, size.z},
                     i % 2 ? kSteel.Shaded(0.5f) : kYellow);
    return bar;
}

// `halfWidth` runs to the middle of a post 0.4 m thick, so the opening is 0.4 m narrower than
// twice that.
Shape Frame(float halfWidth, float height, Color color) {
    Shape frame = Block({halfWidth, 0, 0}, {0.4f, height, 0.4f}, color, 0.04f).AddMirror();
    return frame += Block({0, height, 0}, {2 * halfWidth + 0.4f, 0.4f, 0.4f}, color, 0.04f);
}

// Floor and walls need only their positions; the other corner data becomes the same everywhere.
Shape PositionsOnly(Shape shape) {
    return shape.Use("Lit").EachCorner([](Corner& corner) { corner = {corner.position, kUp}; });
}

}  // namespace

Shape Cone() {
    Shape cone = Block({}, {0.44f, 0.04f, 0.44f}, kOrange.Shaded(0.8f));
    // Each section starts at the radius and height where the one below ends, so a change to one
    // must be made in both.
    cone += Lathe({{0.17f, 0.04f}, {0.12f, 0.3f}}, 8, 60).Paint(kOrange);
    cone += Lathe({{0.12f, 0.3f}, {0.085f, 0.48f}}, 8, 60).Paint(kChalk);
    return cone += Lathe({{0.085f, 0.48f}, {0.035f, 0.74f}, {0, 0.74f}}, 8, 60).Paint(kOrange);
}

Shape Crate() {
    constexpr Color kCardboard = Color::Hex(0xcf9f62);
    // The band stands 5 mm proud of the box; the pile of crates uses the same 0.905 m as its row
    // height.
    return Block({}, Vec3{0.9f}, kCardboard, 0.02f) += Block({}, {0.14f, 0.905f, 0.91f}, kCardboard.Shaded(0.7f));
}

Scenery::Scenery(const Course& course) : course(course) {
    builder.Define({"Glow", "Unlit"});
    builder.Define({"Arrow", "Transparent", {{"_Color", kGuide}}, {}, {{"_MainTex", "Missions/Arrow"}}});
    builder.Define({"Veil", "Transparent"});
    builder.Define({.name = "Leaves", .textures = {{"_MainTex", "Town/Leaves"}}});
    BuildDeck();
    BuildEdges();
    BuildPool();
    BuildArrows();
    for (const Fixture& fixture : course.fixtures) BuildFixture(fixture);
    AddPosesAndRoute();
    likeness += visible;
    builder.Add("Course", visible);
    if (!floor.faces.empty()) builder.Add("Floor", PositionsOnly(floor));
    if (!walls.faces.empty()) builder.Add("Walls", PositionsOnly(walls));
}

bool Scenery::OnRoute(Vec3 point, float distance) const {
    return std::ranges::any_of(course.stations, [&](const Station& station) {
        // The limit on height keeps a deck from counting as the road that it crosses above or
        // below.
        return std::abs(station.at.y - point.y) < 2.5f && Length((station.at - point) * Vec3{1, 0, 1}) < distance;
    });
}

void Scenery::Solid(const Shape& shape) {
    visible += shape;
    walls += shape;
}

void Scenery::Prop(const std::string& name, const Shape& shape, const Mat4& place) {
    // The model gets only a named node with a place; the shape is for the picture, where cones are
    // enlarged.
    builder.Node(name, Vec3(place[3]), ModelBuilder::kRoot, glm::quat_cast(place));
    likeness += Shape(shape).Scale(Vec3{name == "Cone" ? kConeInPicture : 1}).Transform(place);
}

void Scenery::ParkCar(Vec3 at, float yaw) {
    const Color paint = kPaints[parkedCars++ % std::size(kPaints)];
    Shape car = Block({0, 0.2f, 0}, {1.8f, 0.7f, 4.3f}, paint, 0.2f);
    car += Block({0, 0.8f, -0.2f}, {1.6f, 0.6f, 2.3f}, kSteel.Shaded(0.6f), 0.2f);
    car += Block({0, 1.36f, -0.2f}, {1.3f, 0.08f, 1.8f}, paint);
    Prop("ParkedCar", car, Compose(at, Euler(0, yaw, 0)));
}

void Scenery::BuildDeck() {
    constexpr float kBorder = 0.22f;
    constexpr size_t kPillarEvery = 9;
    for (size_t i = 1; i < course.stations.size(); ++i) {
        const Station &a = course.stations[i - 1], &b = course.stations[i];
        // Both ends must be off the gap, and at least one above the ground, so the foot of a ramp
        // is built too.
        if (a.gap || b.gap || std::max(a.height, b.height) < kDrivable) continue;
        const auto strip = [&](float from, float to, float inset, Color color) {
            const auto across = [&](const Station& s, float side) {
                return s.Beside(side * (s.width / 2 - inset), 0.01f);
            };
            return Quad(across(a, from), across(b, from), across(b, to), across(a, to), color);
        };
        const auto under = [](const Station& s, float side) {
            Vec3 point = s.Beside(side * s.width / 2);
            // Under 1.6 m the sides go down to the ground; higher up the deck is a slab 0.35 m
            // thick with open space below.
            point.y = s.height < 1.6f ? s.at.y - s.height : point.y - kSlab;
            return point;
        };
        visible += strip(-1, 1, kBorder, kDeck.Shaded(i / 3 % 2 ? 1 : 0.93f));
        floor += strip(-1, 1, 0, kDeck);
        Shape hull = Quad(under(a, 1), under(b, 1), under(b, -1), under(a, -1), kSteel);
        for (const float side : {-1.f, 1.f}) {
            const auto top = [&](const Station& s, float inset) {
                return s.Beside(side * (s.width / 2 - inset), 0.01f);
            };
            Shape border = Quad(top(a, kBorder), top(b, kBorder), top(b, 0), top(a, 0), i % 2 ? kChalk : kYellow);
            Shape flank = Quad(top(a, 0), top(b, 0), under(b, side), under(a, side), kSteel.Shaded(1.5f));
            // On the left the same corner order faces inwards, hence the flip.
            visible += side > 0 ? border : border.Flip();
            hull += side > 0 ? flank : flank.Flip();
        }
        const auto cap = [&](const Station& s) {
            return Quad(under(s, -1), s.Beside(-s.width / 2), s.Beside(s.width / 2), under(s, 1), kYellow);
        };
        // A deck's open end is closed at the start or end of the course and beside a gap.
        if (i < 2 || course.stations[i - 2].gap) hull += cap(a);
        if (i + 1 == course.stations.size() || course.stations[i + 1].gap) hull += cap(b).Flip();
        Solid(hull);

        const Vec3 foot = b.at - kUp * b.height;
        // No pillar may stand on a stretch of the route more than 2 m lower: where that is 6 m
        // wide, the foot must be 4.2 m from its centre line.
        const bool overRoute = std::ranges::any_of(course.stations, [&](const Station& s) {
            return s.at.y < b.at.y - 2 && Length((s.at - foot) * Vec3{1, 0, 1}) < s.width / 2 + 1.2f;
        });
        if (i % kPillarEvery == 0 && b.height >= 1.6f && !overRoute)
            Solid(Block(foot, {0.7f, b.height - kSlab - 0.1f, 0.7f}, kConcrete));
    }
}

void Scenery::BuildEdgePiece(const std::string& kind, Vec3 from, Vec3 to, int number) {
    const float length = Distance(from, to);
    const Mat4 place = Compose((from + to) / 2.f, LookRotation(to - from));
    if (kind == "cones") {
        // One cone at the far end only, so that neighbouring pieces do not double it.
        Prop("Cone", Cone(), Compose(to + kUp * 0.012f));
    } else if (kind == "barriers") {
        Solid(Extrude({{-0.26f, 0}, {-0.12f, 0.3f}, {-0.09f, 0.8f}, {0.09f, 0.8f}, {0.12f, 0.3f}, {0.26f, 0}}, length)
                  .Paint(number % 2 ? kChalk : kRed)
                  .Transform(place));
    } else if (kind == "rails") {
        visible += Block({0, 0.5f, 0}, {0.1f, 0.22f, length}, kChalk).Transform(place);
        visible += Block({0, 0, length / 2}, {0.09f, 0.55f, 0.09f}, kSteel).Transform(place);
        // The solid body is a plain wall 1 m high, which leaves no gap under the rail.
        walls += Block({}, {0.12f, 1, length}, kChalk).Transform(place);
    } else if (kind == "hedges") {
        // The extra 0.3 m makes neighbours overlap at bends, and `number` varies height and shade
        // in threes.
        Solid(Hedge({}, {0.8f, 1.5f + 0.04f * (number % 3), length + 0.3f},
                    Color::Hex(0x3f8a45).Shaded(1 - 0.06f * (number % 3)))
                  .Transform(place));
    } else if (kind == "containers") {
        visible += Container({1.2f, 2.4f, length}, kPaints[number % std::size(kPaints)]).Transform(place);
        walls += Block({}, {1.2f, 2.4f, length}, kChalk).Transform(place);
    } else {
        // The tracer accepts any word after `edge`, so a wrong one shows up here.
        throw std::runtime_error("\"" + kind + "\" is no kind of edge");
    }
}

void Scenery::BuildEdges() {
    const Station& first = course.stations.front();
    if (first.edge != "none" && first.edge != "cones")
        Solid(Hazard({0, 0, -0.6f}, {first.width, 0.8f, 0.3f}).Transform(PlaceOf(first)));
    for (const float side : {-1.f, 1.f}) {
        std::optional<Vec3> last;
        // Different starts keep the two sides from matching: barrier 0 is red and barrier 3 is
        // white.
        int number = side > 0 ? 0 : 3;
        for (const Station& station : course.stations) {
            // For containers and hedges this is half their width, so the inner face lies on the
            // road's edge. On a deck the other kinds move 0.1 m inwards to stand on it.
            const float thickness = station.edge == "containers" ? 0.6f
                                    : station.edge == "hedges"   ? 0.4f
                                    : station.height > 0         ? -0.1f
                                                                 : 0.2f;
            // A station is `width / 2 + thickness` from its own point, so the 0.45 m taken off in
            // the test below keeps it from ruling itself out.
            const Vec3 point = station.Beside(side * (station.width / 2 + thickness));
            // Where the route crosses itself or turns back, the edge leaves it open.
            if (station.edge == "none" || station.gap || OnRoute(point, station.width / 2 + thickness - 0.45f)) {
                // Forgetting the last point leaves the opening free; the next point starts a new
                // row.
                last.reset();
                continue;
            }
            const float spacing = station.edge == "containers" ? 3.8f
                                  : station.edge == "cones"    ? (station.kmh > 30 ? 5.5f : 2.8f)
                                                               : 1.8f;
            if (last && Distance(*last, point) < spacing) continue;
            // A longer jump than this is an opening and gets no piece. With stations a metre
            // apart, a spacing of 1.8 m makes pieces of about 2 m.
            if (last && Distance(*last, point) < spacing + 2.5f) BuildEdgePiece(station.edge, *last, point, number++);
            last = point;
        }
    }
}

/// Water below the high parts of a course and around the rest. Touching it fails the run, so there is no short cut.
void Scenery::BuildPool() {
    constexpr float kCell = 4, kSpread = 15, kLowDeck = 1.3f;
    const Bounds extent = course.Extent();
    const auto wet = [&](Vec2 cell) {
        if (!course.yard.Contains({cell.x, course.yard.min.y, cell.y})) return false;
        bool nearCourse = false;
        for (const Station& station : course.stations) {
            const Vec2 away = glm::abs(Vec2{station.at.x, station.at.z} - cell);
            // Open road and low decks keep dry ground around them: at a width of 6 m, 3 + 3.6 =
            // 6.6 m along either axis. Gaps do not count, so water can lie under a jump.
            if (station.height < kLowDeck && !station.gap &&
                std::max(away.x, away.y) < station.width / 2 + kCell * 0.9f)
                return false;
            nearCourse |= station.pool && std::max(away.x, away.y) < kSpread;
        }
        return nearCourse;
    };
    if (std::ranges::none_of(course.stations, &Station::pool)) return;
    for (float z = extent.min.z - kSpread; z < extent.max.z + kSpread; z += kCell) {
        int run = 0;
        // Runs one cell further than the loop over z, so the row ends on a dry cell, which closes
        // an open run.
        for (float x = extent.min.x - kSpread; x < extent.max.x + kSpread + kCell; x += kCell) {
            if (wet({x, z})) {
                ++run;
                for (const Vec2& step : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
                    // A side whose neighbour is dry gets a rim, 4.3 m long and 0.3 m thick, lying
                    // across the step.
                    const Vec2 rim = Vec2{x, z} + step * (kCell / 2),
                               size = glm::mix(Vec2{kCell + 0.3f}, Vec2{0.3f}, glm::abs(step));
                    if (!wet(Vec2{x, z} + step * kCell))
                        visible += Block({rim.x, extent.min.y, rim.y}, {size.x, 0.2f, size.y}, kChalk);
                }
            } else if (run > 0) {
                // `x` is the first dry cell. With run 3 and x 20, the wet cells are 8, 12 and 16,
                // and the middle is 20 - 8 = 12. `run` is reset in the next value, so the order
                // counts.
                const Vec3 middle{x - kCell * (run + 1) / 2, extent.min.y, z},
                    size{kCell * std::exchange(run, 0), 0.9f, kCell};
                visible += Patch({}, {size.x, size.z}, kWater, 0.12f).Move(middle);
                builder.model.nodes[builder.Node("Pool", middle + kUp * (size.y / 2))].scale = size;
            }
        }
    }
}

void Scenery::BuildArrows() {
    constexpr size_t kPeriod = 24, kDash = 8, kLookAhead = 12;
    const std::vector<Station>& stations = course.stations;
    Shape arrows;
    // The route begins at station 3, and the bend below looks three stations to each side.
    for (size_t i = 4; i + 3 < stations.size(); ++i) {
        const Station &a = stations[i - 1], &b = stations[i];
        // Where the car turns back, the two stations share a spot but face opposite ways, which
        // would twist the strip.
        if (a.gap || b.gap || a.reversing != b.reversing) continue;
        const float half = b.onRoad ? 0.8f : 0.4f, lift = b.onRoad ? 0.09f : 0.045f, scale = 0.3f / half;
        Shape piece = Quad(a.Beside(-half, lift), b.Beside(-half, lift), b.Beside(half, lift), a.Beside(half, lift),
                           b.reversing ? Color{1, 1, 0.3f} : kWhite);
        piece.EachCorner([&](Corner& corner) {
            const bool atEnd = Distance(corner.position, b.at) < Distance(corner.position, a.at);
            // u grows with the station's number, so the pattern runs on from piece to piece; v is
            // 0 on the left and 1 on the right.
            corner.uv = {(i + atEnd) * scale,
                         Dot(corner.position - (atEnd ? b : a).at, (atEnd ? b : a).Heading() * kRight) > 0};
        });
        const float turnAhead = DeltaAngle(b.yaw, stations[std::min(i + kLookAhead, stations.size() - 1)].yaw);
        // On a road 8 stations of 24 are marked, and besides them those from which the road turns
        // by more than 15 degrees within the next 12.
        if (!b.onRoad || i % kPeriod < kDash || std::abs(turnAhead) > 15) arrows += piece;
        likeness += Shape(piece).Paint(kGuide).Move(kUp * 0.05f);

        // On a road, signs float along the outside of each sharp bend.
        const float turn = DeltaAngle(stations[i - 3].yaw, stations[i + 3].yaw);
        if (!b.onRoad || std::abs(turn) < 11 || i % 6 != 0) continue;
        const Shape sign = Extrude({{-0.7f, -0.8f}, {0, 0}, {-0.7f, 0.8f}, {0, 0.8f}, {0.7f, 0}, {0, -0.8f}}, 0.1f)
                               .Paint(kGuide)
                               .Use("Glow");
        // A right turn has a positive `turn`, which puts the sign 6.5 m to the left.
        visible += Shape(sign)
                       .Turn({0, -90, 0})
                       .Transform(Compose(b.Beside(-Sign(turn) * 6.5f, 1.5f), Euler(0, b.yaw + Sign(turn) * 25, 0)));
    }
    builder.Add("Arrows", arrows.Use("Arrow"));
}

void Scenery::BuildSpot(const Fixture& fixture) {
    constexpr Vec2 kSpot{2.7f, 5.6f};
    const Station& end = fixture.where;
    // Travel points to the tail in reverse, so half a turn gives the way that the car faces when
    // parked.
    const float yaw = end.yaw + (end.reversing ? 180 : 0);
    // What belongs to the spot follows the parked car; what surrounds it follows the way in, so a
    // garage opens towards the arriving car in either gear.
    const Mat4 asParked = Compose(end.at, Euler(0, yaw, 0)), asDriven = PlaceOf(end);
    builder.Node("ParkingSpot", end.at, ModelBuilder::kRoot, Euler(0, yaw, 0));

    Shape marks = Patch({kSpot.x / 2, 0}, {0.14f, kSpot.y}, kYellow, 0.04f).AddMirror();
    for (const float z : {-kSpot.y / 2, kSpot.y / 2}) marks += Patch({0, z}, {kSpot.x + 0.14f, 0.14f}, kYellow, 0.04f);
    marks += Patch({0, -0.2f}, {0.3f, 1.6f}, kChalk, 0.05f);
    marks += Shape().AddPolygon(std::array{Vec3{-0.6f, 0.05f, 0.6f}, Vec3{0, 0.05f, 1.6f}, Vec3{0.6f, 0.05f, 0.6f}});
    visible += marks.Use("Glow").Transform(asParked);
    visible += Patch({}, kSpot, kGuide.WithAlpha(0.4f)).Use("Veil").Transform(asParked);
    visible += Lathe({{0, 3.2f}, {0.45f, 4}, {0, 4.25f}}, 4, 0).Paint(kYellow).Use("Glow").Transform(asParked);

    const auto beside = [&](float x, float z) { return TransformPoint(asDriven, {x, 0, z}); };
    if (fixture.kind == "bay") {
        const float pitch = fixture.value;
        // Place 0 is the free spot. Lines go on the outer side of each car: place 1 at 1.5
        // pitches, place 2 at 2.5.
        for (const float place : {-2.f, -1.f, 1.f, 2.f}) {
            ParkCar(beside(place * pitch, 0.2f), yaw + (place == -2 ? 180 : 0));
            visible += Patch({(place + Sign(place) / 2) * pitch, 0}, {0.12f, kSpot.y}, kChalk).Transform(asDriven);
        }
    } else if (fixture.kind == "kerb") {
        // The value is the free length: 7 puts cars of 4.3 m at 5.7 m either way, which leaves 7.1
        // m between them.
        for (const float direction : {-1.f, 1.f}) ParkCar(beside(0, direction * (fixture.value / 2 + 2.2f)), yaw);
    } else if (fixture.kind == "garage") {
        // Half the wall's thickness is added, so the value is the clear width inside.
        Shape shed = Block({fixture.value / 2 + 0.12f, 0, 0.3f}, {0.24f, 1.3f, 6.6f}, Color::Hex(0xb9674a)).AddMirror();
        shed += Block({0, 0, 3.7f}, {fixture.value + 0.48f, 1.3f, 0.24f}, Color::Hex(0xb9674a));
        for (const float z : {-2.8f, 0.4f, 3.6f}) shed += Frame(fixture.value / 2 + 0.2f, 2.7f, kChalk).Move({0, 0, z});
        Solid(shed.Transform(asDriven));
    }
}

void Scenery::BuildFinish(const Station& where) {
    constexpr float kSquare = 0.5f, kBannerFoot = 4.6f;
    const float half = std::max(where.width / 2 + 0.7f, 3.f);
    Shape gate = Frame(half, kBannerFoot + 3 * kSquare, kRed);
    // Rounded to whole columns, whose width then fills the gate: a road of 6 m gives 7.4 m and 15
    // columns of 0.493 m.
    const int columns = RoundToInt(2 * half / kSquare);
    for (int i = 0; i < 3 * columns; ++i) {
        const int column = i % columns, row = i / columns;
        const float width = 2 * half / columns, x = (column + 0.5f) * width - half;
        const Color color = (column + row) % 2 ? kChalk : kSteel.Shaded(0.3f);
        gate += Block({x, kBannerFoot + row * kSquare, 0}, {width, kSquare, 0.1f}, color);
        if (std::abs(x) < where.width / 2) gate += Patch({x, (row - 1) * kSquare}, {width, kSquare}, color, 0.07f);
    }
    visible += gate.Transform(PlaceOf(where));
    builder.model.nodes[builder.Node("FinishLine", where.at + kUp * 2.5f, ModelBuilder::kRoot, where.Heading())]
        .scale = {2 * half, 5, 0.5f};
}

/// Each blocks the way at the start of its cycle, and is well clear of it in the middle.
void Scenery::BuildObstacle(const Fixture& fixture) {
    const Station& at = fixture.where;
    const Mat4 place = PlaceOf(at);
    Shape moving;
    Vec3 pivot, travel, swing;
    if (fixture.kind == "slider") {
        moving = Hazard({0, 0.05f, 0}, {3.6f, 1.7f, 0.9f});
        // In map axes, not the obstacle's own, since the heading is applied here.
        travel = at.Heading() * kRight * 8.f;
        // Reaches from -2 to 10 m, under the slider's path of -1.8 to 9.8 m.
        visible += Block({4, -0.06f, 0}, {12, 0.1f, 0.3f}, kSteel).Transform(place);
    } else if (fixture.kind == "gate") {
        moving = Hazard({0, 0.05f, 0}, {at.width + 0.4f, 1.3f, 0.35f});
        travel = kUp * 5.5f;
        // Lowered by the deck's height so that the posts stand on the ground.
        Solid(Frame(at.width / 2 + 0.5f, 7 + at.height, kSteel).Move(kDown * at.height).Transform(place));
    } else {
        pivot = kUp * 7.f;
        moving = Hazard({0, 0.15f, 0}, {3, 1.4f, 1.4f});
        swing = {0, 0, 80};
        // Set 1.2 m along the road, clear of a head that reaches 0.7 m; the axle bridges the
        // distance.
        Solid(Frame(at.width / 2 + 0.6f, 7 + at.height, kRed).Move({0, -at.height, 1.2f}).Transform(place));
    }
    // Taken before the arm is added, so it covers the head alone, and relative to the pivot, which
    // is the node's origin: the hammer's middle lies at 0.85 - 7 = -6.15 m.
    const Vec3 solidSize = moving.ComputeBounds().Size(), solidMiddle = moving.ComputeBounds().Center() - pivot;
    if (pivot.y > 0)
        moving += Cylinder(kUp, pivot, 0.12f, 6).Paint(kSteel) +=
            Cylinder(pivot, pivot + kForward * 1.3f, 0.2f, 8).Paint(kSteel);
    likeness += moving.Transform(place);
    const int node = builder.Add("Obstacle", moving, TransformPoint(place, pivot), ModelBuilder::kRoot, at.Heading());
    builder.model.nodes[node].extras = Json::Object({{"travel", ToJson(travel)},
                                                     {"swing", ToJson(swing)},
                                                     {"startPhase", fixture.value},
                                                     {"size", ToJson(solidSize)},
                                                     {"center", ToJson(solidMiddle)}});
}

void Scenery::BuildFixture(const Fixture& fixture) {
    const Station& at = fixture.where;
    const Mat4 place = PlaceOf(at);
    const std::string& kind = fixture.kind;
    if (kind == "finish") {
        BuildFinish(at);
    } else if (kind == "slider" || kind == "gate" || kind == "hammer") {
        BuildObstacle(fixture);
    } else if (kind == "cone") {
        // The barrier beside it closes the side that is not to be taken.
        Prop("Cone", Cone(), place);
        Solid(Hazard({fixture.value * 2.4f, 0, 0}, {3.6f, 0.9f, 0.3f}).Transform(place));
    } else if (kind == "hoop") {
        for (int step = 0; step < 24; ++step) {
            // 24 steps of 15 degrees close the ring; a radius of 3.6 m about a middle at 2.2 m
            // puts its lowest part 1.4 m under the road.
            const auto rim = [](int i) { return kUp * 2.2f + Euler(0, 0, 15.f * i) * kUp * 3.6f; };
            visible += Cylinder(rim(step), rim(step + 1), 0.22f, 6)
                           .Paint(step % 2 ? kOrange : kYellow)
                           .Use("Glow")
                           .Transform(place);
        }
    } else if (kind == "crates") {
        for (int row = 0; row < 3; ++row) {
            // Rows of 4, 3 and 2, each centred: the first runs from -1.5 to 1.5 m.
            for (int i = 0; i < 4 - row; ++i)
                Prop("Crate", Crate(), place * Compose({i - (3 - row) / 2.f, 0.02f + row * 0.905f, 0}));
        }
    } else if (kind == "tunnel") {
        for (float z = 0; z <= fixture.value; z += 3)
            Solid(Frame(at.width / 2 + 0.3f, 3.9f, z == 0 ? kYellow : kConcrete).Move({0, 0, z}).Transform(place));
    } else if (kind == "rows") {
        for (float z = 1.5f; z < fixture.value; z += 3) {
            for (const float side : {-1.f, 1.f}) {
                visible += Patch({side * (at.width / 2 + 2.6f), z - 1.5f}, {5, 0.12f}, kChalk).Transform(place);
                // Leaves some places empty by a fixed rule, so the layout is the same on each run.
                if (RoundToInt(z + side) % 5 != 0)
                    ParkCar(TransformPoint(place, {side * (at.width / 2 + 2.6f), 0, z}), at.yaw + side * 90);
            }
        }
    } else {
        // Takes the kinds bay, kerb, box and garage; box gets the spot without neighbours.
        BuildSpot(fixture);
    }
}

void Scenery::AddPosesAndRoute() {
    // Leaves three stations behind the car, so a course needs at least four.
    const Station& start = course.stations.at(3);
    const Station& end = course.Find("finish") ? course.Find("finish")->where : course.stations.back();
    const auto camera = [&](const char* name, Vec3 from, Vec3 at) {
        builder.Node(name, from, ModelBuilder::kRoot, Euler(0, kCameraTurn, 0) * LookRotation(at - from));
    };
    const Bounds extent = course.Extent();
    builder.Node("CarStart", start.at, ModelBuilder::kRoot, start.Heading());
    const float span = start.onRoad ? 20 : std::max(extent.Size().x, extent.Size().z);
    const Vec3 focus =
        start.onRoad ? course.stations[std::min<size_t>(25, course.stations.size() - 1)].at : extent.Center();
    // Behind the start as seen from the focus, and further for a larger course: a span of 50 m
    // gives 19 m back and 12 m up.
    const Vec3 eye =
        start.at - Normalized((focus - start.at) * Vec3{1, 0, 1}) * (8 + span * 0.22f) + kUp * (2 + span * 0.2f);
    camera("OverviewCamera", eye, Lerp(start.at, focus, 0.4f));
    course.Find("finish")
        ? camera("ResultCamera", end.Beside(-2, 3.5f) - end.Heading() * kForward * 9.f,
                 end.at + end.Heading() * kForward * 8.f + kUp * 2.f)
        : camera("ResultCamera", end.Beside(-3, 4.5f) - end.Heading() * kForward * 7.f, end.at + kUp * 0.6f);
    builder.model.nodes[builder.Node("Bounds", extent.Center())].scale =
        extent.Size() + (start.onRoad ? Vec3{90, 80, 90} : Vec3{24, 60, 24});

    Json& route = builder.model.extras.Set("route", Json::Array());
    // Starts at the car's station and alternates point and speed; a negative speed means reverse.
    for (const Station& station : std::span(course.stations).subspan(3))
        route.Add(PointToJson(station.at)).Add(station.reversing ? -station.kmh : station.kmh);
}

}  // namespace ct::art
