/*
 * Builds the indoor props as painted meshes from slabs, rods, lathed profiles and shared pieces,
 * and returns them as a named list. Furniture() calls the builders, some of them several times
 * with other sizes, and sets a few combinations together itself. Pieces are placed in metres,
 * standing on y = 0 with their front towards +z. Joining with += groups from the right, so in a +=
 * b += c the shape c joins b first, while Move, Turn, Paint and AddMirror affect just the shape
 * they are called on.
 */
#include "art/props/Props.h"
#include "platform/core/Random.h"

namespace ct::art {
namespace {

constexpr Color kTeal = Color::Hex(0x3f9c9a);
constexpr Color kMustard = Color::Hex(0xe8b23e);
constexpr Color kCoral = Color::Hex(0xe06a58);
constexpr Color kNavy = Color::Hex(0x42608f);
constexpr Color kLampLight = Color::Hex(0xfff0c4);

Shape Sofa(int seats, Color cloth) {
    constexpr float kSeat = 0.66f;
    const float width = kSeat * static_cast<float>(seats);
    Shape sofa = Legs({width + 0.2f, 0.7f}, 0.1f, 0.06f, kWalnut);
    sofa += Slab({0, 0.1f, 0}, {width, 0.2f, 0.84f}, cloth.Shaded(0.85f));
    sofa += Slab({0, 0.1f, -0.37f}, {width, 0.68f, 0.16f}, cloth.Shaded(0.9f), 0.04f);
    // The arm reaches 5 mm into the seat (0.09 - 0.19 / 2), so no gap shows. The mirror doubles
    // the arm alone, not the sofa built so far.
    sofa += Slab({width / 2 + 0.09f, 0.1f, 0}, {0.19f, 0.52f, 0.9f}, cloth.Shaded(0.9f), 0.05f).AddMirror();
    // Starts at the middle of the first seat: three seats are 1.98 wide, and x runs over -0.66, 0
    // and 0.66.
    for (float x = (kSeat - width) / 2; x < width / 2; x += kSeat) {
        sofa += Slab({x, 0.3f, 0.08f}, {kSeat - 0.01f, 0.16f, 0.72f}, cloth, 0.045f);
        // Turned while its foot is still at the origin, so it leans about its own base; moved
        // first, it would swing about the sofa's origin. Its foot at 0.44 sinks 2 cm into the seat
        // cushion.
        sofa += Slab({}, {kSeat - 0.02f, 0.44f, 0.17f}, cloth, 0.05f).Turn({-10, 0, 0}).Move({x, 0.44f, -0.19f});
    }
    return sofa += Slab({}, {0.34f, 0.32f, 0.1f}, kIvory, 0.04f).Turn({-22, 20, 0}).Move({0.2f - width / 2, 0.46f, 0});
}

Shape Bed(int sleepers, Color duvet) {
    const float width = 0.3f + 0.68f * static_cast<float>(sleepers);
    Shape bed = Legs({width - 0.1f, 1.95f}, 0.14f, 0.07f, kWalnut);
    bed += Slab({0, 0.14f, 0}, {width + 0.06f, 0.16f, 2.08f}, kOak, 0.015f);
    bed += Slab({0, 0.14f, -1.04f}, {width + 0.06f, 0.9f, 0.08f}, kOak, 0.025f);
    bed += Slab({0, 0.3f, 0}, {width, 0.18f, 2}, kIvory, 0.04f);
    // Wraps the mattress: 4 cm over at both sides and the foot end, and 5 cm above its top at
    // 0.48.
    bed += Slab({0, 0.28f, 0.33f}, {width + 0.08f, 0.25f, 1.42f}, duvet, 0.05f);
    bed += Slab({0, 0.3f, -0.3f}, {width + 0.1f, 0.25f, 0.24f}, Lerp(duvet, kWhite, 0.6f), 0.04f);
    // Centres the row of pillows on the bed: one lies at x = 0, two at -0.38 and 0.38. They sink 1
    // cm into the mattress.
    for (int i = 0; i < sleepers; ++i)
        bed += Slab({0.76f * (static_cast<float>(i) - static_cast<float>(sleepers - 1) / 2), 0.47f, -0.75f},
                    {0.6f, 0.13f, 0.38f}, kWhite, 0.055f);
    return bed;
}

/// A carcass with a grid of doors or drawers.
Shape Cabinet(Vec3 size, int across, int up, Color body, Color fronts) {
    constexpr float kPlinth = 0.08f;
    Shape cabinet = Slab({}, {size.x - 0.06f, kPlinth, size.z - 0.08f}, kCharcoal);
    cabinet += Slab({0, kPlinth, 0}, {size.x, size.y - kPlinth, size.z}, body, 0.01f);
    // A margin of 2 cm is left around the grid, above the plinth. `across` and `up` must be at
    // least 1.
    const Vec2 cell = Vec2(size.x - 0.04f, size.y - kPlinth - 0.04f) / Vec2(across, up);
    for (int i = 0; i < across * up; ++i) {
        // Cells count along x first and then upwards from the bottom row; the added half moves
        // from a cell's corner to its middle.
        const Vec2 at = Vec2(0.02f - size.x / 2, kPlinth + 0.02f) + (Vec2(i % across, i / across) + 0.5f) * cell;
        // The shape of the cell decides. The wardrobe's cells are 0.58 by 1.93 and become doors,
        // the dresser's are 0.63 by 0.26 and become drawers.
        const bool door = cell.y > cell.x;
        cabinet += Box({cell - 0.025f, 0.03f}).Move({at, size.z / 2}).Paint(fronts);
        // Even doors have the handle towards +x and odd ones towards -x, so the handles of a pair
        // meet in the middle. A drawer's handle stays centred.
        const Vec2 handle = at + Vec2{door ? cell.x * (i % 2 == 0 ? 0.34f : -0.34f) : 0, door ? cell.y * 0.1f : 0};
        cabinet += Box(door ? Vec3{0.025f, 0.2f, 0.05f} : Vec3{0.16f, 0.025f, 0.05f})
                       .Move({handle, size.z / 2 + 0.02f})
                       .Paint(kCharcoal);
    }
    return cabinet;
}

Shape Counter(float width) {
    // One door per 0.6 m, so a width of 1.2 gets two. The top ends at 0.91, level with the
    // stove's; the sink in Furniture() relies on that height.
    return Cabinet({width, 0.86f, 0.6f}, RoundToInt(width / 0.6f), 1, kIvory, Color::Hex(0x8fb5a8)) +=
           Slab({0, 0.86f, 0.01f}, {width, 0.05f, 0.64f}, kOak);
}

Shape Tap(Vec3 foot) {
    return Tube(std::array<Vec3, 4>{{{}, {0, 0.2f, 0}, {0, 0.26f, 0.08f}, {0, 0.2f, 0.17f}}}, 0.016f, 6)
        .Move(foot)
        .Paint(kChrome);
}

Shape Stove() {
    Shape stove = Slab({}, {0.62f, 0.89f, 0.6f}, kChrome, 0.012f) +=
        Slab({0, 0.89f, 0}, {0.6f, 0.02f, 0.58f}, kCharcoal);
    stove += Slab({0, 0.2f, 0.3f}, {0.5f, 0.42f, 0.02f}, kCharcoal) +=
        Rod({-0.24f, 0.68f, 0.33f}, {0.24f, 0.68f, 0.33f}, 0.014f, kIvory);
    for (const Vec2& at : RoundedRectangle({0.28f, 0.26f}, 0)) {
        // The sign of x * y is the same at opposite corners, so two plates on a diagonal are
        // coral. They end 1 cm above the dark top.
        stove +=
            Rod({at.x, 0.9f, at.y}, {at.x, 0.92f, at.y}, 0.09f, at.x * at.y > 0 ? kCoral : kChrome.Shaded(0.6f), 10);
        // Front and back plates share an x, so half of their depth is added to spread the knobs in
        // one row: -0.205, -0.075, 0.075 and 0.205.
        stove += Rod({at.x + at.y / 2, 0.8f, 0.29f}, {at.x + at.y / 2, 0.8f, 0.33f}, 0.025f, kCharcoal);
    }
    return stove;
}

Shape Chair(Color seat) {
    Shape chair = Legs({0.38f, 0.38f}, 0.42f, 0.04f, kOak) += Slab({0, 0.42f, 0}, {0.45f, 0.06f, 0.45f}, seat, 0.02f);
    return (chair += Slab({0.19f, 0.42f, -0.2f}, {0.04f, 0.48f, 0.04f}, kOak).AddMirror()) +=
           Slab({0, 0.66f, -0.19f}, {0.44f, 0.22f, 0.035f}, seat, 0.012f);
}

Shape DiningSet() {
    Shape chairs = Chair(kNavy).Move({0.4f, 0, -0.55f}).AddMirror();
    // Turns a copy, so that the first pair stays where it is and the second faces it across the
    // table: four chairs in all.
    chairs += Shape(chairs).Turn({0, 180, 0});
    chairs += Lathe({{0.07f, 0.76f}, {0.17f, 0.84f}, {0, 0.8f}}, 10).Paint(kIvory) +=
        Shrub({0, 0.86f, 0}, {0.1f, 0.06f, 0.1f}, kCoral);
    return chairs += Table({1.7f, 0.9f}, 0.76f, kOak, kOak);
}

Shape Screen(Vec3 foot, Vec2 size) {
    Shape screen = Slab({}, {size.x * 0.3f, 0.02f, 0.18f}, kCharcoal) += Slab({}, {0.06f, 0.12f, 0.03f}, kCharcoal);
    screen += Slab({0, 0.09f, 0}, {size, 0.04f}, kCharcoal, 0.01f);
    // The picture stands 3 mm proud of the frame to stay visible. Its colours follow the height
    // above the screen's own foot, so this must come before the final Move; on the television the
    // lower edge starts at 0.115 / 0.74, about 0.16 of the way to blue.
    screen += Slab({0, 0.115f, 0.02f}, {size - 0.05f, 0.006f}, kWhite).Use("Glow").EachCorner([&](Corner& it) {
        it.color = Lerp(Color::Hex(0xf2a05a), Color::Hex(0x3f86d9), it.position.y / size.y);
    });
    return screen.Move(foot);
}

Shape Desk() {
    Shape desk = Table({1.4f, 0.68f}, 0.75f, kIvory, kCharcoal) += Screen({0, 0.75f, -0.16f}, {0.62f, 0.37f});
    return (desk += Slab({0, 0.75f, 0.14f}, {0.42f, 0.02f, 0.14f}, kChrome)) +=
           Rod({0.45f, 0.75f, 0.1f}, {0.45f, 0.85f, 0.1f}, 0.04f, kCoral, 8);
}

Shape Bookcase() {
    Random random(4);
    Shape shelves = Slab({0.49f, 0, 0}, {0.035f, 1.9f, 0.34f}, kOak).AddMirror() +=
        Slab({0, 0, -0.16f}, {0.96f, 1.9f, 0.02f}, kOak.Shaded(0.75f));
    // Gives six boards, from 0.04 to 1.87. The last one closes the top flush with the sides at 1.9
    // and, being above 1.8, carries no books.
    for (float y = 0.04f; y < 1.9f; y += 0.366f) {
        shelves += Slab({0, y, 0}, {0.96f, 0.03f, 0.33f}, kOak);
        // The random end leaves each row between 7 and 12 books long. Books are at most 0.29 tall,
        // which fits the 0.336 between boards.
        for (float x = -0.42f, end = random.Range(0.1f, 0.42f); y < 1.8f && x < end; x += 0.075f)
            shelves += Slab({x, y + 0.03f, 0.02f}, {0.066f, random.Range(0.2f, 0.29f), 0.22f},
                            Color::FromHsv(random.Value(), 0.55f, 0.8f));
    }
    return shelves;
}

Shape Lamp(float height, float shade) {
    // The pole ends inside the shade, which begins lower: for the floor lamp the pole stops at
    // 1.41 and the shade starts at 1.338.
    Shape lamp = Lathe({{shade * 0.7f, 0}, {shade * 0.7f, 0.02f}, {0.015f, 0.04f}, {0.015f, height - shade}}, 8)
                     .Paint(kCharcoal);
    return lamp +=
           Lathe({{0, height - shade * 1.3f}, {shade, height - shade * 1.3f}, {shade * 0.62f, height}, {0, height}}, 10)
               .Paint(kLampLight)
               .Use("Glow");
}

Shape PottedPlant() {
    Shape plant = Lathe({{0.15f, 0}, {0.22f, 0.38f}, {0.19f, 0.38f}, {0, 0.33f}}, 10).Paint(kTerracotta);
    for (int leaf = 0; leaf < 11; ++leaf) {
        const auto n = static_cast<float>(leaf);
        Shape stalk = Rod({}, kUp * (0.75f - 0.04f * n), 0.008f, kLeaf, 3) +=
            Sphere({0.1f, 0.2f, 0.02f}, 6).Move(kUp * (0.85f - 0.04f * n));
        // Each leaf is turned about its foot and then lifted to the soil at 0.33. Steps of 137
        // degrees (0, 137, 274, 51 and so on) keep leaves from lining up, while later ones are
        // shorter and lean further, from 6 up to 40 degrees.
        plant += stalk.Paint(kLeaf.Shaded(0.85f + 0.025f * n)).Turn({6 + 3.4f * n, 137 * n, 0}).Move(kUp * 0.33f);
    }
    return plant;
}

Shape Rug() {
    Shape rug;
    const Color bands[] = {kCoral, kIvory, kNavy, kMustard, kIvory};
    for (int band = 0; band < 5; ++band) {
        const auto n = static_cast<float>(band);
        // The bands are stacked slabs, not strips. Each is 2 mm thicker than the one before, or
        // the smaller band would vanish inside the larger.
        rug += Slab({}, {2.4f - 0.3f * n, 0.022f + 0.002f * n, 1.6f - 0.3f * n}, bands[band]);
    }
    return rug;
}

Shape Bathtub() {
    const auto ring = [](Vec2 size, float y) {
        Ring points;
        // Negating y lays the outline flat as a rotation, not a reflection, so it keeps its
        // winding and the loft is not turned inside out.
        for (const Vec2& at : RoundedRectangle(size, size.y * 0.4f)) points.emplace_back(at.x, y, -at.y);
        return points;
    };
    // The rings go up the outside, inwards across the rim at 0.58 and down the inside to 0.44,
    // where the last one is closed.
    Shape tub = Loft({ring({1.5f, 0.62f}, 0), ring({1.75f, 0.8f}, 0.58f), ring({1.62f, 0.67f}, 0.58f),
                      ring({1.56f, 0.62f}, 0.44f)})
                    .Smooth(40)
                    .Paint(kWhite);
    // The closing face of the last ring becomes the water. It is found by its height, so this 0.44
    // must change along with the ring's.
    tub += tub.Take([](const Face& face) { return std::abs(face.Middle().y - 0.44f) < 0.001f; }).Paint(kPoolBlue);
    return tub += Tap({0, 0.58f, -0.37f});
}

Shape Toilet() {
    // Stretched before it is moved, since scaling afterwards would stretch the offset too, from
    // 0.1 to 0.13. The bowl then reaches 2 cm into the cistern.
    Shape toilet = Lathe({{0.15f, 0}, {0.13f, 0.18f}, {0.2f, 0.38f}, {0.2f, 0.44f}, {0, 0.46f}}, 12)
                       .Scale({1, 1, 1.3f})
                       .Move({0, 0, 0.1f});
    return (toilet += Slab({0, 0.3f, -0.24f}, {0.42f, 0.5f, 0.2f}, kWhite, 0.03f)) +=
           Rod({0, 0.8f, -0.24f}, {0, 0.815f, -0.24f}, 0.035f, kChrome);
}

Shape Washbasin() {
    Shape basin = Cabinet({0.8f, 0.8f, 0.48f}, 1, 2, kOak, kOak.Shaded(1.08f)) += Tap({0, 0.8f, -0.2f});
    basin += Lathe({{0.12f, 0.8f}, {0.2f, 0.92f}, {0.18f, 0.92f}, {0, 0.84f}}, 12)
                 .Scale({1.3f, 1, 0.9f})
                 .Move({0, 0, 0.03f});
    // The mirror is centred on the front face of its board, so 6 mm of it stands out.
    return (basin += Slab({0, 0.8f, -0.235f}, {0.7f, 1.05f, 0.02f}, kOak)) +=
           Slab({0, 1.15f, -0.225f}, {0.62f, 0.66f, 0.012f}, Color::Hex(0xcfe6f2));
}

Shape WashingMachine() {
    Shape machine = Slab({}, {0.6f, 0.85f, 0.6f}, kWhite, 0.02f) +=
        Rod({0, 0.4f, 0.29f}, {0, 0.4f, 0.33f}, 0.21f, kChrome, 14);
    // The navy disc ends 1 cm in front of the wider chrome one, which leaves the chrome visible as
    // a ring.
    machine += Rod({0, 0.4f, 0.3f}, {0, 0.4f, 0.34f}, 0.155f, kNavy, 14) +=
        Slab({0.12f, 0.72f, 0.3f}, {0.24f, 0.07f, 0.012f}, kCharcoal);
    return machine += Rod({-0.15f, 0.755f, 0.29f}, {-0.15f, 0.755f, 0.33f}, 0.035f, kChrome);
}

Shape Piano() {
    constexpr Color kLacquer = Color::Hex(0x3a2a2a);
    Shape piano = Slab({0, 0, -0.12f}, {1.45f, 1.22f, 0.36f}, kLacquer, 0.02f) +=
        Slab({0, 0.62f, 0.18f}, {1.45f, 0.1f, 0.28f}, kLacquer, 0.015f);
    piano += Slab({0.66f, 0, 0.26f}, {0.07f, 0.62f, 0.07f}, kLacquer).AddMirror() +=
        Slab({0, 0.72f, 0.21f}, {1.3f, 0.02f, 0.18f}, kWhite);
    for (int key = 0; key < 27; ++key) {
        // Skipping the third and the seventh place of each seven gives the black keys their groups
        // of two and three. Of 27 places 20 get a key.
        if (key % 7 != 2 && key % 7 != 6)
            piano += Slab({-0.61f + 0.047f * static_cast<float>(key), 0.74f, 0.17f}, {0.024f, 0.012f, 0.1f}, kBlack);
    }
    return piano += Slab({0, 0.85f, 0.07f}, {0.4f, 0.27f, 0.01f}, kIvory);
}

Shape PoolTable() {
    Shape table = Legs({1.9f, 0.9f}, 0.6f, 0.16f, kWalnut) +=
        Slab({0, 0.58f, 0}, {2.2f, 0.2f, 1.2f}, Color::Hex(0x2f9460));
    for (const float side : {-1.f, 1.f}) {
        table += Slab({0, 0.56f, 0.62f * side}, {2.36f, 0.27f, 0.12f}, kWalnut, 0.02f) +=
            Slab({1.12f * side, 0.56f, 0}, {0.12f, 0.27f, 1.2f}, kWalnut, 0.02f);
        // The pockets are black discs 5 mm above the cloth, which lies at 0.78, not holes in it.
        for (const float x : {-1.02f, 0.f, 1.02f})
            table += Rod({x, 0.7f, 0.53f * side}, {x, 0.785f, 0.53f * side}, 0.055f, kBlack, 8);
    }
    Random random(2);
    // A height of 0.82 is the cloth plus the radius of 0.04. The ranges keep the balls clear of
    // cushions and pockets; the fixed seed repeats the layout.
    for (int ball = 0; ball < 7; ++ball)
        table += Sphere(Vec3{0.04f}, 6)
                     .Move({random.Range(-0.9f, 0.9f), 0.82f, random.Range(-0.4f, 0.4f)})
                     .Paint(Color::FromHsv(random.Value(), 0.8f, 1));
    return table;
}

Shape Aquarium() {
    Shape tank = Cabinet({1.1f, 0.7f, 0.44f}, 2, 1, kCharcoal, kWalnut) +=
        Slab({0, 0.7f, 0}, {1.06f, 0.06f, 0.4f}, kMustard);
    tank += Slab({0, 0.76f, 0}, {1.06f, 0.5f, 0.4f}, kPoolBlue).Use("Glow") +=
        Slab({0, 1.26f, 0}, {1.1f, 0.05f, 0.44f}, kCharcoal);
    for (const Vec2& at : {Vec2{-0.3f, 1.1f}, Vec2{0.05f, 0.95f}, Vec2{0.3f, 1.14f}}) {
        // The water is a solid block 0.4 deep. At 0.41 the fish pass right through it and show 5
        // mm in front and behind.
        tank += Extrude({{0.07f, 0},
                         {0, 0.035f},
                         {-0.05f, 0},
                         {-0.09f, 0.03f},
                         {-0.09f, -0.03f},
                         {-0.05f, -0.005f},
                         {0, -0.035f}},
                        0.41f)
                    .Move({at, 0})
                    .Paint(kCoral)
                    .Use("Glow");
        // Weeds stand out 3 mm, less than the fish, so a fish is drawn before a weed it crosses.
        // Their height comes from the fish's: 1.1 gives 0.3.
        tank += Extrude({{-0.03f, 0}, {0.03f, 0}, {0.02f, at.y - 0.8f}}, 0.406f)
                    .Move({-at.x * 1.4f, 0.76f, 0})
                    .Paint(kLeaf);
    }
    return tank;
}

Shape Fireplace() {
    Shape hearth = Slab({0, 0, 0.05f}, {1.4f, 0.08f, 0.6f}, kChrome) +=
        Slab({0.5f, 0, 0}, {0.3f, 1, 0.42f}, kTerracotta).AddMirror();
    hearth += Slab({0, 0.72f, 0}, {0.7f, 0.28f, 0.42f}, kTerracotta) +=
        Slab({0, 0, -0.17f}, {0.7f, 0.72f, 0.08f}, kCharcoal);
    hearth += Slab({0, 1, 0.02f}, {1.45f, 0.08f, 0.5f}, kIvory, 0.015f) +=
        Rod({-0.28f, 0.14f, 0.12f}, {0.28f, 0.14f, 0.1f}, 0.055f, kWalnut);
    // The middle flame is the tallest, with its tip at 0.56; the outer ones end at 0.41 and 0.42,
    // so all stay below the lintel at 0.72.
    for (const float x : {-0.15f, 0.f, 0.14f})
        hearth += Lathe({{0.04f, 0.1f}, {0.1f, 0.22f}, {0, 0.56f - std::abs(x)}}, 5)
                      .Move({x, 0, 0.02f})
                      .Paint(x == 0 ? kMustard : Color::Hex(0xff7a2e))
                      .Use("Glow");
    return hearth;
}

}  // namespace

// Whatever stands on another piece is lifted here by that piece's height, such as 0.52 for the
// bedside lamp and 0.46 for the television's screen. Change both numbers together.
std::vector<Prop> Furniture() {
    return {{"Aquarium", Aquarium()},
            {"Armchair", Sofa(1, kMustard)},
            {"Bathtub", Bathtub()},
            {"BedDouble", Bed(2, kNavy)},
            {"BedSingle", Bed(1, kCoral)},
            {"BedsideTable", Cabinet({0.46f, 0.52f, 0.4f}, 1, 2, kOak, kIvory) += Lamp(0.42f, 0.14f).Move(kUp * 0.52f)},
            {"Bookcase", Bookcase()},
            {"Chair", Chair(kCoral)},
            {"CoffeeTable",
             Table({1.1f, 0.6f}, 0.42f, kWalnut, kCharcoal) += Slab({0.2f, 0.42f, 0}, {0.3f, 0.035f, 0.22f}, kTeal)},
            {"Desk", Desk()},
            {"DiningSet", DiningSet()},
            {"Dresser", Cabinet({1.3f, 0.9f, 0.48f}, 2, 3, kWalnut, kOak)},
            {"Fireplace", Fireplace()},
            {"FloorLamp", Lamp(1.65f, 0.24f)},
            {"KitchenCounter", Counter(1.2f)},
            {"KitchenFridge", Cabinet({0.74f, 1.85f, 0.66f}, 1, 2, kChrome, kChrome.Shaded(1.12f))},
            {"KitchenSink",
             (Counter(1.2f) += Slab({0, 0.9f, 0.04f}, {0.62f, 0.018f, 0.42f}, kChrome) +=
              Slab({0, 0.9f, 0.04f}, {0.52f, 0.022f, 0.33f}, kChrome.Shaded(0.6f))) += Tap({0, 0.9f, -0.22f})},
            {"KitchenStove", Stove()},
            {"Piano", Piano()},
            {"Plant", PottedPlant()},
            {"PoolTable", PoolTable()},
            {"Rug", Rug()},
            {"Sofa", Sofa(3, kTeal)},
            {"Television", Cabinet({1.6f, 0.46f, 0.42f}, 3, 1, kOak, kIvory) += Screen(kUp * 0.46f, {1.3f, 0.74f})},
            {"Toilet", Toilet()},
            {"Wardrobe", Cabinet({1.2f, 2.05f, 0.58f}, 2, 1, kOak, kIvory)},
            {"Washbasin", Washbasin()},
            {"WashingMachine", WashingMachine()}};
}

}  // namespace ct::art
