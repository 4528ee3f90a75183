// What nature made: the ground's colours, the water, the woods; and the fence around it all.

#include "art/maps/Town.h"

namespace ct::art {
namespace {

constexpr Color kSand = Color::Hex(0xead9a6);
constexpr Color kRock = Color::Hex(0x99948a);
constexpr Color kSnow = Color::Hex(0xf4f7fb);
constexpr float kSteepestGrass = 0.74f;  // The normal's y.
constexpr int kPalm = 6, kBush = 7;
constexpr int kParkKinds[] = {2, 2, 3, 4, 5};

bool IsSand(const Town& town, Vec3 point) {
    return (point.y < -0.9f && DistanceToAny(town.plan.waters, Flat(point)) < 30) ||
           town.plan.StyleAt(Flat(point)) == "beach";
}

bool IsPaved(std::string_view style) { return style == "downtown" || style == "shopping" || style == "harbour"; }

/// Takes out the ground that would block a tunnel.
void Bore(Shape& land, const Station& from, const Station& to, float halfWidth) {
    constexpr float kHeight = 7;
    const Vec3 middle = (from.at + to.at) / 2.f, ahead = Normalized(to.at - from.at),
               right = Normalized(Cross(kUp, ahead));
    const float halfLength = Distance(from.at, to.at) / 2 + 0.3f;
    const std::pair<Vec3, float> sides[] = {{right, halfWidth},
                                            {-right, halfWidth},
                                            {ahead, halfLength},
                                            {-ahead, halfLength},
                                            {Cross(ahead, right), kHeight}};
    Shape near = land.Take([&](const Face& face) {
        return std::ranges::all_of(sides, [&](const auto& side) {
            return std::ranges::any_of(
                face.corners, [&](const Corner& it) { return Dot(it.position - middle, side.first) < side.second; });
        });
    });
    for (const auto& [normal, distance] : sides) {
        const float plane = Dot(normal, middle) + distance;
        land += near.Cut(normal, plane).Take([&, normal = normal](const Face& face) {
            return Dot(face.Middle(), normal) > plane;
        });
    }
}

void AddWater(Town& town) {
    constexpr float kTile = 150;
    const float extent = town.plan.Extent(), horizon = extent + 5 * kTile;
    for (float z = -horizon; z < horizon; z += kTile) {
        for (float x = -horizon; x < horizon; x += kTile) {
            if (DistanceToAny(town.plan.waters, Vec2{x, z} + kTile / 2) > 0.75f * kTile + 50) continue;
            town.water += Facing({{x, 0, z}, {x + kTile, 0, z}, {x + kTile, 0, z + kTile}, {x, 0, z + kTile}}, kUp)
                              .Move(kUp * kWaterLevel);
        }
    }
    town.water.Use("Water").EachCorner([&](Corner& it) {
        it.uv = Flat(it.position) / 26.f;
        it.color =
            Lerp(Color::Hex(0x3fb4c8), Color::Hex(0x2077b8), -DistanceToAny(town.plan.waters, Flat(it.position)) / 200);
    });
}

/// A fence on land and a line of buoys at sea, with a wall that nothing gets over.
void AddBoundary(Town& town) {
    constexpr float kPostsApart = 10, kWallHeight = 400;
    const float reach = town.plan.reach;
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
        const Quat turn = Euler(0, yaw, 0);
        town.walls += Box({2 * reach + 20, 2 * kWallHeight, 10}).Move({0, 0, reach + 5}).Turn({0, yaw, 0});
        for (float x = -reach; x < reach; x += kPostsApart) {
            const Vec3 post = town.terrain.PointAt(Flat(turn * Vec3{x, 0, reach}));
            const Vec3 next = town.terrain.PointAt(Flat(turn * Vec3{x + kPostsApart, 0, reach}));
            if (post.y < kWaterLevel) {
                town.details += Lathe({{0.7f, 0}, {0.5f, 0.6f}, {0, 1.8f}}, 5)
                                    .Paint(kSignalRed)
                                    .Move(Lift(Flat(post), kWaterLevel));
                continue;
            }
            town.details += Bar(post - kUp, post + kUp * 1.8f, 0.25f, Color::Hex(0x7a5a3c));
            for (const float height : {0.7f, 1.5f})
                town.details += Bar(post + kUp * height, next + kUp * height, 0.16f, Color::Hex(0x9a7850));
        }
    }
}

void AddBoulder(Town& town, Vec3 at) {
    Random& random = town.random;
    const Vec3 radii = Vec3{1.5f, 1, 1.1f} * random.Range(0.7f, 2.f);
    const Shape boulder =
        Sphere(radii, 5).Turn(random.InsideUnitSphere() * Vec3{30, 180, 30}).Smooth(0).Paint(kRock).Move(at);
    town.foliage += boulder;
    town.walls += boulder;
}

}  // namespace

Color LandColor(const Town& town, Vec3 point) {
    const Vec2 at = Flat(point) + town.plan.Extent();
    const float patchiness = PerlinNoise(at.x / 47, at.y / 47);
    const std::string_view style = town.plan.StyleAt(Flat(point));
    if (IsSand(town, point)) return kSand.Shaded(point.y < -1.7f ? 0.86f : 1);
    if (IsPaved(style)) return kConcrete;
    const Color grass = style == "woods" ? Lerp(Color::Hex(0x5c9648), Color::Hex(0x8fb558), patchiness)
                                         : kGrass.Shaded(0.92f + 0.16f * patchiness);
    return Lerp(grass, kSnow, (point.y + 30 * patchiness - town.plan.snowLine) / 12);
}

