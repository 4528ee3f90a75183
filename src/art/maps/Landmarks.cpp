// What a driver finds the way by.

#include "art/maps/Lot.h"

namespace ct::art {
namespace {

constexpr Color kStone = Color::Hex(0xe6d9bd);
constexpr Color kCopper = Color::Hex(0x58a892);

/// A paved square with a fountain, lawns and trees. Its middle stays clear.
void Square(Lot& lot) {
    const Vec2 half = lot.site.size / 2.f;
    lot.Pad(Color::Hex(0xe0d5c0), "Asphalt", "Paving");
    for (const Vec2& corner : RoundedRectangle(half * 1.25f, 0)) {
        lot.Stripe(corner - half * Vec2{0.27f, 0}, corner + half * Vec2{0.27f, 0}, half.y * 0.54f, kGrass);
        for (const Vec2& offset : RoundedRectangle(half * 0.36f, 0)) lot.Tree(corner + offset);
        lot.SolidDetail(Bench().Turn({0, corner.y > 0 ? 180 : 0, 0}).Move(Lift(corner * Vec2{1, 0.5f}, 0)));
    }
    const Vec3 fountain{0, 0, -half.y * 0.55f};
    lot.Solid(Lathe({{6, 0}, {6, 0.7f}, {5.4f, 0.7f}, {5.4f, 0.4f}}, 14).Paint(kStone).Move(fountain));
    lot.Add(Lathe({{5.4f, 0.5f}, {0, 0.5f}}, 14).Paint(Color::Hex(0x5cc3e0)).Move(fountain));
    lot.Solid(Lathe({{0.9f, 0}, {0.5f, 1.8f}, {2.4f, 2.4f}, {0.4f, 2.4f}, {0.3f, 3.8f}, {1.2f, 4.2f}, {0, 4.2f}}, 10)
                  .Paint(kStone)
                  .Move(fountain));
    lot.Add(Lathe({{0.12f, 4.2f}, {0.5f, 5.6f}, {0, 6.2f}}, 6).Paint(Color::Hex(0xcdefff)).Move(fountain));
}

void ClockTower(Lot& lot) {
    lot.Solid(Block({0, -2, 0}, {9, 5, 9}, kStone.Shaded(0.85f)));
    const Vec3 top = lot.Storeys({0, 3, 0}, {7, 7}, 7, kBrick, kWhite);
    lot.Add(Box({8.4f, 8, 8.4f}, 0.3f).Move(top + kUp * 4.f).Paint(kStone));
    lot.Add(Lathe({{6.6f, 8}, {2.4f, 12}, {0, 22}}, 4, 0).Turn({0, 45, 0}).Move(top).Paint(kCopper));
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
        Shape dial = Cylinder({0, 0, 4.2f}, {0, 0, 4.35f}, 3, 16).Paint(kWhite);
        dial += Bar({0, 0, 4.4f}, {-1.9f, 1.5f, 4.4f}, 0.25f, kBlack) +=
            Bar({0, 0, 4.4f}, {1.3f, 0.9f, 4.4f}, 0.32f, kBlack);
        lot.Add(dial.Turn({0, yaw, 0}).Move(top + kUp * 4.f));
    }
}

void Lighthouse(Lot& lot) {
    constexpr int kBands = 6;
    for (int band = 0; band < kBands; ++band) {
        const float foot = 4.5f * static_cast<float>(band) - 2;
        lot.Solid(Lathe({{4 - foot * 0.07f, foot}, {4 - (foot + 4.5f) * 0.07f, foot + 4.5f}}, 12)
                      .Paint(band % 2 ? kSignalRed : kRoadPaint));
    }
    lot.Add(Lathe({{2.2f, 25}, {3.4f, 25.4f}, {3.4f, 26.2f}, {0, 26.2f}}, 12).Paint(kSteel));
    lot.Add(Lathe({{1.6f, 26}, {1.6f, 28.6f}}, 8).Paint(Color::Hex(0xfff1b8)).Use("Glow"));
    lot.Add(Lathe({{0, 28.6f}, {2.3f, 28.6f}, {0, 31}}, 8).Paint(kSignalRed));
}

void BigWheel(Lot& lot) {
    constexpr int kCabins = 14;
    constexpr float kRadius = 22, kHub = 26;
    lot.Pad(kPaving, "Asphalt", "Paving");
    for (const Vec2& foot : RoundedRectangle({22, 9}, 0))
        lot.Solid(Bar(Lift(foot, -1), {0, kHub, foot.y * 0.4f}, 0.9f, kRoadPaint));
    Shape wheel = Cylinder({0, 0, -2.4f}, {0, 0, 2.4f}, 1.4f, 8).Paint(kSignalRed);
    for (int cabin = 0; cabin < kCabins; ++cabin) {
        const float share = static_cast<float>(cabin) / kCabins;
        const Vec3 at = Euler(0, 0, 360 * share) * kUp * kRadius, next = Euler(0, 0, 360.f / kCabins) * at;
        wheel += Bar({}, at, 0.3f, kRoadPaint) += Bar(at, next, 0.5f, kSignalRed) +=
            Bar(at * 0.6f, next * 0.6f, 0.3f, kRoadPaint);
        wheel += Sphere(Vec3{1.9f}, 7).Move(at).Paint(Color::FromHsv(share, 0.62f, 0.98f));
    }
    lot.Spin(wheel, {0, kHub, 0}, {0, 0, 4});
}

void WindTurbine(Lot& lot) {
    constexpr float kHub = 52;
    lot.Solid(Lathe({{1.9f, -3}, {0.9f, kHub}}, 8, 90).Paint(kWhite));
    lot.Add(Box({2.4f, 2.4f, 6}, 0.5f).Move({0, kHub, -0.5f}).Paint(kWhite));
    Shape rotor = Sphere({1.3f, 1.3f, 1.8f}, 6);
    for (const float angle : {0.f, 120.f, 240.f})
        rotor += Extrude({{-0.4f, 0}, {0.4f, 0}, {1.9f, 5}, {0, 25}, {-0.4f, 25}}, 0.35f).Turn({0, 0, angle});
    lot.Spin(rotor, {0, kHub, 3.2f}, {0, 0, 48});
}

void Crane(Lot& lot, Vec3 at) {
    Shape legs;
    for (const Vec2& foot : RoundedRectangle({14, 12}, 0))
        legs += Bar(Lift(foot, 0), Lift(foot * Vec2{0.6f, 1}, 28), 1.1f, kSignalYellow);
    lot.Solid(legs.Move(at));
    Shape top = Box({10, 1.2f, 13}).Move({0, 28, 0}).Paint(kSignalYellow);
    top += Bar({0, 29.5f, 14}, {0, 29.5f, -40}, 2, kSignalRed) += Bar({0, 29, 0}, {0, 42, -3}, 1, kSignalYellow);
    top += Bar({0, 42, -3}, {0, 30, -36}, 0.3f, kSteel) += Bar({0, 42, -3}, {0, 30, 13}, 0.3f, kSteel);
    lot.Add((top += Box({4, 3, 4}, 0.3f).Move({0, 26, -12}).Paint(kRoadPaint)).Move(at));
    lot.Mark("flares", at + Vec3{0, 43, -3});
}

void Stack(Lot& lot, Vec3 foot, int most) {
    Random& random = lot.town.random;
    for (int level = 0, count = random.Range(1, most + 1); level < count; ++level) {
        const Color color = AnyOf(random, {0xd0533f, 0x2f78b8, 0xe8a530, 0x3f9a6c, 0xe4e0d4});
        lot.Solid(Container(color).Turn({0, 90, 0}).Move(foot + kUp * (2.6f * static_cast<float>(level))));
    }
}

void Ship(Lot& lot, Vec3 at) {
    const Outline deck{{-60, -7}, {-56, -10}, {38, -10}, {54, -6}, {64, 0}, {54, 6}, {38, 10}, {-56, 10}, {-60, 7}};
    lot.Solid(Extrude(deck, 7).Turn({90, 0, 0}).Move(at + kUp * 2.f).Paint(Color::Hex(0x27496b)));
    lot.Add(Extrude(deck, 2).Turn({90, 0, 0}).Scale({1.004f, 1, 1.02f}).Move(at + kDown * 1.6f).Paint(kSignalRed));
    const Vec3 bridge =
        lot.FlatRoof(lot.Storeys(at + Vec3{-46, 5.5f, 0}, {12, 17}, 4, kOffices, kWhite), {13, 20}, kWhite);
    lot.Add(Block(bridge + Vec3{-2, 0, 0}, {3.5f, 5, 3.5f}, kSignalRed));
    for (float x = -30; x < 40; x += 13) {
        for (const float z : {-5.4f, -2.7f, 0.f, 2.7f, 5.4f}) Stack(lot, at + Vec3{x, 5.5f, z}, 3);
    }
}

/// A quay with cranes and a ship along its back, containers along its sides, and room to slide about between them.
void Docks(Lot& lot) {
    const Vec2 half = lot.site.size / 2.f;
    lot.Pad(kConcrete.Shaded(0.92f), "Asphalt", "Ground", true);
    lot.Stripe({-half.x, 1 - half.y}, {half.x, 1 - half.y}, 0.5f, kSignalYellow);
    for (const float x : {-28.f, 22.f}) Crane(lot, {x, 0, 10 - half.y});
    Ship(lot, {0, 0, -half.y - 13});
    for (float z = 24 - half.y; z < half.y - 10; z += 2.8f) {
        for (const float x : {half.x - 9, half.x - 23}) {
            if (std::fmod(z + half.y, 26.f) < 14) Stack(lot, {x, 0, z}, 3);
        }
    }
    for (const float x : {-38.f, 8.f}) {
        for (float degrees = 0; degrees < 360; degrees += 20)
            lot.Stripe(Flat(Euler(0, degrees, 0) * kForward * 13.f) + Vec2{x, 8},
                       Flat(Euler(0, degrees + 12, 0) * kForward * 13.f) + Vec2{x, 8}, 0.35f);
        lot.SolidDetail(Lathe({{0.6f, 0}, {0.6f, 1.2f}, {0, 1.2f}}, 8).Paint(kSignalRed).Move({x, 0, 8}));
    }
}

/// A row of huts with parasols before them.
void BeachHuts(Lot& lot) {
    Random& random = lot.town.random;
    for (float x = -42; x <= 42; x += 14) {
        const Color color = Color::FromHsv(random.Value(), 0.5f, 0.98f);
        const auto onSand = [&](Vec2 place) { return lot.town.terrain.PointAt(Flat(lot.site.Point(Lift(place, 0)))); };
        Lot hut(lot.town, {onSand({x, 0}), lot.site.yaw, {4, 4}});
        lot.town.Claim({hut.site.at, hut.site.yaw, {14, 12}});
        hut.Solid(Block({0, -1, 0}, {3.4f, 3.6f, 3.6f}, color));
        hut.GableRoof({0, 2.6f, 0}, {3.4f, 3.6f}, 1.2f, 0.3f, kRoadPaint, color, true);
        hut.Detail(Block({0, 0, 1.8f}, {1.2f, 2.1f, 0.1f}, kRoadPaint));
        Shape parasol = Lathe({{0, 2.3f}, {1.7f, 2.1f}, {0, 2.8f}}, 8, 0).Paint(color);
        parasol += parasol.Take([](const Face& face) { return face.Middle().x * face.Middle().z > 0; }).Paint(kWhite);
        parasol += Bar(kDown, kUp * 2.4f, 0.07f, kWhite) += Block({1.2f, -0.2f, 0.4f}, {0.8f, 0.45f, 2}, color);
        lot.town.details += parasol.Move(onSand({x + random.Range(-4.f, 4.f), random.Range(14.f, 30.f)}));
    }
}

/// Formal gardens: flower beds between crossing walks, around a bandstand.
void Gardens(Lot& lot) {
    Random& random = lot.town.random;
    const Vec2 half = lot.site.size / 2.f;
    lot.Pad(Color::Hex(0xe3d3ae), "Asphalt");
    for (const Vec2& lawn : RoundedRectangle(half + 4.f, 0)) {
        const Vec2 size = half - 9.f;
        lot.Stripe(lawn - Vec2{size.x / 2, 0}, lawn + Vec2{size.x / 2, 0}, size.y, kGrass);
        const Color blossom = AnyOf(random, {0xf0566e, 0xffcf3f, 0xb67ae8, 0xff8a3c});
        lot.SolidDetail(Lathe({{5, 0}, {4.8f, 0.3f}, {0, 0.7f}}, 10).Paint(Color::Hex(0x3f8040)).Move(Lift(lawn, 0)));
        for (int i = 0; i < 26; ++i) {
            const Vec3 at =
                Euler(0, 137.5f * static_cast<float>(i), 0) * kForward * (0.85f * std::sqrt(static_cast<float>(i)));
            lot.Detail(Lathe({{0.55f, 0.4f}, {0.35f, 0.85f}, {0, 0.95f}}, 5)
                           .Paint(i % 4 ? blossom : kWhite)
                           .Move(at + Lift(lawn, 0)));
        }
        for (const Vec2& offset : RoundedRectangle(size - 5.f, 0)) {
            if (Length(lawn + offset) > 20) lot.Tree(lawn + offset);
        }
        lot.SolidDetail(Bench().Turn({0, lawn.y > 0 ? 180 : 0, 0}).Move({lawn.x, 0, 5 * Sign(lawn.y)}));
    }
    lot.Solid(Lathe({{6.4f, 0}, {5, 0.5f}, {0, 0.5f}}, 8, 0).Paint(kStone));
    for (float yaw = 0; yaw < 360; yaw += 45)
        lot.Solid(Bar({4.6f, 0, 0}, {4.6f, 4.2f, 0}, 0.25f, kWhite).Turn({0, yaw, 0}));
    lot.Add(Lathe({{0, 4.6f}, {5.8f, 4}, {5.8f, 4.4f}, {1.6f, 6}, {0, 8}}, 8, 0).Paint(kCopper));
}

/// A boardwalk out over the water that a car can drive along, with a kiosk at its end.
void Pier(Lot& lot) {
    constexpr float kLength = 130, kHalfWidth = 4.5f, kRampLength = 8, kDeck = 0.5f;
    constexpr Color kPlanks = Color::Hex(0xc39a66);
    const auto deck = [&](float from, float fromHeight, float to) {
        Shape boards = Facing({{-kHalfWidth, fromHeight, from},
                               {kHalfWidth, fromHeight, from},
                               {kHalfWidth, kDeck, to},
                               {-kHalfWidth, kDeck, to}},
                              kUp, kPlanks);
        boards.Use("Ribs").EachCorner([](Corner& it) { it.uv = Vec2(it.position.z, it.position.x) / 4.f; });
        lot.town.ground += boards.Transform(lot.site.Frame());
        lot.town.floors["Asphalt"] += boards;
    };
    deck(0, -0.2f, kRampLength);
    deck(kRampLength, kDeck, kLength);
    Shape side =
        Bar({kHalfWidth, kDeck - 0.2f, kRampLength}, {kHalfWidth, kDeck - 0.2f, kLength}, 0.45f, kPlanks.Shaded(0.7f));
    side += Bar({kHalfWidth, kDeck + 1, kRampLength}, {kHalfWidth, kDeck + 1, kLength}, 0.14f, kWhite);
    side += Bar({kHalfWidth, kDeck + 1, kLength}, {0, kDeck + 1, kLength}, 0.14f, kWhite);
    for (float z = kLength; z >= kRampLength; z -= 6)
        side += Bar({kHalfWidth, -4, z}, {kHalfWidth, kDeck + 1.1f, z}, 0.22f, kWhite);
    lot.Add(side.AddMirror());
    lot.Collide(
        Block({kHalfWidth, -4, (kLength + kRampLength) / 2}, {0.3f, 5.6f, kLength - kRampLength}, kWhite).AddMirror());
    lot.Collide(Block({0, -4, kLength}, {2 * kHalfWidth, 5.6f, 0.3f}, kWhite));
    const Vec3 kiosk{0, kDeck, kLength - 9};
    lot.GableRoof(lot.Storeys(kiosk, {4.4f, 5}, 1, kSiding, Color::Hex(0xbfe6f0)), {4.4f, 5}, 1.6f, 0.6f, kSignalRed,
                  kWhite, true);
    lot.town.Claim({lot.site.Point({0, 0, kLength / 2 - 10}), lot.site.yaw, {14, kLength + 20}});
}

void SailingBoats(Lot& lot) {
    Random& random = lot.town.random;
    const Outline deck{{-3.6f, -1}, {1, -1.3f}, {4.4f, 0}, {1, 1.3f}, {-3.6f, 1}};
    for (const Vec2& place : {Vec2{-22, 6}, Vec2{4, -12}, Vec2{25, 9}}) {
        const Shape hull =
            Extrude(deck, 1.4f, 0.15f).Turn({90, 0, 0}).Paint(AnyOf(random, {0xffffff, 0x27496b, 0xd9483b}));
        Shape rig = Bar({0.6f, 0, 0}, {0.6f, 10, 0}, 0.14f, kSteel) +=
            Extrude({{0.4f, 1.5f}, {0.4f, 9.8f}, {-3.4f, 1.6f}}, 0.05f);
        rig +=
            Extrude({{0.8f, 1.2f}, {4.2f, 0.9f}, {0.8f, 8.6f}}, 0.05f).Paint(Color::FromHsv(random.Value(), 0.55f, 1));
        lot.Solid((rig += hull).Turn({4, random.Range(0.f, 360.f), 0}).Move(Lift(place, kWaterLevel - lot.site.at.y)));
    }
}

void Chapel(Lot& lot) {
    constexpr Color kSlate = Color::Hex(0x5c626c);
    lot.Pad(kPaving, "Asphalt", "Paving");
    lot.GableRoof(lot.Storeys({0, 0, -3}, {10, 16}, 2, kStucco, kWhite), {10, 16}, 5, 0.5f, kSlate, kWhite, true);
    const Vec3 top = lot.Storeys({0, 0, 7}, {4.5f, 4.5f}, 6, kStucco, kWhite);
    lot.Add(Lathe({{0, 0}, {3.6f, 0}, {1.4f, 3}, {0, 12}}, 4, 0).Turn({0, 45, 0}).Move(top).Paint(kCopper));
}

}  // namespace

bool BuildLandmark(Lot& lot, const Plan::Place& place) {
    static const std::map<std::string, void (*)(Lot&)> kBuilders = {{"square", Square},
                                                                    {"clockTower", ClockTower},
                                                                    {"lighthouse", Lighthouse},
                                                                    {"bigWheel", BigWheel},
                                                                    {"windTurbine", WindTurbine},
                                                                    {"docks", Docks},
                                                                    {"beachHuts", BeachHuts},
                                                                    {"chapel", Chapel},
                                                                    {"gardens", Gardens},
                                                                    {"pier", Pier},
                                                                    {"sailingBoats", SailingBoats}};
    const auto found = kBuilders.find(place.kind);
    if (found != kBuilders.end()) found->second(lot);
    return found != kBuilders.end();
}

}  // namespace ct::art
