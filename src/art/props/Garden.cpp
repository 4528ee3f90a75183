/*
 * Builds the outdoor props as painted meshes and returns them as a named list from GardenProps().
 * Most builders model one half, one spoke or one board and then repeat it by mirroring, turning or
 * looping. Fence pieces span x from -1 to 1 and pass their length along in the list, which the
 * other props leave out. Random details use fixed seeds, so a rebuild gives the same shapes.
 */
#include "art/props/Props.h"
#include "platform/core/Random.h"

namespace ct::art {
namespace {

// The fence builders also hold positions worked out for 2 m, such as posts at 0.95 and bricks
// clamped to 1, so a new length means changing those too.
constexpr float kFenceMetres = 2;
constexpr Color kStone = Color::Hex(0xc6c0b2);
constexpr Color kRed = Color::Hex(0xd9483b);

Shape PicketFence() {
    Shape fence = Slab({0, 0.25f, -0.03f}, {kFenceMetres, 0.07f, 0.03f}, kIvory) +=
        Slab({0, 0.68f, -0.03f}, {kFenceMetres, 0.07f, 0.03f}, kIvory);
    // Ten pickets, 0.2 apart and half a step in from both ends, so the spacing carries on into a
    // next piece set 2 m along.
    for (float x = -0.9f; x < 1; x += 0.2f)
        fence += Extrude({{-0.055f, 0}, {0.055f, 0}, {0.055f, 0.9f}, {0, 1}, {-0.055f, 0.9f}}, 0.025f).Move({x, 0, 0});
    return fence;
}

Shape PanelFence() {
    Shape fence = Slab({0.95f, 0, 0}, {0.1f, 1.6f, 0.12f}, kWalnut).AddMirror();
    // Boards are 0.185 high at steps of 0.21, which leaves gaps of 2.5 cm.
    for (int board = 0; board < 7; ++board)
        fence += Slab({0, 0.08f + 0.21f * static_cast<float>(board), 0}, {1.8f, 0.185f, 0.04f},
                      kOak.Shaded(board % 2 ? 0.92f : 1));
    return fence;
}

Shape BrickWall() {
    Shape wall = Slab({0, 0.8f, 0}, {kFenceMetres, 0.07f, 0.26f}, kStone) +=
        Slab({}, {kFenceMetres - 0.01f, 0.8f, 0.17f}, kStone);
    Random random(6);
    for (int row = 0; row < 4; ++row) {
        // Odd rows start a quarter metre early to stagger the joints. Clamping then cuts both end
        // bricks to half: the first runs from -1 to -0.75 instead of from -1.25.
        for (float x = row % 2 ? -1.25f : -1; x < 1; x += 0.5f) {
            const float left = std::max(x, -1.f), right = std::min(x + 0.5f, 1.f);
            wall += Slab({(left + right) / 2, 0.2f * static_cast<float>(row), 0}, {right - left - 0.02f, 0.18f, 0.2f},
                         kTerracotta.Shaded(random.Range(0.85f, 1.f)));
        }
    }
    return wall;
}

Shape AppleTree() {
    Shape tree = Lathe({{0.22f, 0}, {0.14f, 0.4f}, {0.11f, 2}}, 7).Paint(kWalnut) +=
        Shrub({0, 2.7f, 0}, {1.15f, 1.05f, 1.15f});
    for (int i = 0; i < 9; ++i) {
        // Nine directions, 40 degrees apart, cycling through pitches of 14, -8 and -30.
        const Vec3 out = Euler(static_cast<float>(i % 3) * -22 + 14, static_cast<float>(i) * 40, 0) * kForward;
        if (i % 2 == 0) tree += Shrub(kUp * 2.4f + out * 0.75f, Vec3{0.68f}, kLeaf.Shaded(1.1f));
        // Where an extra clump of leaves bulges out, the apple moves out to 1.36, or the leaves
        // would hide it.
        tree += Sphere(Vec3{0.09f}, 5).Move(kUp * 2.5f + out * (i % 2 == 0 ? 1.36f : 1.13f)).Paint(kRed);
    }
    return tree;
}

Shape Fir() {
    Shape fir = Rod({}, kUp, 0.12f, kWalnut);
    // Tiers are 1.5 tall but start 0.8 apart, so each covers the tip of the one below. Their radii
    // shrink from 1.065 to 0.849 and 0.633.
    for (const float y : {0.5f, 1.3f, 2.1f})
        fir += Lathe({{0, y + 0.1f}, {1.2f - 0.27f * y, y}, {0, y + 1.5f}}, 8, 0).Paint(Color::Hex(0x3a8250));
    return fir;
}

Shape FlowerBed() {
    Random random(9);
    Shape bed = Slab({}, {1.8f, 0.24f, 0.8f}, kOak, 0.02f) += Slab({}, {1.66f, 0.26f, 0.66f}, Color::Hex(0x5c4030));
    for (int i = 0; i < 12; ++i) {
        const int pair = i / 2;
        const Vec3 at{-0.68f + 0.27f * static_cast<float>(pair), 0.3f, i % 2 ? -0.16f : 0.16f};
        bed += Shrub(at, {0.15f, 0.14f, 0.15f});
        // Hues run from violet through red to yellow, past the end of the colour circle, so Repeat
        // wraps them: 1.1 becomes 0.1. Greens never come up.
        bed += Sphere({0.085f, 0.06f, 0.085f}, 5)
                   .Move(at + kUp * random.Range(0.15f, 0.24f))
                   .Paint(Color::FromHsv(Repeat(random.Range(0.8f, 1.16f), 1), 0.7f, 1));
    }
    return bed;
}

Shape Bench() {
    // The brackets let the mirror double leg and back post together.
    Shape bench = (Slab({0.68f, 0, 0}, {0.06f, 0.4f, 0.46f}, kCharcoal) +=
                   Slab({0.68f, 0.4f, -0.24f}, {0.06f, 0.5f, 0.05f}, kCharcoal))
                      .AddMirror();
    // One step places a seat slat by depth and a back slat by height, the latter at 0.516, 0.66
    // and 0.804.
    for (const float step : {-0.16f, 0.f, 0.16f})
        bench += Slab({0, 0.4f, step}, {1.6f, 0.04f, 0.135f}, kOak) +=
            Slab({0, 0.66f + step * 0.9f, -0.2f}, {1.6f, 0.115f, 0.035f}, kOak);
    return bench;
}

Shape PicnicTable() {
    Shape side = Slab({0.68f, 0.42f, 0}, {0.28f, 0.05f, 1.7f}, kOak);
    for (const float z : {-0.62f, 0.62f})
        side += Rod({0.6f, 0, z}, {0.22f, 0.72f, z}, 0.045f, kWalnut, 4) +=
            Slab({0.38f, 0.35f, z}, {0.76f, 0.07f, 0.05f}, kWalnut);
    Shape parasol = Lathe({{0, 2.15f}, {1.2f, 2}, {0, 2.45f}}, 8, 0).Paint(kRed);
    // x * z is positive in two opposite quarters, so the canopy alternates between red and ivory.
    parasol += parasol.Take([](const Face& face) { return face.Middle().x * face.Middle().z > 0; }).Paint(kIvory);
    // The mirror comes before the parasol, top and pole are joined on, as these are already whole.
    return side.AddMirror() += parasol += Slab({0, 0.72f, 0}, {0.78f, 0.05f, 1.7f}, kOak) +=
           Rod({}, kUp * 2.3f, 0.025f, kIvory);
}

Shape Barbecue() {
    Shape grill = Lathe({{0, 0.6f}, {0.26f, 0.68f}, {0.35f, 0.86f}, {0.35f, 0.9f}}, 12).Paint(kCharcoal);
    grill += Lathe({{0.36f, 0.9f}, {0.28f, 1.06f}, {0, 1.14f}}, 12).Paint(kRed) +=
        Slab({0, 1.13f, 0}, {0.16f, 0.05f, 0.03f}, kCharcoal);
    // One leaning leg, turned about the grill's axis in thirds of a circle.
    for (const float yaw : {0.f, 120.f, 240.f})
        grill += Rod({0, 0, 0.34f}, {0, 0.68f, 0.18f}, 0.018f, kChrome).Turn({0, yaw, 0});
    return grill += Slab({0.5f, 0.84f, 0}, {0.34f, 0.03f, 0.36f}, kOak);
}

Shape Lantern() {
    Shape lantern = Lathe({{0.14f, 0}, {0.05f, 0.3f}, {0.035f, 1.8f}, {0.12f, 1.86f}}, 6).Paint(kCharcoal);
    // Starts at 1.86 where the post ends, and stops at 2.16 where the roof begins; the three
    // profiles must be changed together.
    lantern += Lathe({{0.11f, 1.86f}, {0.17f, 2.16f}}, 6, 0).Paint(Color::Hex(0xffe9a8)).Use("Glow");
    return lantern += Lathe({{0, 2.16f}, {0.24f, 2.16f}, {0, 2.34f}}, 6, 0).Paint(kCharcoal);
}

Shape Fountain() {
    Shape fountain = Lathe({{1, 0}, {1.05f, 0.4f}, {0.88f, 0.4f}, {0.88f, 0.3f}}, 14).Paint(kStone);
    fountain += Lathe({{0.2f, 0.3f}, {0.1f, 0.85f}, {0.5f, 1.05f}, {0.44f, 1.05f}}, 12).Paint(kStone);
    // A flat disc 2 cm above the lower end of the basin's inner wall, which it closes off.
    fountain += Lathe({{0.88f, 0.32f}, {0, 0.32f}}, 14).Paint(kPoolBlue);
    return fountain +=
           Lathe({{0.44f, 1.04f}, {0.04f, 1.05f}, {0.11f, 1.45f}, {0, 1.6f}}, 12).Paint(Lerp(kPoolBlue, kWhite, 0.4f));
}

Shape Pool() {
    Shape pool = Slab({}, {4.4f, 0.3f, 2.6f}, kPoolBlue);
    pool += Slab({2.3f, 0, 0}, {0.35f, 0.4f, 3.1f}, kIvory, 0.03f).AddMirror();
    for (const float z : {-1.38f, 1.38f}) pool += Slab({0, 0, z}, {4.3f, 0.4f, 0.35f}, kIvory, 0.03f);
    // Each rail rises from the rim at 0.4, bends over and ends at 0.25, below the water's surface
    // at 0.3.
    for (const float z : {-0.25f, 0.25f})
        pool += Tube(std::array<Vec3, 4>{{{2.3f, 0.4f, z}, {2.3f, 0.9f, z}, {1.95f, 0.9f, z}, {1.95f, 0.25f, z}}},
                     0.025f, 5)
                    .Paint(kChrome);
    // The profile returns to its first point, which makes a closed ring with a hole. It dips 2 cm
    // into the water.
    return pool += Lathe({{0.3f, 0.28f}, {0.42f, 0.34f}, {0.3f, 0.44f}, {0.18f, 0.34f}, {0.3f, 0.28f}}, 10, 90)
                       .Move({-0.8f, 0, 0.3f})
                       .Paint(kRed);
}

Shape Swing() {
    // The half holds one seat and half the crossbar, which starts at x = 0 so that the mirrored
    // halves meet.
    Shape half = Rod({0, 2.1f, 0}, {1.15f, 2.1f, 0}, 0.05f, kRed) +=
        Slab({0.5f, 0.45f, 0}, {0.52f, 0.04f, 0.22f}, Color::Hex(0xf2c230));
    for (const float side : {-1.f, 1.f})
        half += Rod({1.25f, 0, 0.8f * side}, {1.1f, 2.1f, 0}, 0.045f, Color::Hex(0x2f78b8)) +=
            Rod({0.5f + 0.23f * side, 0.47f, 0}, {0.5f + 0.23f * side, 2.1f, 0}, 0.012f, kChrome, 3);
    return half.AddMirror();
}

Shape Kennel() {
    Shape kennel = Extrude({{-0.42f, 0}, {0.42f, 0}, {0.42f, 0.6f}, {0, 0.95f}, {-0.42f, 0.6f}}, 1).Paint(kOak);
    // The roof is 1.16 deep over a house of 1, so it overhangs 8 cm at front and back. Its
    // underside dips just below the walls' top edge, which leaves no gap.
    kennel += Extrude({{0, 0.94f}, {0.54f, 0.5f}, {0.54f, 0.57f}, {0, 1.02f}}, 1.16f).AddMirror().Paint(kRed);
    return kennel += Extrude(RoundedRectangle({0.4f, 0.56f}, 0.17f), 0.02f).Move({0, 0.3f, 0.5f}).Paint(kCharcoal);
}

Shape Gazebo() {
    Shape gazebo = Lathe({{1.9f, 0}, {1.9f, 0.12f}, {0, 0.12f}}, 6, 0).Paint(kOak);
    gazebo += Lathe({{0, 2.6f}, {2.2f, 2.4f}, {0.5f, 3.2f}, {0, 3.7f}}, 6, 0).Paint(Color::Hex(0x58a892));
    for (float yaw = 0; yaw < 360; yaw += 60) {
        const Vec3 post = Euler(0, yaw, 0) * kForward * 1.75f;
        gazebo += Rod(post, post + kUp * 2.5f, 0.06f, kIvory);
        // A rail joins each post to the next, 60 degrees on. The first is left out as the
        // entrance.
        if (yaw > 0) gazebo += Rod(post + kUp * 0.9f, Euler(0, 60, 0) * post + kUp * 0.9f, 0.04f, kIvory, 4);
    }
    // The entrance lies between the posts at 0 and 60 degrees, so its middle is at 30; this turn
    // brings it to the front.
    return gazebo.Turn({0, -30, 0});
}

}  // namespace

// The hedge is 0.1 longer than the length it passes on, so it reaches 5 cm past each end and
// neighbours set 2 m apart grow into each other.
std::vector<Prop> GardenProps() {
    return {{"AppleTree", AppleTree()},
            {"Barbecue", Barbecue()},
            {"Bench", Bench()},
            {"FenceBrick", BrickWall(), kFenceMetres},
            {"FenceHedge", Slab({}, {kFenceMetres + 0.1f, 1.15f, 0.5f}, kLeaf.Shaded(0.9f), 0.12f), kFenceMetres},
            {"FencePanel", PanelFence(), kFenceMetres},
            {"FencePicket", PicketFence(), kFenceMetres},
            {"Fir", Fir()},
            {"FlowerBed", FlowerBed()},
            {"Fountain", Fountain()},
            {"Gazebo", Gazebo()},
            {"Kennel", Kennel()},
            {"Lantern", Lantern()},
            {"PicnicTable", PicnicTable()},
            {"Pool", Pool()},
            {"Swing", Swing()}};
}

}  // namespace ct::art