Color LandColorFromAbove(const Town& town, Vec2 place) {
    // Coloured by facets, steep ground reads from above as grey triangles in the grass. The slope is taken across two
    // cells instead, and even a cliff keeps some of the land's colour, as the eye expects of a map.
    constexpr float kFirstRock = 0.9f, kAllRock = 1.8f;  // Rise per metre.
    constexpr float kMostRock = 0.6f;
    const float step = town.plan.cell;
    const auto height = [&](Vec2 offset) { return town.terrain.HeightAt(place + offset); };
    const float rise =
        Length(Vec2{height({step, 0}) - height({-step, 0}), height({0, step}) - height({0, -step})}) / (2 * step);
    return Lerp(LandColor(town, town.terrain.PointAt(place)), kRock,
                SmoothStep(0, kMostRock, InverseLerp(kFirstRock, kAllRock, rise)));
}

void BuildLand(Town& town) {
    Shape land;
    for (const auto& triangle : town.terrain.Triangles()) land.AddPolygon(triangle);
    land.Use("Ground").EachCorner([&](Corner& it) {
        it.uv = Flat(it.position) / kGrainMetres;
        it.color = Lerp(LandColor(town, it.position), kRock, (kSteepestGrass + 0.05f - it.normal.y) * 10);
    });
    for (size_t way = 0; way < town.roads.ways.size(); way += 2) {
        const Course course = Thinned(town.roads.ways[way].course, 0.1f, 0.05f, 30);
        for (size_t i = 1; i < course.size(); ++i) {
            if (course[i - 1].span == Span::Tunnel)
                Bore(land, course[i - 1], course[i], town.roads.ways[way].kind->halfWidth + 2.2f);
        }
    }
    for (const Face& face : land.faces) {
        const Vec3 middle = face.Middle();
        const char* surface = IsSand(town, middle)                       ? "Sand"
                              : IsPaved(town.plan.StyleAt(Flat(middle))) ? "Asphalt"
                                                                         : "Grass";
        town.floors[surface].faces.push_back(face);
    }
    land.Take([](const Face& face) {
        return std::ranges::all_of(face.corners, [](const Corner& it) { return it.position.y < kWaterLevel; });
    });
    town.landFaces = {town.ground.faces.size(), land.faces.size()};
    town.ground += land;
    AddWater(town);
    AddBoundary(town);
}

Shape ModelledTree(Random& random, bool conifer) {
    constexpr uint32_t kGreens[] = {0x5ea544, 0x6fb04a, 0x4f9a45, 0x86b84c, 0x5ea544, 0x6fb04a, 0xe0a23c, 0xe9a3b8};
    Shape crown = conifer ? Lathe({{0, 1.8f}, {2.2f, 1.5f}, {0.9f, 4.4f}, {1.6f, 4.2f}, {0, 8}}, 6)
                          : Lathe({{0, 2.6f}, {1.9f, 3.2f}, {2.5f, 4.7f}, {1.7f, 6.3f}, {0, 7}}, 6);
    const float phase = random.Range(0.f, 100.f);
    const Color green = Color::Hex(conifer ? 0x3a7a4a : random.Pick(kGreens));
    crown.EachCorner([&](Corner& it) {
        const Vec3 p = it.position;
        it.position = Euler(0, p.y * 19, 0) * p + glm::sin(Vec3{p.z, p.x, p.y} * 5.f + phase) * 0.28f;
        it.color = green.Shaded(0.72f + 0.05f * p.y);
    });
    crown.Smooth(0) += Bar({0, -0.3f, 0}, {0, 3.2f, 0}, 0.34f, Color::Hex(0x76543a));
    return crown.Turn({0, phase * 9, 0}).Scale(Vec3{random.Range(0.85f, 1.2f)});
}

void PlantWoods(Town& town) {
    constexpr float kApart = 11;
    Random& random = town.random;
    const float extent = town.plan.reach + 90;
    for (float z = -extent; z < extent; z += kApart) {
        for (float x = -extent; x < extent; x += kApart) {
            const Vec2 place = Vec2{x, z} + Vec2{random.Value(), random.Value()} * (0.8f * kApart);
            const Vec3 at = town.terrain.PointAt(place);
            const std::string_view style = town.plan.StyleAt(place);
            const float thicket = PerlinNoise((x + extent) / 110, (z + extent) / 110);
            const float chance = style == "woods"   ? thicket * 2.2f - 0.45f
                                 : style == "park"  ? thicket * 1.2f - 0.3f
                                 : style == "beach" ? 0.13f
                                 : IsPaved(style)   ? 0
                                                    : 0.3f;
            if (!random.Chance(chance) || at.y < -0.7f || at.y > town.plan.snowLine - 15 ||
                town.terrain.NormalAt(place).y < kSteepestGrass || !town.IsFree({at, 0, Vec2{8}}))
                continue;
            if (style == "woods" && random.Chance(0.04f) && town.IsFree({at, 0, Vec2{14}})) {
                AddBoulder(town, at);
                continue;
            }
            const int kind = style == "beach"      ? kPalm
                             : random.Chance(0.1f) ? kBush
                             : style == "woods"    ? random.Pick(town.plan.woodland)
                                                   : random.Pick(kParkKinds);
            town.trees.push_back({at, kind});
        }
    }
}

}  // namespace ct::art
