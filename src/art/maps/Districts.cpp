// The ordinary buildings that line the roads of each district, and what stands on the pavements.

#include "art/maps/Lot.h"

namespace ct::art {
namespace {

void RoofClutter(Lot& lot, Vec3 roof, Vec2 size) {
    Random& random = lot.town.random;
    const Vec2 place = size * Vec2(random.Range(-0.2f, 0.2f), random.Range(-0.2f, 0.1f));
    lot.Add(Block(roof + Lift(place, 0), Lift(size * random.Range(0.2f, 0.35f), random.Range(1.6f, 3.f)), kConcrete));
}

void Tower(Lot& lot) {
    Random& random = lot.town.random;
    const bool glass = random.Chance(0.55f);
    const Facade& facade = glass ? kCurtainWall : random.Chance(0.7f) ? kOffices : kStucco;
    const Color color = glass ? AnyOf(random, {0xffffff, 0xb9f0e6, 0xa9c4ff, 0x9fb0c4, 0xffe9c9})
                              : AnyOf(random, {0xffffff, 0xf3e2c4, 0xe3b9a0, 0xcfd8e2});
    const Color trim = glass ? Color::Hex(0xd5dae0) : color.Shaded(0.88f);
    const float central = InverseLerp(300, 80, Length(Flat(lot.site.at)));
    int storeys = RoundToInt(random.Range(4.f, 9.f) + central * random.Range(1.f, 22.f));
    Vec2 size = lot.site.size;
    Vec3 top = lot.FlatRoof(lot.Shops({}, size, color), size, trim);
    for (int tier = 0; storeys > 0; ++tier) {
        const int count =
            storeys > 10 && tier < 2 ? RoundToInt(static_cast<float>(storeys) * random.Range(0.3f, 0.8f)) : storeys;
        size -= Vec2{tier == 0 ? 0.8f : 4.5f};
        top = lot.FlatRoof(lot.Storeys(top, size, count, facade, color), size, trim);
        storeys -= count;
    }
    RoofClutter(lot, top, size);
    if (top.y < 75) return;
    lot.Add(Bar(top, top + kUp * 18.f, 0.5f, kRoadPaint));
    lot.Mark("flares", top + kUp * 18.f);
}

void ShopHouse(Lot& lot) {
    Random& random = lot.town.random;
    const Vec2 size = lot.site.size;
    const bool brick = random.Chance(0.35f);
    const Color color = brick ? AnyOf(random, {0xffffff, 0xe6d6cc, 0xffe6c8})
                              : AnyOf(random, {0xffe2a8, 0xf7b9a3, 0xbfe0d4, 0xb9d2ee, 0xfff6e6, 0xf2c9d2, 0xe6d27f});
    const Vec3 top = lot.Storeys(lot.Shops({}, size, color), size, random.Range(1, 5), brick ? kBrick : kStucco, color);
    if (!brick && random.Chance(0.45f)) {
        lot.GableRoof(top, size, 3.6f, 0.35f, AnyOf(random, {0xc4664a, 0x6d7683, 0xb05540}), color);
    } else {
        RoofClutter(lot, lot.FlatRoof(top, size, Color::Hex(0xf0ebe0)), size);
    }
    lot.Detail(Box({size.x, 0.25f, 0.4f}).Move({0, kShopHeight, size.y / 2}).Paint(Color::Hex(0xf0ebe0)));
    if (random.Chance(0.4f)) return;
    const Color cloth = AnyOf(random, {0xd9483b, 0x2f8f6b, 0x2f6fb5, 0xe89a2b});
    const float half = size.x / 2 - 0.5f, wall = size.y / 2;
    const Ring slope{{-half, 3.1f, wall}, {half, 3.1f, wall}, {half, 2.55f, wall + 1.3f}, {-half, 2.55f, wall + 1.3f}};
    lot.Detail(Facing(slope, kUp, cloth) += Facing(slope, kDown, cloth));
    lot.Detail(Box({2 * half, 0.22f, 0.03f}).Move({0, 2.45f, wall + 1.3f}).Paint(Lerp(cloth, kWhite, 0.75f)));
}

void Porch(Lot& lot, float x, float wall, Color door) {
    lot.Detail(Block({x, 0, wall}, {1.9f, 2.45f, 0.14f}, kRoadPaint));
    lot.Detail(Block({x, 0, wall}, {1.2f, 2.2f, 0.22f}, door));
    lot.Detail(Box({2.6f, 0.16f, 1.3f}).Move({x, 2.55f, wall + 0.6f}).Paint(kRoadPaint));
}

/// A paved strip from the pavement, `setback` metres before the front, with now and then a car at its end.
void Drive(Lot& lot, float x, float setback, float chanceOfCar) {
    const float front = lot.site.size.y / 2;
    const Vec3 end = lot.site.Point({x, 0, front - 4});
    if (!lot.IsLevelAt({x, front - 4}) || !lot.IsLevelAt({x, front + setback - 2}) || !lot.town.IsFree(Flat(end)))
        return;
    Ring corners;
    for (const Vec2& corner : RoundedRectangle({3.2f, setback + 4}, 0))
        corners.push_back(
            lot.site.Point(Lift(corner + Vec2{x, front + setback / 2 - 2}, corner.y > 0 ? -0.02f : -0.14f)));
    lot.town.Pave(corners, kConcrete);
    lot.town.Claim(Flat(end), 2);
    if (lot.town.random.Chance(chanceOfCar)) lot.Mark("parkedCars", {x, -0.1f, front + 1}, 180);
}

void Flats(Lot& lot) {
    Random& random = lot.town.random;
    const Vec2 size = lot.site.size;
    const bool brick = random.Chance(0.3f);
    const Color color = brick ? kWhite : AnyOf(random, {0xfff3dc, 0xf5c8a8, 0xcfe3f2, 0xdfe8c4, 0xffffff});
    const Vec3 top = lot.Storeys({}, size, random.Range(3, 8), brick ? kBrick : kBalconies, color);
    RoofClutter(lot, lot.FlatRoof(top, size, kRoadPaint), size);
    Porch(lot, 0, size.y / 2, Color::Hex(0x3d5568));
    lot.SolidDetail(
        Hedge({size.x / 4 + 1, -1, size.y / 2 + 1.4f}, {size.x / 2 - 3, 1.7f, 0.9f}, Color::Hex(0x4c8c42)).AddMirror());
    Drive(lot, -size.x / 2 - 2.2f, 5, 0.4f);
}

void Cottage(Lot& lot) {
    Random& random = lot.town.random;
    const Vec2 size = lot.site.size;
    const Color color = AnyOf(random, {0xfff8ea, 0xffe3a3, 0xbfdcf0, 0xc9e2c0, 0xf3c4b4, 0xe9dcc8});
    const Vec3 top = lot.Storeys({}, size, random.Range(1, 3), kSiding, color);
    lot.GableRoof(top, size, 3, 0.55f, AnyOf(random, {0xc4664a, 0x66707e, 0x8a5a48, 0x4f7a78}), color,
                  random.Chance(0.4f));
    lot.Detail(Block(top + Vec3{size.x / 4, 0, -1}, {0.8f, 3.5f, 0.8f}, Color::Hex(0xa85d48)));
    Porch(lot, 0, size.y / 2, AnyOf(random, {0xb23a32, 0x2f5f8f, 0x3f7050}));
    const float hedge = size.x / 2 + 1;
    lot.SolidDetail(
        Hedge({hedge / 2 + 0.9f, -1, size.y / 2 + 4.6f}, {hedge, 1.9f, 0.8f}, Color::Hex(0x4c8c42)).AddMirror());
    if (random.Chance(0.6f)) lot.Tree({size.x / 2 + 2.5f, size.y / 2 + 1.5f});
    Drive(lot, -size.x / 2 - 3.8f, 6.5f, 0.4f);
}

void Chalet(Lot& lot) {
    Random& random = lot.town.random;
    const Vec2 size = lot.site.size;
    const Color timber = AnyOf(random, {0xc08a58, 0xa87048, 0xd09c68, 0xb8624c});
    const Vec3 floor = lot.Storeys({}, size, 1, kStucco, Color::Hex(0xfff8ec));
    const Vec3 top = lot.Storeys(floor, size, random.Range(1, 3), kSiding, timber);
    lot.GableRoof(top, size, 2.8f, 1.3f, AnyOf(random, {0x5c626c, 0x7a4c3c, 0x8c3f36}), timber, true);
    lot.Detail(Box({size.x, 1, 1.1f}).Move(floor + Vec3{0, 0.4f, size.y / 2 + 0.55f}).Paint(timber.Shaded(0.7f)));
    lot.Detail(
        Box({size.x - 1, 0.25f, 0.3f}).Move(floor + Vec3{0, 0.95f, size.y / 2 + 1.15f}).Paint(Color::Hex(0xe0485a)));
    Porch(lot, 0, size.y / 2, timber.Shaded(0.55f));
    if (random.Chance(0.5f)) lot.Tree({size.x / 2 + 3, size.y / 2}, true);
    Drive(lot, -size.x / 2 - 3.2f, 3.5f, 0.25f);
}

void Warehouse(Lot& lot) {
    Random& random = lot.town.random;
    const Vec2 size = lot.site.size;
    const Color color = AnyOf(random, {0x9dbad2, 0xe4e0d4, 0xd08f6c, 0x9cbfa8, 0xe6c66e});
    lot.GableRoof(lot.Storeys({}, size, 1, kSheetMetal, color), size, 3, 0.4f, Color::Hex(0x98a0a8), color, true);
    for (const float x : {-size.x / 4, size.x / 4}) {
        lot.Detail(Block({x, 0, size.y / 2}, {5.6f, 5, 0.16f}, kSignalYellow));
        lot.Detail(Block({x, 0, size.y / 2}, {5, 4.7f, 0.26f}, kSteel).Use("Ribs").EachCorner([](Corner& it) {
            it.uv = {it.position.y / 3, 0.5f};
        }));
    }
}

struct Style {
    std::string_view name;
    void (*build)(Lot&);
    Vec2 width, depth;  ///< (least, most), m.
    float setback;      ///< From the pavement, m.
    float gap;          ///< To the next, m.
    bool fillsBlocks = false;
};

constexpr Style kStyles[] = {
    {"downtown", Tower, {22, 34}, {22, 32}, 0, 2, true}, {"shopping", ShopHouse, {9, 18}, {12, 16}, 0, 0},
    {"flats", Flats, {22, 36}, {12, 15}, 5, 8},          {"suburb", Cottage, {9.5f, 13}, {8, 10}, 6.5f, 13},
    {"village", Chalet, {9.5f, 13}, {10, 13}, 3.5f, 10}, {"harbour", Warehouse, {22, 32}, {28, 44}, 7, 9, true}};

const Style* StyleAt(const Town& town, Vec3 point) {
    const auto found = std::ranges::find(kStyles, town.plan.StyleAt(Flat(point)), &Style::name);
    return found == std::end(kStyles) ? nullptr : found;
}

/// Claimed ground is too coarse to tell whether a corner juts out over the pavement.
bool BlocksFootpath(const Town& town, const Site& site) {
    constexpr float kRoomMetres = 0.9f;
    const float reach = Length(site.size);
    return std::ranges::any_of(town.footsteps, [&](Vec2 step) {
        return Distance(step, Flat(site.at)) < reach && site.DistanceTo(step) < kRoomMetres;
    });
}

bool TryToBuild(Town& town, const Style& style, const Site& site) {
    for (const Vec2& corner : RoundedRectangle(site.size, 0)) {
        const float ground = town.terrain.HeightAt(Flat(site.Point(Lift(corner, 0))));
        if (ground < std::max(site.at.y - 2.5f, -0.8f) || ground > site.at.y + 0.9f) return false;
    }
    const Site grounds{site.Point({0, 0, style.setback * 0.4f}), site.yaw,
                       site.size + Vec2{style.gap * 0.7f, style.setback * 0.8f}};
    if (!town.IsFree(style.setback > 0 ? grounds : site)) return false;
    if (BlocksFootpath(town, site)) return false;
    town.Claim(grounds);
    Lot lot(town, site);
    style.build(lot);
    return true;
}

void LineRoad(Town& town, const RoadNetwork::Way& way) {
    const float length = static_cast<float>(way.course.size() - 1) * kStationMetres;
    const float verge = way.kind->halfWidth + (way.kind->pavements ? kPavementMetres : 7);
    const auto stationAt = [&](float along) {
        const float clamped = Clamp(along, 0, length);
        Station station = way.course[static_cast<size_t>(clamped / kStationMetres)];
        station.at += station.Ahead() * (along - clamped + std::fmod(clamped, kStationMetres));
        return station;
    };
    for (float along = -5; along < length; ++along) {
        const Style* style = StyleAt(town, stationAt(along).Beside(verge + 10));
        if (!style) continue;
        const Vec2 size{town.random.Range(style->width.x, style->width.y),
                        town.random.Range(style->depth.x, style->depth.y)};
        const Station middle = stationAt(along + size.x / 2);
        const Site site{middle.Beside(verge + style->setback + size.y / 2, kKerbMetres), YawOf(-middle.right), size};
        if (middle.span == Span::Ground && TryToBuild(town, *style, site)) along += size.x + style->gap - 0.98f;
    }
}

/// Trees and sheds in the back yards of shopping streets.
void FurnishYard(Town& town, Vec2 place) {
    const Site site{town.terrain.PointAt(place), 0, {9, 7}};
    if (!town.IsFree({site.at, 0, Vec2{20}}) || !town.random.Chance(0.5f)) return;
    town.Claim(site);
    Lot lot(town, site);
    if (town.random.Chance(0.35f)) {
        const Color color = AnyOf(town.random, {0xe9dcc8, 0xbfdcf0, 0xf3c4b4});
        lot.GableRoof(lot.Storeys({}, site.size, 1, kSiding, color), site.size, 2, 0.4f, Color::Hex(0x8a5a48), color);
    } else {
        lot.SolidDetail(Block({}, {5, 0.4f, 5}, kPaving) += Block({}, {4.5f, 0.45f, 4.5f}, kGrass));
        lot.Tree({});
    }
}

void FillBlocks(Town& town, const Plan::District& district) {
    constexpr int kAttempts = 500;
    Random& random = town.random;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const Vec2 place = district.from + (district.to - district.from) * Vec2(random.Value(), random.Value());
        const Style* style = StyleAt(town, Lift(place, 0));
        if (style && style->build == ShopHouse) FurnishYard(town, place);
        if (!style || !style->fillsBlocks || !town.IsFree(place)) continue;
        const Site site{town.terrain.PointAt(place) + kUp * 0.1f,
                        YawOf(-town.roads.Nearest(place).station.right),
                        {style->width.x, style->depth.x}};
        if (town.IsFree({site.at, site.yaw, site.size + 8.f})) TryToBuild(town, *style, site);
    }
}

}  // namespace

