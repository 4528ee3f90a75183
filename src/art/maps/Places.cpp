// The places of a plan that the game has a use for: plots, services, businesses and the points of its activities.

#include "art/maps/Lot.h"
#include "platform/core/Format.h"

namespace ct::art {
namespace {

using Place = Plan::Place;

constexpr Color kForecourt = Color::Hex(0x8b8d92);
constexpr Color kRepairOrange = Color::Hex(0xee8a24);
constexpr Color kWashBlue = Color::Hex(0x2b9fe0);

/// A board on a post by the road, lettered on both sides.
void Totem(Lot& lot, Vec2 place, const std::string& text, Color color) {
    lot.Solid(Block(Lift(place, 0), {0.45f, 7, 0.45f}, kRoadPaint));
    lot.Add(Box({0.6f, 2.4f, 4.6f}, 0.12f).Move(Lift(place, 8)).Paint(color));
    // Yaw runs from +z towards +x, so 90 * side turns each face outward.
    for (const float side : {-1.f, 1.f})
        lot.Sign(text, Lift(place + Vec2{0.33f * side, 0}, 8), 1.5f, 4, kWhite, 90 * side);
}

/// Marks where a car is served, on the ground and for the game.
void Bay(Lot& lot, const char* list, Vec2 middle, Vec2 size, Color color) {
    const Outline corners = RoundedRectangle(size, 0);
    for (size_t i = 0; i < corners.size(); ++i)
        lot.Stripe(middle + corners[i], middle + corners[(i + 1) % corners.size()], 0.25f, color);
    lot.Mark(list, Lift(middle, 0)).Set("size", PointToJson(Lift(size, 4)));
}

void HousePlot(Lot& lot, const Place&) {
    lot.Pad(kGrass.Shaded(1.04f), "Grass");
    lot.Stripe({12, -6}, {12, 17}, 5.6f, kForecourt);
    lot.SolidDetail(Hedge({0, -0.5f, -17.4f}, {30, 1.9f, 0.7f}, Color::Hex(0x4c8c42)));
    lot.Tree({12, -12});
    lot.Mark("plots");
}

void FuelStation(Lot& lot, const Place&) {
    lot.Pad(kForecourt);
    lot.Add(Box({24, 1.1f, 13}, 0.2f).Move({0, 5.9f, 4}).Paint(kSignalRed));
    lot.Add(Box({23, 0.3f, 12}).Move({0, 5.25f, 4}).Paint(kRoadPaint).Use("Glow"));
    lot.Sign("FUEL", {0, 5.9f, 10.55f}, 1.05f, 12);
    for (const float x : {-6.f, 6.f}) {
        lot.Solid(Block({x, 0, 4}, {0.45f, 5.2f, 0.45f}, kRoadPaint));
        lot.SolidDetail(Block({x, 0, 4}, {4.6f, 0.2f, 1.2f}, kSignalYellow));
        for (const float pump : {x - 1.3f, x + 1.3f}) {
            lot.SolidDetail(Block({pump, 0.2f, 4}, {0.9f, 1.7f, 0.55f}, kRoadPaint));
            lot.Detail(Block({pump, 0.2f, 4}, {0.94f, 0.7f, 0.6f}, kSignalRed) +=
                       Block({pump, 1.25f, 4}, {0.6f, 0.4f, 0.6f}, Color::Hex(0x22303c)));
        }
        lot.Mark("flares", {x, 4.9f, 7.5f});
    }
    lot.FlatRoof(lot.Shops({0, 0, -10.5f}, {17, 8}, kWhite), {17, 8}, kSignalRed);
    Totem(lot, {-16.5f, 12}, "FUEL", kSignalRed);
    Bay(lot, "fuelStations", {0, 4}, {22, 12}, kSignalYellow);
}

/// An open-fronted hall that a car drives into.
void Hall(Lot& lot, Vec2 size, Color color, const std::string& name) {
    constexpr float kHeight = 5;
    // There are walls at the sides only, so the hall is open at both ends. It is centred on z =
    // -2: with a depth of 14 it runs from -9 to 5.
    lot.Solid(Block({size.x / 2, 0, -2}, {0.6f, kHeight, size.y}, kRoadPaint).AddMirror());
    lot.Add(Block({size.x / 2, 0, -2}, {0.7f, 1.2f, size.y + 0.1f}, color).AddMirror());
    lot.Solid(Box({size.x + 1.4f, 1.8f, size.y + 1}, 0.15f).Move({0, kHeight + 0.9f, -2}).Paint(color));
    lot.Sign(name, {0, kHeight + 0.9f, size.y / 2 - 1.45f}, 1.4f, size.x);
    lot.Mark("flickeringLamps", {0, kHeight - 0.6f, -2});
}

void RepairShop(Lot& lot, const Place&) {
    lot.Pad(kForecourt);
    Hall(lot, {16, 14}, kRepairOrange, "CAR REPAIR");
    // Closes the back of the hall, at -2 - 14 / 2 = -9. The car wash leaves that end open and can
    // be driven through.
    lot.Solid(Block({0, 0, -9}, {16.6f, 5, 0.5f}, kConcrete));
    lot.SolidDetail(Block({-4, 0, -8.2f}, {5, 1, 0.9f}, kSignalRed) +=
                    Block({4.5f, 0, -8.3f}, {3, 2.2f, 0.7f}, kSteel));
    for (const float z : {6.5f, 7.6f}) {
        Shape tyres;
        // The position also sets the height of the stack: the limit is 1.1 at z = 6.5, which gives
        // four tyres, and 2.2 at z = 7.6, which gives eight.
        for (float y = 0; y < z - 5.4f; y += 0.28f)
            tyres += Lathe({{0.3f, y}, {0.4f, y + 0.13f}, {0.3f, y + 0.27f}, {0, y + 0.2f}}, 8);
        lot.Detail(tyres.Paint(Color::Hex(0x2c2d30)).Move({9.6f, 0, z}));
    }
    Totem(lot, {-11.5f, 10}, "REPAIR", kRepairOrange);
    Bay(lot, "repairShops", {0, 0}, {13, 14}, kRepairOrange);
}

void CarWash(Lot& lot, const Place&) {
    lot.Pad(kForecourt);
    Hall(lot, {9.5f, 14}, kWashBlue, "CAR WASH");
    // One brush stands at each corner, moved by -2 to the middle of the hall. The widest radius is
    // 0.75, so 2 * (3.4 - 0.75) = 5.3 m stay clear between them for a bay 5 m wide.
    for (const Vec2& at : RoundedRectangle({6.8f, 7}, 0)) {
        Shape brush = Lathe({{0, 0.3f}, {0.65f, 0.4f}, {0.75f, 2}, {0.65f, 3.6f}, {0.08f, 3.7f}, {0.08f, 5}}, 8, 0)
                          .Paint(kWashBlue);
        // Faces with x * z > 0 fill two opposite quarters, so blue and yellow alternate as the
        // brush turns. The test needs the axis at the origin, which is why the position is given
        // only to Spin.
        brush +=
            brush.Take([](const Face& face) { return face.Middle().x * face.Middle().z > 0; }).Paint(kSignalYellow);
        lot.Spin(brush, {at.x, 0, at.y - 2}, {0, 200, 0});
    }
    Totem(lot, {-10.5f, 11}, "WASH", kWashBlue);
    Bay(lot, "carWashes", {0, -1}, {5, 15}, kWashBlue);
}

void Enterable(Lot& lot, const Place& place) {
    const bool gym = place.kind == "gym";
    lot.Pad(kPaving, "Asphalt", "Paving");
    Totem(lot, {-11.3f, 10}, gym ? "GYM" : "SHOP", Color::Hex(gym ? 0x8e4fd0 : 0x2fa866));
    lot.Mark(gym ? "gyms" : "shops");
}

void Business(Lot& lot, const Place& place) {
    constexpr Vec2 kSize{20, 14};
    Random& random = lot.town.random;
    // The hue comes from the town's shared generator, so adding or removing a business changes
    // what later draws yield.
    const Color color = Color::FromHsv(random.Value(), 0.62f, 0.72f), wall = Lerp(color, kWhite, 0.78f);
    // The division drops the remainder: a price of 100000 gives 2 + 2 = 4 storeys, 120000 gives 5
    // and with it the office front, and 280000 or more gives the limit of 9.
    const int storeys = std::clamp(place.value / 40000 + 2, 2, 9);
    lot.Pad(kPaving, "Asphalt", "Paving");
    // The inner call puts up the glazed ground floor and its result carries the other storeys - 1,
    // so the total stays at storeys. The point that FlatRoof returns places the board and the sign
    // on top.
    const Vec3 roof = lot.FlatRoof(lot.Storeys(lot.Storeys({0, 0, -4}, kSize, 1, kCurtainWall, kWhite), kSize,
                                               storeys - 1, storeys > 4 ? kOffices : kStucco, wall),
                                   kSize, color);
    lot.Add(Box({21, 1.5f, 3}, 0.15f).Move({0, 4.2f, 4}).Paint(color));
    lot.Sign(place.name, {0, 4.2f, 5.55f}, 1.15f, 19);
    lot.Add(Block(roof + Vec3{0, 0, 6}, {17, 3, 0.4f}, color));
    lot.Sign(place.name, roof + Vec3{0, 1.5f, 6.25f}, 2, 16);
    lot.Detail(Block({0, 0, 3}, {4, 3.1f, 0.3f}, color) +=
               Block({0.85f, 0.1f, 3}, {1.55f, 2.7f, 0.4f}, Color::Hex(0x2c3c4c)).AddMirror());
    lot.Detail(Block({0.2f, 0.9f, 3.25f}, {0.05f, 0.8f, 0.05f}, kRoadPaint).AddMirror());
    lot.SolidDetail(Hedge({6, 0, 3.6f}, {5, 0.8f, 0.9f}, Color::Hex(0x4c8c42)).AddMirror());
    for (const float x : {-10.f, 10.f}) lot.Tree({x, 9.5f});
    Json& mark = lot.Mark("businesses", {0, 0, 8});
    mark.Set("guid", place.guid), mark.Set("price", place.value);
}

void CarPark(Lot& lot, const Place&) {
    constexpr float kBayWidth = 3, kBayDepth = 5.5f;
    lot.Pad(kAsphalt.Shaded(1.12f));
    const Vec2 half = lot.site.size / 2.f - 1.f;
    // On the default lot of 32 by 18 m, half is {15, 8}, so 11 lines from -15 to 15 part 10 bays
    // along the back.
    for (float x = -half.x; x <= half.x; x += kBayWidth) {
        lot.Stripe({x, -half.y}, {x, kBayDepth - half.y}, 0.13f);
        if (x + kBayWidth <= half.x && lot.town.random.Chance(0.45f))
            lot.Mark("parkedCars", {x + kBayWidth / 2, 0, kBayDepth / 2 - half.y}, 180);
    }
}

/// Open ground: for drifting, and for the courses of missions.
void Yard(Lot& lot, const Place& place) {
    lot.Pad(kAsphalt.Shaded(1.25f), "Asphalt", "Apron");
    // The line lies 1.5 m inside the edge. The size is the plan's own, as the yard's row in the
    // table has none to fall back on.
    const Outline corners = RoundedRectangle(place.size - 3.f, 0);
    for (size_t i = 0; i < corners.size(); ++i)
        lot.Stripe(corners[i], corners[(i + 1) % corners.size()], 0.3f, kSignalYellow);
    lot.Mark("yards").Set("size", PointToJson(Lift(place.size, 0)));
}

/// Two posts and a beam over the road.
void Gantry(Lot& lot, const std::string& text, Color color) {
    const float half = lot.site.size.x / 2 + 2.2f;
    lot.Solid(Block({half, -1, 0}, {0.6f, 8, 0.6f}, kSteel).AddMirror());
    lot.Add(Box({2 * half + 1, 1.7f, 0.7f}).Move({0, 7.4f, 0}).Paint(color));
    for (const float side : {-1.f, 1.f})
        lot.Sign(text, {0, 7.4f, 0.38f * side}, 1.4f, half, kWhite, side > 0 ? 0 : 180);
}

void RaceLine(Lot& lot, const Place& place) {
    const bool start = place.kind == "raceStart";
    Gantry(lot, start ? "START" : "FINISH", start ? Color::Hex(0x2fa866) : kSignalRed);
    int square = 0;
    // Each step lays one square, in alternate rows. A road 9 m wide takes 12 of them, from -4.5 to
    // 4.5; testing with 0.7 instead of 0.75 lets in the last one, which ends exactly at the edge.
    for (float x = -lot.site.size.x / 2; x + 0.7f < lot.site.size.x / 2; x += 0.75f) {
        const float z = square++ % 2 == 0 ? 0.375f : -0.375f;
        lot.Stripe({x, z}, {x + 0.75f, z}, 0.75f);
    }
    lot.Mark(start ? "raceStarts" : "raceFinishes").Set("size", PointToJson({lot.site.size.x + 4, 6, 4}));
}

void SpeedTrap(Lot& lot, const Place& place) {
    const float x = lot.site.size.x / 2 + 0.9f;
    lot.SolidDetail(Bar({x, -1, 0}, {x, 3.4f, 0}, 0.16f, kSteel));
    lot.Detail(Box({0.7f, 0.8f, 0.9f}, 0.06f).Move({x, 3.7f, 0}).Paint(kSignalYellow) +=
               Cylinder({x, 3.75f, -0.5f}, {x, 3.75f, 0.5f}, 0.2f, 8).Paint(kBlack));
    Json& mark = lot.Mark("speedTraps");
    mark.Set("guid", place.guid), mark.Set("goalSpeed", place.value), mark.Set("width", lot.site.size.x);
}

void Secret(Lot& lot, const Place& place) {
    const Vec3 ground = lot.town.terrain.PointAt(place.at);
    // Looks down from 4 m above the terrain. Asphalt 0.3 m above it is hit after 3.7 m and lifts
    // the secret by 0.3; with no hit, or asphalt below the terrain, the lift is 0.
    const auto paved = lot.town.floors["Asphalt"].Hit({ground + kUp * 4.f, kDown});
    lot.town.Mark("secrets", ground + kUp * std::max(4 - paved.value_or(4), 0.f)).Set("guid", place.guid);
}

void Landmark(Lot& lot, const Place& place) {
    // A kind that the table lacks ends up here, so this is where a misspelt one comes to light.
    if (!BuildLandmark(lot, place)) throw std::runtime_error(Format("there is no kind of place \"{}\"", place.kind));
}

// How a place gets its position. Roadside moves beside the nearest road and faces it, OnRoad snaps
// to the road's own line and direction, and Level and AsItLies stay where the plan puts them. The
// terrain is levelled for Roadside and Level; AsItLies takes its height from the formed terrain.
enum class Siting { Roadside, OnRoad, Level, AsItLies };

struct Kind {
    std::string_view name;
    void (*build)(Lot&, const Place&);
    Siting siting;
    Vec2 size;
};

constexpr Kind kKinds[] = {{"plot", HousePlot, Siting::Roadside, {30, 34}},
                           {"fuel", FuelStation, Siting::Roadside, {36, 30}},
                           {"repair", RepairShop, Siting::Roadside, {26, 26}},
                           {"wash", CarWash, Siting::Roadside, {24, 34}},
                           {"shop", Enterable, Siting::Roadside, {24, 24}},
                           {"gym", Enterable, Siting::Roadside, {24, 24}},
                           {"business", Business, Siting::Roadside, {24, 24}},
                           {"carPark", CarPark, Siting::Roadside, {32, 18}},
                           {"yard", Yard, Siting::Level},
                           {"raceStart", RaceLine, Siting::OnRoad},
                           {"raceFinish", RaceLine, Siting::OnRoad},
                           {"speedTrap", SpeedTrap, Siting::OnRoad},
                           {"secret", Secret, Siting::AsItLies, {5, 5}}};

/// A landmark with a size stands on level ground.
Kind KindOf(const Place& place) {
    const auto found = std::ranges::find(kKinds, place.kind, &Kind::name);
    if (found != std::end(kKinds)) return *found;
    return {{}, Landmark, place.size.x > 0 ? Siting::Level : Siting::AsItLies, {10, 10}};
}

}  // namespace

// Gives one site per place, in the order of the plan, which BuildPlaces relies on to pair them by
// index. The terrain is formed once the level sites are all known, so this has to run before
// BuildPlaces asks for heights.
std::vector<Site> SitePlaces(Town& town) {
    std::vector<Site> sites, level;
    for (const Place& place : town.plan.places) {
        const Kind kind = KindOf(place);
        // Nearest picks the direction of travel that has the place on its right, so the steps
        // below can go to the right. The plan needs at least one road, whatever the kind of place.
        const auto [way, station] = town.roads.Nearest(place.at);
        const float edge = way->kind->halfWidth, kerb = way->kind->pavements ? kKerbMetres : 0;
        Site site{Lift(place.at, station.at.y + kKerbMetres), place.yaw, place.size.x > 0 ? place.size : kind.size};
        if (kind.siting == Siting::OnRoad) site = {station.at, YawOf(station.Ahead()), {2 * edge, 4}};
        if (kind.siting == Siting::Roadside) {
            // From the middle of the road to the near edge of the plot. On a country road that is
            // 4.4 + 4.5 = 8.9 m, so the middle of a plot 30 m deep stands 23.9 m out.
            const float verge = edge + (way->kind->pavements ? kPavementMetres : 4.5f);
            site = {station.Beside(verge + site.size.y / 2, kerb), YawOf(-station.right), site.size};
            town.Mark("entrances", station.Beside(edge));
        }
        if (kind.siting == Siting::Roadside || kind.siting == Siting::Level) level.push_back(site);
        sites.push_back(site);
    }
    town.terrain.Form(town.plan, town.roads, level);
    return sites;
}

void BuildPlaces(Town& town, const std::vector<Site>& sites) {
    for (const Plan::Sound& sound : town.plan.sounds) {
        Json& mark = town.Mark("sounds", town.terrain.PointAt(sound.at) + kUp * 30.f);
        mark.Set("clip", sound.clip), mark.Set("radius", sound.radius);
    }
    for (size_t i = 0; i < sites.size(); ++i) {
        const Place& place = town.plan.places[i];
        const Kind kind = KindOf(place);
        Site site = sites[i];
        // The height from SitePlaces was that of the nearest road, taken before the terrain was
        // formed.
        if (kind.siting == Siting::AsItLies) site.at = town.terrain.PointAt(place.at);
        // Checked before Claim, or the site would collide with itself. Taking 2 m off the size
        // lets each edge overlap by up to 1 m, so neighbours may touch.
        if (kind.siting == Siting::Roadside && !town.IsFree({site.at, site.yaw, site.size - 2.f}))
            throw std::runtime_error(Format("the {} at {} overlaps a road or another place", place.kind, site.at));
        town.Claim(site);
        Lot lot(town, site);
        kind.build(lot, place);
    }
}

}  // namespace ct::art
