// The menu's garage. Floor, walls and ceiling are unlit, with their light painted in.
#include "art/base/Finishing.h"
#include "art/base/Generator.h"
#include "art/base/ModelBuilder.h"
#include "art/base/Painter.h"
#include "art/garage/Garage.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"

namespace ct::art {
namespace {

constexpr float kBay = 2 * kRoomHalf / 3;  ///< m between two pillars.
// FloorColor paints the stage with this radius and Garage() lays a ring of geometry over its edge,
// so both must use the same value.
constexpr float kStageRadius = 3.7f;
constexpr float kDadoHeight = 1.3f;
// Shared by the lamps in Wall() and the light that WallColor paints, so that the wash starts at
// the lamp.
constexpr float kLampHeight = 4.9f;
constexpr Color kUpperWall = Color::Hex(0x66748e);
constexpr Color kLowerWall = Color::Hex(0x2c364a);
constexpr Color kCeiling = Color::Hex(0x161b27);

/// 1 within `half` of zero, falling to 0 over `soft`.
float Band(float distance, float half, float soft) { return 1 - SmoothStep(0, 1, (std::abs(distance) - half) / soft); }

/// An upright picture that faces -z.
Shape Sheet(Vec2 size, Vec3 middle, const std::string& material) {
    // The texture coordinates come from the corners' positions, so they have to be set while the
    // sheet is still centred on the origin. The lower left corner gives -0.5 + 0.5 = 0 and the
    // upper right gives 1.
    const Vec2 half = size / 2.f;
    const std::array<Vec3, 4> corners{
        {{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}}};
    return Shape()
        .AddPolygon(corners)
        .EachCorner([&](Corner& corner) { corner.uv = Vec2(corner.position) / size + 0.5f; })
        .Use(material)
        .Move(middle);
}

Color FloorColor(Vec2 uv) {
    // Metres from the room's middle, so the distances below are real ones. The picture spans the
    // whole floor of 22 m.
    const Vec2 at = (uv - 0.5f) * 2.f * kRoomHalf;
    const float radius = Length(at), toWall = kRoomHalf - std::max(std::abs(at.x), std::abs(at.y));
    // Distance from the middle of a slab of 2.2 m, along each axis. It is 0 at 1.1 m and reaches
    // 1.1 at 2.2 m, where the joint is drawn.
    const Vec2 inSlab = glm::abs(glm::fract(at / 2.2f) - 0.5f) * 2.2f;
    Color color = Color::Hex(0x667186).Shaded(0.92f + 0.16f * TilingNoise(uv, 12, 4));
    color = color.Shaded(1 - 0.2f * Band(1.1f - std::max(inSlab.x, inSlab.y), 0.005f, 0.025f));
    color = Lerp(color, kAmber.Shaded(0.9f), Band(toWall - 2.3f, 0.05f, 0.025f));
    // Painted after the joints, so that none cross the stage. The sine adds faint rings about 0.29
    // m apart.
    color = Lerp(color, Color::Hex(0x9aa4b6).Shaded(0.97f + 0.015f * std::sin(radius * 22)),
                 Band(radius, kStageRadius, 0.025f));
    // Two falloffs multiply. Away from the middle the light drops from 1 to 0.5 at 10.5 m, and in
    // the last 1.5 m before a wall to 0.55, so a corner keeps about 0.28.
    color = color.Shaded((0.5f + 0.5f * Band(radius, 1.5f, 9)) * (0.55f + 0.45f * SmoothStep(0, 1, toWall / 1.5f)));
    // The amber glow around the stage's edge comes after the darkening, which would otherwise dim
    // it.
    color = Lerp(color, kAmber, 0.22f * Band(radius - kStageRadius, 0, 0.55f));
    return color.WithAlpha(1);
}

/// One bay of wall, washed by the lamp above it.
Color WallColor(Vec2 uv) {
    // Metres from the middle of the bay and above the floor. `below` is positive under the lamp
    // and negative over it.
    const float x = (uv.x - 0.5f) * kBay, y = uv.y * kRoomHeight, below = kLampHeight - y;
    Color color = Lerp(kLowerWall, kUpperWall, SmoothStep(0, 1, (y - kDadoHeight) / 0.02f));
    color = Lerp(color, kAmber, Band(y - kDadoHeight, 0.05f, 0.02f));
    // Upright seams every quarter of a bay, about 1.83 m, and a level one at 3.1 m. The shift by
    // an eighth centres the repeat on a seam, so x = 0 gives a distance of 0. The seams at the
    // bay's two ends lie behind the pillars.
    const float seam =
        std::max(Band(Repeat(x + kBay / 8, kBay / 4) - kBay / 8, 0.005f, 0.02f), Band(y - 3.1f, 0.005f, 0.02f));
    // The pool of light softens sideways with the distance from the lamp. It reaches 4.6 m down
    // but only 1 m up. Brightness then runs from 0.52 outside it to 1.27 in its middle.
    const float wash = Band(x, 1.4f, 1.2f + std::abs(below) * 0.5f) * Band(below, 0, below > 0 ? 4.6f : 1.f);
    return color.Shaded((0.52f + 0.75f * wash) * (1 - 0.2f * seam) * (0.6f + 0.4f * SmoothStep(0, 1, y / 0.8f)))
        .WithAlpha(1);
}

/// What the paint reflects: lamps above and around, over dark walls.
Color PanoramaColor(Vec2 uv) {
    // Degrees above the horizon and around the room.
    const float up = (uv.y - 0.5f) * 180, around = uv.x * 360;
    const Color room = up < 0 ? Color::Hex(0x4c5568) : Lerp(Color::Hex(0x7c89a3), kCeiling, up / 50);
    // Twelve lamps around at 19 degrees up, and below them six broad ones at 52. Their spacings of
    // 30 and 60 divide 360, so the picture's left and right edges join.
    const float wallLamps = Band(up - 19, 2, 2) * Band(Repeat(around, 30) - 15, 9, 3);
    const float roofLamps = Band(up - 52, 6, 3) * Band(Repeat(around, 60) - 30, 24, 4);
    return Lerp(Lerp(room, kAmber, Band(up - 2, 0.4f, 1) * 0.6f), kWhite, std::max(wallLamps, roofLamps)).WithAlpha(1);
}

ImageData Skyline() {
    constexpr int kWidth = 512, kHeight = 192;
    Random random(11);
    Painter view(kWidth, kHeight);
    view.Shade([](Vec2 uv) { return Lerp(Color::Hex(0xffc98a), Color::Hex(0x4f83cf), uv.y * 1.15f); });
    // The far, paler row comes first, so that the near towers cover parts of it.
    for (const bool near : {false, true}) {
        for (float x = 0; x < kWidth;) {
            const Rect tower{x, 0, random.Range(22.f, 48.f), random.Range(25.f, near ? 100.f : 145.f)};
            view.Rectangle(tower, near ? Color::Hex(0x33456b) : Color::Hex(0x7f8db5));
            // Only near towers get lit panes, on a grid of 7 by 8 pixels that starts 4 pixels in.
            // A tower 22 wide draws from 0 to (22 - 8) / 7 = 2 columns. Panes may fall on the same
            // spot, so a tower can show fewer than fourteen.
            for (int i = 0; near && i < 14; ++i) {
                const Vec2 pane{x + 4 + 7 * std::floor(random.Range(0.f, (tower.width - 8) / 7)),
                                8 * std::floor(random.Range(0.f, tower.height / 8 - 1))};
                view.Rectangle({pane.x, pane.y, 3, 4}, Color::Hex(0xffe2a0));
            }
            x += tower.width + 2;
        }
    }
    return view.image;
}

ImageData Sign(const Generator& generator) {
    Painter sign(1024, 256, Color::Hex(0x10151f));
    sign.Shade([](Vec2 uv) { return kAmber.WithAlpha(0.2f * Band(Length((uv - 0.5f) * Vec2{1, 0.8f}), 0, 0.55f)); });
    sign.Text(generator.Font("Bold"), "CROSSTOWN", {512, 152}, 132, Color::Hex(0xffc552));
    sign.Text(generator.Font("Bold"), "M O T O R   W O R K S", {512, 54}, 40, kLampLight);
    // The two lines flank the smaller text at its height and mirror each other about x = 512.
    sign.Stroke({90, 54}, {260, 54}, 5, kLampLight).Stroke({764, 54}, {934, 54}, 5, kLampLight);
    return sign.image;
}

Shape Framed(Vec2 size, Vec3 middle, const std::string& material, int panes) {
    Shape frame = Box({size.x + 0.2f, size.y + 0.2f, 0.1f}).Paint(kCeiling).Move(middle);
    // One bar fewer than panes: four panes of a 5.2 m window put bars at -1.3, 0 and 1.3, and a
    // single pane gets none.
    for (int bar = 1; bar < panes; ++bar) {
        const float x = size.x * (static_cast<float>(bar) / static_cast<float>(panes) - 0.5f);
        frame += Box({0.07f, size.y, 0.2f}).Paint(kCeiling).Move(middle + kRight * x);
    }
    // The picture sits 0.07 in front of the middle. That is beyond the frame's face at 0.05 but
    // behind the bars' face at 0.1.
    return frame += Sheet(size, middle - kForward * 0.07f, material);
}

/// A wall at z = 0, with its pillars and lamps.
Shape Wall() {
    Shape wall;
    for (const float x : {-kBay, 0.f, kBay}) {
        wall += Sheet({kBay, kRoomHeight}, {x, kRoomHeight / 2, 0}, "Wall");
        wall += Block({3.4f, 0.1f, 0.16f}, {x, kLampHeight, -0.1f}, kLampLight).Use("Glow");
        // Each bay brings the pillar at its right end, at about -3.67, 3.67 and 11. The left
        // corner stays empty because the neighbouring wall, turned by 90 degrees, puts its own
        // last pillar there.
        wall += Block({0.5f, kRoomHeight, 0.5f}, {x + kBay / 2, 0, -0.2f}, kLowerWall.Shaded(1.2f));
        wall += Block({0.06f, 3, 0.04f}, {x + kBay / 2, 1.6f, -0.46f}, kAmber).Use("Glow");
    }
    return wall += Cylinder({-kRoomHalf, 5.6f, -0.6f}, {kRoomHalf, 5.6f, -0.6f}, 0.2f, 8).Paint(Color::Hex(0x59637a));
}

/// What stands and hangs along each of the four walls, clockwise from the one that the car faces.
Shape Furnish(int side) {
    constexpr Color kRed = Color::Hex(0xd8433f), kBlue = Color::Hex(0x2f7de1);
    Shape things;
    // Takes its shape by value, so the same window can be hung several times. The x runs along the
    // wall, with bays centred on -kBay, 0 and kBay.
    const auto put = [&](Shape thing, float x) { things += thing.Move(kRight * x); };
    const Shape window = Framed({5.2f, 1.7f}, {0, 3.7f, 0}, "Skyline", 4);
    if (side == 0) {
        // A roller door fills its bay up to 3.9 m and beyond, so the windows go into the other
        // two. With its jambs it spans 3.1 to either side, which clears the pillars at 3.67.
        put(RollerDoor(), 0), put(window, -kBay), put(window, kBay), put(Lockers(), -6.5f);
        put(Drum(kBlue), 5), put(Drum(kRed), 5.7f), put(TyreStack(4), 7), put(Shelves(1), 9), put(Plant(), -9.3f);
    } else if (side == 1) {
        put(window, 0), put(Sofa(), 0), put(Plant(), -2.3f), put(DrinksMachine(), 2.4f), put(TyreRack(), -7.4f);
        put(Workbench(), 6.6f), put(ToolChest(kBlue), 9.2f);
    } else if (side == 2) {
        put(Framed({5.2f, 1.3f}, {0, 2.35f, 0}, "Sign", 1), kBay), put(window, -kBay), put(window, 0);
        put(ToolChest(kRed), -2.4f), put(Workbench(), 0), put(ToolChest(kRed), 2.4f), put(TyreRack(), -5.6f);
        put(TyreStack(4), 5), put(TyreStack(3), 8.6f), put(Drum(kAmber), 9.6f), put(Shelves(3), -8.8f);
    } else {
        put(window, -kBay), put(window, 0), put(Sofa(), -7.6f), put(Plant(), -9.7f), put(DrinksMachine(), -5);
        put(Lockers(), -1.6f), put(ToolChest(kBlue), 0.8f), put(TyreStack(5), 2.4f), put(RollerDoor(), kBay);
    }
    return things;
}

Shape Ceiling() {
    constexpr int kSides = 6;
    Shape ceiling = Sheet(Vec2{2 * kRoomHalf}, {}, "Glow").Paint(kCeiling).Turn({-90, 0, 0}).Move(kUp * kRoomHeight);
    for (const float radius : {2.6f, 4.6f}) {
        for (int side = 0; side < kSides; ++side) {
            // Six bars form a hexagon. To meet, they would have to be 1.155 times the radius long,
            // so 1.1 leaves small gaps at the corners. Each is set out at the radius first and
            // then turned about the room's middle.
            ceiling += Block({radius * 1.1f, 0.06f, 0.14f}, {0, kRoomHeight - 0.1f, radius}, kLampLight)
                           .Use("Glow")
                           .Turn({0, 360.f * static_cast<float>(side) / kSides, 0});
        }
    }
    return ceiling;
}

ModelData Garage() {
    ModelBuilder builder;
    builder.Define({.name = "Glow", .shader = "Unlit"});
    // These names have to match the pictures that Generate() writes, as the texture paths are made
    // from them. "Glow" has no texture.
    for (const std::string name : {"Floor", "Wall", "Skyline", "Sign"})
        builder.Define({.name = name, .shader = "Unlit", .textures = {{"_MainTex", "Garage/" + name}}});

    Shape floor = Sheet(Vec2{2 * kRoomHalf}, {}, "Floor").Turn({90, 0, 0});
    // A flat ring 0.08 wide over the painted edge of the stage. It lies 4 mm above the floor so
    // that the two don't flicker through each other.
    floor += Lathe({{kStageRadius + 0.04f, 0.004f}, {kStageRadius - 0.04f, 0.004f}}, 96).Paint(kAmber).Use("Glow");
    builder.Add("Floor", floor);
    builder.Add("Ceiling", Ceiling());
    for (int side = 0; side < 4; ++side) {
        // The furnishings are darkened before Wall() is added, since the wall has its falloff
        // painted in. The factor is 0.55 at the floor, 0.775 at 0.9 m and 1 from 1.8 m up.
        Shape wall = Furnish(side);
        // Things are darker near the floor, where the lamps hardly reach.
        wall.EachCorner([](Corner& corner) {
            corner.color = corner.color.ToColor().Shaded(0.55f + 0.45f * Clamp01(corner.position.y / 1.8f));
        });
        wall += Wall();
        // First out to the room's edge, then around its middle. In the other order all four walls
        // would end up on the same side.
        builder.Add(Format("Wall{}", side),
                    wall.Move(kForward * kRoomHalf).Turn({0, 90.f * static_cast<float>(side), 0}));
    }
    return builder.model;
}

// The wall's picture shows a single bay, which Wall() repeats three times on each side. The
// floor's covers the whole room in one piece and is therefore the largest.
void Generate(const Generator& generator) {
    generator.Write("Garage/Garage", Garage());
    generator.Write("Garage/Floor", Painter(2048, 2048).Shade(FloorColor).image);
    generator.Write("Garage/Wall", Painter(512, 512).Shade(WallColor).image);
    generator.Write("Garage/Reflection", Painter(512, 256).Shade(PanoramaColor).image);
    generator.Write("Garage/Skyline", Skyline());
    generator.Write("Garage/Sign", Sign(generator));
}

}  // namespace
}  // namespace ct::art

int main(int argc, char** argv) { return ct::art::Generator::Main(argc, argv, ct::art::Generate); }
