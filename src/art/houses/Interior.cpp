// Rooms take no light: their shading is painted on, and so is the same in a map and under the menu's sun.

#include "art/houses/Houses.h"

#include <set>

#include "platform/core/Fields.h"
#include "platform/core/Format.h"

namespace ct::art {
namespace {

// Builds a house's interior one floor at a time. Each floor gets a fresh Storey whose geometry is
// made at height 0. Rooms go in first, then doorways, windows, the front door and stairs, each
// adding to the drawn shape, the collider shape or the list of obstacles. After that, faces with
// the "Lit" material get their painted shading. Only then are shapes and obstacles lifted to the
// floor's real height, so the helpers below must never add that height themselves.
constexpr float kCeilingMetres = 2.9f;
constexpr float kHalfWallMetres = 0.08f;
constexpr Vec2 kDoorway{1.3f, 2.25f};

/// One floor of a house while it is being made, at height 0.
struct Storey {
    // Held by reference, so the plan has to outlive the Storey.
    const HousePlan& plan;
    int floor;
    // `seen` is drawn and `solid` becomes the collider. Skirting, lamps and handrails go into the
    // first alone, the stair ramp into the second alone.
    Shape seen, solid;
    std::vector<Bounds> obstacles;

    // For parts that look the same as they block, such as walls, floors and door frames.
    void Add(const Shape& shape) { seen += shape, solid += shape; }
};

// Plans are flat, so the y of a Vec2 is a z in the model.
Vec3 Up(Vec2 place, float y) { return {place.x, y, place.y}; }

/// A floor or ceiling, around the hole for the stairs if that lies in it.
Shape Level(Vec2 from, Vec2 to, const std::optional<HousePlan::Room>& hole, float y, Vec3 towards,
            const std::string& material, Color color) {
    // Clamping lets any room pass the same hole. Where the hole misses the room, it shrinks to no
    // width on the room's edge. Without a hole, both corners fall on `from`, and the second piece
    // below covers the whole rectangle.
    const Vec2 low = hole ? glm::clamp(hole->from, from, to) : from,
               high = hole ? glm::clamp(hole->to, from, to) : from;
    Shape level;
    // Two strips of full depth left and right of the hole, then the pieces before and behind it.
    // For a room from (-2, -5.5) to (2, 5.5) and a hole from (0.55, -3.5) to (1.92, 1.5), the
    // strips span x -2 to 0.55 and 1.92 to 2, and the rest fills z -5.5 to -3.5 and 1.5 to 5.5.
    for (const auto& [a, b] : {std::pair{from, Vec2{low.x, to.y}},
                               {{high.x, from.y}, to},
                               {{low.x, from.y}, {high.x, low.y}},
                               {{low.x, high.y}, {high.x, to.y}}})
        level += Surface({Up(a, y), {a.x, y, b.y}, Up(b, y), {b.x, y, a.y}}, towards, material, color);
    return level;
}

/// One side of a room, from its line inwards, with gaps for the doorways on it.
void AddWall(Storey& storey, Vec2 from, Vec2 to, Vec2 inward, const std::string& material) {
    const Vec2 along = Normalized(to - from), face = inward * kHalfWallMetres;
    // Makes one panel from `foot` up to the full storey height. A foot above 0 means the piece
    // over a doorway.
    const auto piece = [&](Vec2 a, Vec2 b, float foot) {
        Shape wall =
            Surface({Up(a + face, foot), Up(b + face, foot), Up(b + face, kStoreyMetres), Up(a + face, kStoreyMetres)},
                    Up(inward, 0), material);
        // Walls that face along z are painted lighter than those that face along x, so corners
        // stay visible without light. Each metre of height adds 0.04: a z-facing wall goes from
        // 0.86 at the floor to about 0.98 at the top.
        storey.Add(wall.EachCorner(
            [&](Corner& it) { it.color = kWhite.Shaded((inward.x == 0 ? 0.86f : 0.77f) + 0.04f * it.position.y); }));
        // The piece over a doorway has no skirting, and leaving out its cut keeps the doorway open
        // when seen from above.
        if (foot > 0) return;
        // The skirting stands 1.2 times as far from the line as the wall face, about 16 mm in
        // front of it, so the two don't lie in one plane.
        storey.seen += Surface(
            {Up(a + face * 1.2f, 0), Up(b + face * 1.2f, 0), Up(b + face * 1.2f, 0.12f), Up(a + face * 1.2f, 0.12f)},
            Up(inward, 0), "Lit", kIvory);
        // The cut through the wall, which is all that shows of it from above.
        const float top = kStoreyMetres - 0.02f;
        storey.seen += Surface({Up(a - face, top), Up(b - face, top), Up(b + face, top), Up(a + face, top)}, kUp, "Lit",
                               kCharcoal);
    };
    // A set, because the loop below walks the wall from `from` to `to` and needs the gaps in
    // rising order, whatever order the plan lists them in.
    std::set<float> gaps;
    for (const HousePlan::Doorway& doorway : storey.plan.doorways) {
        const float at = Dot(doorway.at - from, along);
        // The test for lying on the line is exact, so a doorway must use the very coordinate of
        // the wall it cuts. The rooms on both sides then each find it and leave their own gap.
        if (doorway.floor == storey.floor && Dot(doorway.at - from, inward) == 0 && at > 0 && at < Distance(from, to))
            gaps.insert(at);
    }
    Vec2 start = from;
    // Puts wall before each gap and a piece over it. A wall from (1, -3.5) to (1, 3.5) with a
    // doorway at (1, 1) has `at` = 4.5, so the gap runs from 3.85 to 5.15 along it.
    for (const float at : gaps) {
        piece(start, from + along * (at - kDoorway.x / 2), 0);
        start = from + along * (at + kDoorway.x / 2);
        piece(start - along * kDoorway.x, start, kDoorway.y);
    }
    // What is left after the last gap, or the whole wall if there was none.
    piece(start, to, 0);
    // The obstacle runs the full length of the wall, across doorways too, and is as thick as both
    // faces together.
    Bounds box;
    box.Add(Up(from - face, 0)), box.Add(Up(to + face, kCeilingMetres));
    storey.obstacles.push_back(box);
}

void AddRoom(Storey& storey, const HousePlan::Room& room, size_t index) {
    const auto& stairs = storey.plan.stairs;
    // This order of corners makes {-along.y, along.x} point into the room. It relies on `from`
    // being the smaller corner in both x and z; otherwise the walls would face outwards.
    const Outline corners{room.from, {room.to.x, room.from.y}, room.to, {room.from.x, room.to.y}};
    for (size_t side = 0; side < corners.size(); ++side) {
        const Vec2 from = corners[side], to = corners[(side + 1) % corners.size()], along = Normalized(to - from);
        AddWall(storey, from, to, {-along.y, along.x}, Format("Wall{}", index));
    }
    // The stairs join floors 0 and 1, so the hole is cut from the floor of upper storeys here and
    // from the ceiling of the ground floor below.
    storey.Add(Level(room.from, room.to, room.floor > 0 ? stairs : std::nullopt, 0, kUp, Format("Floor{}", index),
                     kWhite.Shaded(0.92f)));
    storey.Add(Level(room.from, room.to, room.floor == 0 ? stairs : std::nullopt, kCeilingMetres, kDown, "Glow",
                     Color::Hex(0xe4e0d8)));
    storey.seen += Lathe({{0, -0.1f}, {0.2f, -0.08f}, {0.3f, 0}}, 10)
                       .Move(Up((room.from + room.to) / 2.f, kCeilingMetres))
                       .Paint(Color::Hex(0xfffbe8))
                       .Use("Glow");
}

// Frames a gap that AddWall has left. A room on this floor that begins at the doorway's x tells
// that the wall runs along z, and the frame is turned by 90 degrees to fit.
void AddDoorway(Storey& storey, Vec2 at) {
    const bool acrossX = std::ranges::any_of(storey.plan.rooms, [&](const HousePlan::Room& room) {
        return room.floor == storey.floor && room.from.x == at.x;
    });
    // The frame is 0.22 m deep against 0.16 m of wall, so it stands out past the wall faces and
    // the skirting in both rooms.
    Shape frame = Slab({kDoorway.x / 2, 0, 0}, {0.1f, kDoorway.y, 0.22f}, kIvory).AddMirror();
    frame += Slab({0, kDoorway.y - 0.04f, 0}, {kDoorway.x + 0.1f, 0.1f, 0.22f}, kIvory);
    storey.Add(frame.Turn({0, acrossX ? 90 : 0, 0}).Move(Up(at, 0)));
    // As deep as the doorway is wide and centred on the wall, so it serves both directions of wall
    // and keeps floor clear in both rooms.
    storey.obstacles.push_back(Bounds::FromCenter(Up(at, 1), {kDoorway.x, 2, kDoorway.x}));
}

// Called for every floor of a house with stairs: the ground floor gets the flight, a floor above
// gets the railing round the hole.
void AddStairs(Storey& storey, const HousePlan::Room& stairs) {
    constexpr int kSteps = 16;
    const Vec2 size = stairs.to - stairs.from, middle = (stairs.from + stairs.to) / 2.f;
    storey.obstacles.push_back(Bounds::FromCenter(Up(middle, 1), Up(size + Vec2{0.2f, 1.6f}, 2)));
    if (storey.floor > 0) {
        // Rails stand on the -x and +z sides only. The flight arrives at the -z end, which must
        // stay open.
        Shape rails = Slab({stairs.from.x, 0, middle.y}, {0.07f, 1, size.y}, kWhite) +=
            Slab({middle.x, 0, stairs.to.y}, {size.x, 1, 0.07f}, kWhite);
        // The collider takes the rails as panels 1 m high. What is drawn is the same shape
        // flattened to 7 cm and raised to the top of the balusters.
        storey.solid += rails;
        storey.seen += rails.Scale({1, 0.07f, 1}).Move(kUp * 0.95f).Paint(kWalnut);
        // Trim from 0.22 m below the floor to 0.02 m above it, which hides the 0.2 m between the
        // ceiling below and this floor.
        storey.seen += Slab({stairs.from.x, -0.22f, middle.y}, {0.08f, 0.24f, size.y}, kIvory) +=
            Slab({middle.x, -0.22f, stairs.to.y}, {size.x, 0.24f, 0.08f}, kIvory);
        for (float z = stairs.from.y; z <= stairs.to.y; z += 0.25f)
            storey.seen += Slab({stairs.from.x, 0, z}, {0.04f, 0.95f, 0.04f}, kIvory);
        for (float x = stairs.from.x; x <= stairs.to.x; x += 0.25f)
            storey.seen += Slab({x, 0, stairs.to.y}, {0.04f, 0.95f, 0.04f}, kIvory);
        return;
    }
    const float tread = size.y / kSteps;
    // Steps count from the +z end. With a flight 5 m long, a tread is 0.3125 m: step 1 is centred
    // 0.156 m in from that end with its top at 0.194 m, and step 16 ends at 3.1 m, level with the
    // next floor.
    for (int step = 1; step <= kSteps; ++step) {
        const float top = kStoreyMetres * static_cast<float>(step) / kSteps,
                    z = stairs.to.y - tread * (static_cast<float>(step) - 0.5f);
        storey.seen += Slab({middle.x, 0, z}, {size.x, top - 0.04f, tread}, kIvory);
        // Half of the extra 3 cm of depth is added to z as well, so the board overhangs at the
        // front and stays flush at the back.
        storey.seen += Slab({middle.x, top - 0.04f, z + 0.015f}, {size.x + 0.03f, 0.04f, tread + 0.03f},
                            kOak.Shaded(step % 2 ? 0.9f : 1));
        storey.seen += Slab({stairs.from.x + 0.04f, top, z}, {0.04f, 0.9f, 0.04f}, kIvory);
    }
    storey.seen += Rod({stairs.from.x + 0.04f, 1, stairs.to.y},
                       {stairs.from.x + 0.04f, kStoreyMetres + 1, stairs.from.y}, 0.04f, kWalnut);
    // To the feet they are a ramp.
    storey.solid += Extrude({{stairs.from.y, 0},
                             {stairs.to.y + tread, 0},
                             {stairs.from.y + 0.05f, kStoreyMetres},
                             {stairs.from.y, kStoreyMetres}},
                            size.x)
                        .Turn({0, -90, 0})
                        .Move(kRight * middle.x);
}

}  // namespace

// Puts one node per floor under `parent`, each with its collider as a child.
void AddHouseInterior(ModelBuilder& builder, const HousePlan& plan, int parent) {
    Json rooms = Json::Array(), obstacles = Json::Array();
    for (int floor = 0; floor < plan.floors; ++floor) {
        const Vec3 lift = kUp * (kGroundFloorMetres + kStoreyMetres * static_cast<float>(floor));
        Storey storey{plan, floor};
        // The index counts through the whole plan, not per floor, so material names stay unique in
        // the model: upstairs rooms carry on where the ground floor's end.
        for (size_t index = 0; index < plan.rooms.size(); ++index) {
            const HousePlan::Room& room = plan.rooms[index];
            if (room.floor != floor) continue;
            builder.Define({Format("Wall{}", index)}), builder.Define({Format("Floor{}", index)});
            AddRoom(storey, room, index);
            // Bounds run between the plan's lines, not the wall faces. Rooms are added floor by
            // floor, so entry n belongs to "Wall<n>" only while a plan lists its lower floors
            // first.
            rooms.Add(Json::Object(
                {{"floor", floor},
                 {"bounds", ToJson(Bounds{Up(room.from, lift.y), Up(room.to, lift.y + kCeilingMetres)})}}));
        }
        for (const HousePlan::Doorway& doorway : plan.doorways) {
            if (doorway.floor == floor) AddDoorway(storey, doorway.at);
        }
        // Takes something made for a wall that faces +z and turns it to look into the house. The
        // move by half a wall comes before the turn, so it ends up pointing inwards as well.
        const auto onInnerWall = [](Shape shape, float yaw, Vec3 at) {
            return shape.Move(kForward * kHalfWallMetres).Turn({0, yaw + 180, 0}).Move(at);
        };
        for (const Opening& it : WindowsOf(plan)) {
            // The heights are compared exactly, so WindowsOf has to arrive at the same float as
            // `lift.y` for a window to show up here.
            if (it.at.y == lift.y)
                storey.seen += onInnerWall(Window({1.3f, 1.3f}, 0.95f, kDaylight, "Glow"), it.yaw, it.at - lift);
        }
        if (floor == 0) {
            storey.seen += onInnerWall(Door(plan.door), 0, {plan.doorX, 0, plan.size.y / 2});
            storey.obstacles.push_back(Bounds::FromCenter({plan.doorX, 1, plan.size.y / 2 - 1.35f}, {1.2f, 2, 2.9f}));
        }
        if (plan.stairs) AddStairs(storey, *plan.stairs);
        // Take pulls the faces out of the shape, and they come back shaded by where they face:
        // 0.98 upwards, 0.93 along z, 0.84 along x, 0.70 downwards. It must follow the last
        // addition to `seen`, or later "Lit" parts would miss their shading.
        storey.seen +=
            storey.seen.Take([](const Face& face) { return face.material == "Lit"; })
                .Use("Glow")
                .EachCorner([](Corner& it) {
                    it.color = it.color.ToColor().Shaded(0.84f + 0.14f * it.normal.y + 0.09f * std::abs(it.normal.z));
                });
        // The shape is moved by the same `lift` that is passed along as the node's place; keep the
        // two equal.
        const int node = builder.Add(Format("Floor{}", floor), storey.seen.Move(lift), lift, parent);
        builder.Add("Collider", storey.solid.Use("Lit").Move(lift), lift, node);
        for (const Bounds& box : storey.obstacles) obstacles.Add(ToJson(Bounds{box.min + lift, box.max + lift}));
    }
    builder.model.extras.Set("rooms", rooms);
    builder.model.extras.Set("obstacles", obstacles);
}

}  // namespace ct::art