void BuildDistricts(Town& town) {
    for (const RoadNetwork::Way& way : town.roads.ways) {
        if (!way.kind->dirt) LineRoad(town, way);
    }
    for (const Plan::District& district : town.plan.districts) FillBlocks(town, district);
}

Shape StreetLamp() {
    Shape lamp = Lathe({{0.15f, 0}, {0.09f, 1}, {0.06f, 6.6f}}, 5, 90).Paint(kSteel);
    lamp += Bar({0, 6.5f, 0}, {0, 7.1f, 1.3f}, 0.09f, kSteel);
    Shape head = Box({0.34f, 0.13f, 0.9f}).Move({0, 7.1f, 1.65f}).Paint(kSteel);
    lamp += head.Take([](const Face& face) { return face.corners[0].normal.y < -0.5f; }).Paint(kWhite);
    return lamp += head;
}

void FurnishStreets(Town& town) {
    constexpr size_t kStationsPerLamp = 24;
    const auto inFrontOf = [&](const char* list, Vec3 point, float reach) {
        return std::ranges::any_of(town.marks[list], [&](const Json& mark) {
            return Distance(Flat(point), Vec2(mark["at"][0].Float(), mark["at"][2].Float())) < reach;
        });
    };
    for (size_t index = 0; index < town.roads.ways.size(); ++index) {
        const RoadNetwork::Way& way = town.roads.ways[index];
        for (size_t i = 4; way.kind->pavements && i + 3 < way.course.size(); i += kStationsPerLamp / 3) {
            const Station& station = way.course[i];
            const Vec3 at = station.Beside(way.kind->halfWidth + 0.75f, kKerbMetres);
            if (station.span != Span::Ground || inFrontOf("entrances", at, 17) || inFrontOf("taxiPositions", at, 5))
                continue;
            const std::string_view style = town.plan.StyleAt(Flat(station.Beside(20)));
            Lot lot(town, {at, YawOf(-station.right)});
            if (i % kStationsPerLamp == 4) {
                lot.Mark("lamps");
            } else if (style != "harbour" && (way.kind->lanesEachWay > 1 || town.random.Chance(0.3f))) {
                lot.Tree({0, -0.1f});
            } else if (style == "shopping" || style == "downtown" || style == "park") {
                lot.SolidDetail(Bench().Turn({0, 180, 0}));
                lot.Detail(Block({1.6f, 0, 0}, {0.45f, 0.85f, 0.45f}, Color::Hex(0x3f7050)));
            }
        }
    }
    town.marks.erase("entrances");
}

}  // namespace ct::art
