/*
 * Models the outside of a house from its HousePlan, along with a simpler solid for collisions. The
 * house is centred on the origin with its front towards +z and the ground at y = 0. Parts such as
 * windows, doors and the porch are built around their own origin facing +z, and HouseExterior then
 * turns and moves them into place. Flat faces go through Surface, which settles their facing and
 * lays the texture at a fixed scale. The collider repeats some of the porch's measures, so the two
 * have to change together.
 */
#include "art/houses/Houses.h"

namespace ct::art {
namespace {

constexpr float kEavesMetres = 0.6f;
// The porch, the start of the garden path and the collider all measure from this.
constexpr float kPorchDepthMetres = 1.9f;
constexpr Color kFooting = Color::Hex(0xa9a59c);

float EavesHeight(const HousePlan& plan) {
    return kGroundFloorMetres + kStoreyMetres * static_cast<float>(plan.floors);
}

/// Its ridge runs along x. The ends are walls, or with `hip` slopes that far in.
Shape Roof(Vec2 half, float height, float hip) {
    // How far the roof sinks over the overhang, so that the slope passes exactly through the
    // wall's top at y = 0. A height of 3 over a half depth of 4 gives 3 * 0.6 / 4 = 0.45.
    const float drop = height * kEavesMetres / half.y;
    const Vec2 tip = half + kEavesMetres;
    // With a hip the ridge stops short of the ends: a half length of 6 and a hip of 4 leave it
    // from -2 to 2. A hip longer than half.x would cross the ridge's ends over. A gable's ridge
    // runs out to the overhang.
    const float ridge = hip > 0 ? half.x - hip : tip.x;
    Shape side =
        Surface({{-tip.x, -drop, tip.y}, {tip.x, -drop, tip.y}, {ridge, height, 0}, {-ridge, height, 0}}, kUp, "Roof");
    // The same slope again, facing down, to be seen from under the eaves.
    side += Surface({{-tip.x, -drop, tip.y}, {tip.x, -drop, tip.y}, {ridge, height, 0}, {-ridge, height, 0}}, kDown,
                    "Lit", kIvory);
    side += Box({2 * tip.x, 0.18f, 0.08f}).Move({0, -drop - 0.04f, tip.y}).Paint(kIvory);
    if (hip > 0) {
        const Ring end{{tip.x, -drop, tip.y}, {tip.x, -drop, -tip.y}, {ridge, height, 0}};
        side += Surface(end, kUp, "Roof") += Surface(end, kDown, "Lit", kIvory);
        side += Box({0.08f, 0.18f, 2 * tip.y}).Move({tip.x, -drop - 0.04f, 0}).Paint(kIvory);
    } else {
        // The gable's wall stands at the house's end, not at the tip of the overhang.
        side += Surface({{half.x, 0, half.y}, {half.x, 0, -half.y}, {half.x, height, 0}}, kRight, "Walls",
                        kWhite.Shaded(0.92f));
        side += Rod({tip.x, -drop - 0.05f, tip.y}, {tip.x, height - 0.05f, 0}, 0.11f, kIvory, 4).AddMirror();
    }
    // So far there is one long slope and one end. A copy turned by half a circle supplies the
    // other two.
    return side += Shape(side).Turn({0, 180, 0});
}

// Built with the house's wall at z = 0. The floor's top is at 0.15, which is why the posts, the
// railing and the door start there.
Shape Porch(const HousePlan& plan) {
    const float half = plan.porchWidth / 2, middle = kPorchDepthMetres / 2;
    Shape porch = Slab({0, -0.1f, middle}, {plan.porchWidth, 0.25f, kPorchDepthMetres}, kOak);
    porch += Slab({0, 2.62f, middle}, {plan.porchWidth + 0.3f, 0.2f, kPorchDepthMetres + 0.3f}, kIvory);
    // Post, handrail and spindles of the right side, gathered apart so that the mirroring leaves
    // out the door and the lamp.
    Shape side = Slab({half - 0.12f, 0.15f, kPorchDepthMetres - 0.12f}, {0.17f, 2.5f, 0.17f}, kIvory);
    side += Slab({half - 0.12f, 0.95f, middle}, {0.08f, 0.07f, kPorchDepthMetres}, kIvory);
    for (float z = 0.3f; z < kPorchDepthMetres - 0.2f; z += 0.33f)
        side += Slab({half - 0.12f, 0.15f, z}, {0.05f, 0.8f, 0.05f}, kIvory);
    porch += side.AddMirror() += Door(plan.door).Move(kUp * 0.15f);
    porch += Slab({0.95f, 1.9f, 0.1f}, {0.16f, 0.26f, 0.16f}, Color::Hex(0xffe9a8)).Use("Glow");
    if (plan.floors == 1) return porch;
    // Above it lies a balcony.
    porch += Slab({0, 3.65f, kPorchDepthMetres}, {plan.porchWidth, 0.08f, 0.08f}, kIvory) +=
        Slab({half, 3.65f, middle}, {0.08f, 0.08f, kPorchDepthMetres}, kIvory).AddMirror();
    // Thirteen balusters. The extra 0.01 keeps the last one, at +half, from being lost to
    // rounding. They stand in the porch's roof and end at the rail's 3.65.
    for (float x = -half; x < half + 0.01f; x += plan.porchWidth / 12)
        porch += Slab({x, 2.8f, kPorchDepthMetres}, {0.06f, 0.85f, 0.06f}, kIvory);
    return porch;
}

Shape FrontGarden(const HousePlan& plan, float front) {
    constexpr float kStreetMetres = 16.6f;
    Shape garden;
    // A paving slab every metre from the porch to the street, 0.86 deep, with gaps of 0.14.
    for (float z = front + kPorchDepthMetres + 0.5f; z < kStreetMetres; z += 1) {
        const float left = plan.doorX - 0.7f, right = plan.doorX + 0.7f;
        garden += Surface({{left, 0.025f, z - 0.43f},
                           {right, 0.025f, z - 0.43f},
                           {right, 0.025f, z + 0.43f},
                           {left, 0.025f, z + 0.43f}},
                          kUp, "Lit", Color::Hex(0xd6cfc0));
    }
    for (float x = 0.6f - plan.size.x / 2; x < plan.size.x / 2; x += 1.25f) {
        // Leaves the porch free, with half a metre on either side.
        if (std::abs(x - plan.doorX) < plan.porchWidth / 2 + 0.5f) continue;
        garden += Shrub({x, 0.3f, front + 0.55f}, {0.62f, 0.52f, 0.5f},
                        std::fmod(x + 20, 3.75f) < 1.25f ? Color::Hex(0xd97a9c) : kLeaf);
    }
    garden += Slab({plan.doorX + 1.3f, 0, kStreetMetres - 0.5f}, {0.09f, 1, 0.09f}, kIvory);
    return garden += Slab({plan.doorX + 1.3f, 1, kStreetMetres - 0.5f}, {0.26f, 0.26f, 0.46f}, plan.door, 0.06f);
}

}  // namespace

Shape Surface(const Ring& corners, Vec3 towards, const std::string& material, Color color) {
    Shape shape;
    shape.AddPolygon(corners).Use(material).Paint(color);
    // Callers may list the corners either way round: a face that looks away from `towards` is
    // flipped. An empty shape has no face to ask.
    if (!shape.faces.empty() && Dot(shape.faces[0].AreaNormal(), towards) < 0) shape.Flip();
    return shape.EachCorner([](Corner& it) {
        // Coordinates follow from the position along the face, so the texture keeps its scale on a
        // wall of any size. A level face has its normal along kUp, which would make the cross
        // product zero, so it uses kRight.
        const Vec3 across = std::abs(it.normal.y) > 0.99f ? kRight : Normalized(Cross(it.normal, kUp));
        it.uv = Vec2(Dot(it.position, across), Dot(it.position, Cross(across, it.normal))) / kTextureMetres;
    });
}

Shape Window(Vec2 size, float sill, Color glass, const std::string& glassMaterial) {
    const auto pane = [&](Vec2 low, Vec2 high, float z, const std::string& material, Color color) {
        return Surface({{low, z}, {low.x, high.y, z}, {high, z}, {high.x, low.y, z}}, kForward, material, color);
    };
    Shape window = Slab({0, -0.08f, 0}, {size + 0.16f, 0.08f}, kIvory) +=
        Slab({0, -0.13f, 0}, {size.x + 0.3f, 0.06f, 0.14f}, kIvory);
    // Two rows of panes, up to 0.62 and from 0.66 of the height, mirrored about the middle. The
    // frame shows through between them as bars. The glass lies at 0.046, just ahead of the frame's
    // face at 0.04.
    for (const Vec2& part : {Vec2{0, 0.62f}, Vec2{0.66f, 1}})
        window +=
            pane({0.025f, part.x * size.y}, {size.x / 2, part.y * size.y}, 0.046f, glassMaterial, glass).AddMirror();
    return window.Move(kUp * sill);
}

Shape Door(Color color) {
    Shape door = Slab({}, {1.3f, 2.3f, 0.08f}, kIvory) += Slab({}, {1.04f, 2.16f, 0.12f}, color);
    door += Slab({0.24f, 0.2f, 0}, {0.34f, 0.75f, 0.14f}, color.Shaded(0.82f)).AddMirror();
    door += Slab({0, 1.3f, 0}, {0.7f, 0.6f, 0.14f}, kDaylight.Shaded(0.85f));
    return door += Sphere(Vec3{0.045f}, 6).Move({0.42f, 1.08f, 0.1f}).Paint(Color::Hex(0xe8c050));
}

void DefineCommonMaterials(ModelBuilder& builder) {
    builder.Define({"Glow", "Unlit"});
    builder.Define({.name = "Glass", .floats = {{"_Gloss", 0.9f}}});
}

std::vector<Opening> WindowsOf(const HousePlan& plan) {
    constexpr float kApartMetres = 3;
    std::vector<Opening> windows;
    for (const HousePlan::Room& room : plan.rooms) {
        // Side 0 is the front, and the others follow by way of the left, the back and the right.
        // That order is what turns `side` into a yaw of -90 degrees each.
        const Outline corners{room.to, {room.from.x, room.to.y}, room.from, {room.to.x, room.from.y}};
        for (int side = 0; side < 4; ++side) {
            const Vec2 from = corners[side], to = corners[(side + 1) % 4];
            // One window for each full 3 m, but at least one: a wall of 7 m gets two, at 1.75 and
            // 5.25. `axis` is the coordinate that stays constant along the side.
            const int axis = side % 2 == 0 ? 1 : 0, count = std::max(FloorToInt(Distance(from, to) / kApartMetres), 1);
            // Only walls on the outline get windows. The comparison is exact, so a room's bounds
            // must hit half the plan's size precisely.
            for (int i = 0; i < count && std::abs(from[axis]) == plan.size[axis] / 2; ++i) {
                const Vec2 at = Lerp(from, to, (static_cast<float>(i) + 0.5f) / static_cast<float>(count));
                // Keeps the ground floor's front clear around the door.
                if (side == 0 && room.floor == 0 && std::abs(at.x - plan.doorX) < 1.7f) continue;
                windows.push_back({{at.x, kGroundFloorMetres + kStoreyMetres * static_cast<float>(room.floor), at.y},
                                   -90.f * static_cast<float>(side)});
            }
        }
    }
    return windows;
}

Shape HouseExterior(const HousePlan& plan) {
    const Vec2 half = plan.size / 2.f + kOuterWallMetres;
    const float eaves = EavesHeight(plan);
    const Outline corners = RoundedRectangle(2.f * half, 0);
    Shape house;
    for (size_t i = 0; i < corners.size(); ++i) {
        // The sum of two neighbouring corners points from the house's middle through the middle of
        // their wall, so it serves as the outward normal. This holds because the rectangle is
        // centred on the origin.
        const Vec3 from{corners[i].x, 0, corners[i].y}, to{corners[(i + 1) % 4].x, 0, corners[(i + 1) % 4].y},
            out = Normalized(from + to);
        house += Surface({from, to, to + kUp * eaves, from + kUp * eaves}, out, "Walls");
        // The footing goes 1 m into the ground and stands 3 cm proud, so that it covers the wall's
        // foot.
        house += Surface({from + kDown, to + kDown, to + kUp * 0.35f, from + kUp * 0.35f}, out, "Lit", kFooting)
                     .Move(out * 0.03f);
        house += Slab(from, {0.2f, eaves - 0.1f, 0.2f}, kIvory);
    }
    const bool toFront = plan.roof == HousePlan::Roof::GableToFront;
    // The roof's ridge runs along x, so for a gable to the front the halves are swapped and the
    // result turned. A hip of half.y gives the ends the same pitch as the sides.
    house +=
        Roof(toFront ? Vec2(half.y, half.x) : half, plan.roofHeight, plan.roof == HousePlan::Roof::Hipped ? half.y : 0)
            .Turn({0, toFront ? 90 : 0, 0})
            .Move(kUp * eaves);
    const Vec3 chimney{-half.x / 2, eaves + 0.2f, -half.y / 3};
    // Starts 0.2 above the eaves and ends 0.4 above the ridge's height.
    house += Slab(chimney, {0.8f, plan.roofHeight + 0.2f, 0.8f}, kTerracotta.Shaded(0.85f));
    house += Slab(chimney + kUp * (plan.roofHeight + 0.2f), {0.96f, 0.14f, 0.96f}, kFooting);
    for (const Opening& it : WindowsOf(plan)) {
        Shape window = Window({1.3f, 1.3f}, 0.95f, kWindowGlass, "Glass") +=
            Slab({0.93f, 0.9f, 0}, {0.36f, 1.42f, 0.07f}, plan.door).AddMirror();
        // The openings lie on the plan's edge, inside the outer walls. The window is pushed out by
        // the wall's thickness while it still faces +z, then turned and moved.
        house += window.Move(kForward * kOuterWallMetres).Turn({0, it.yaw, 0}).Move(it.at);
    }
    return house += Porch(plan).Move({plan.doorX, 0, half.y}) += FrontGarden(plan, half.y);
}

// The body goes from 1 m underground to the eaves and leaves out the roof. Of the porch it has the
// floor and the two side railings, so the front stays open to walk in.
Shape HouseExteriorCollider(const HousePlan& plan) {
    const Vec2 size = plan.size + 2 * kOuterWallMetres;
    Shape solid = Slab(kDown, {size.x, EavesHeight(plan) + 1, size.y}, kWhite);
    const Vec3 porch{plan.doorX, 0, size.y / 2 + kPorchDepthMetres / 2};
    solid += Slab(porch + kDown * 0.1f, {plan.porchWidth, 0.25f, kPorchDepthMetres}, kWhite);
    // Mirrored before the move, so that the second railing lands on the porch's other side and not
    // on the house's.
    return solid +=
           Slab({plan.porchWidth / 2 - 0.12f, 0, 0}, {0.17f, 1, kPorchDepthMetres}, kWhite).AddMirror().Move(porch);
}

}  // namespace ct::art
