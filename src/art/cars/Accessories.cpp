/*
 * Models the parts that can be fitted to a car, which are mufflers, spoilers, scoops and roof
 * racks, and writes each as a model under CarParts. Parts are put together from simple solids in
 * metres, with +z to the front, and most are drawn as side profiles and pulled across the car.
 * Colour and material are set on a piece before it is added where pieces differ, since a call on
 * the whole shape would overwrite them all. Named nodes mark the places of outlets, lights and
 * lettering.
 */
#include "art/cars/Carving.h"
#include "art/cars/Palette.h"
#include "art/cars/Parts.h"

// Each has its origin where it meets the car. What is white takes the player's colour.

namespace ct::art {
namespace {

constexpr Color kDarkened{0.12f, 0.12f, 0.12f};

/// A side view, as (z, y), pulled across the car.
Shape Across(const Outline& profile, float width, float bevel = 0) {
    // Extrude pulls along z; the turn brings the outline's x onto z and the pull onto x.
    return Extrude(profile, width, bevel).Turn({0, -90, 0});
}

void Write(const Generator& generator, const std::string& path, const Shape& shape,
           const std::vector<std::pair<std::string, Vec3>>& nodes = {}) {
    ModelBuilder builder = CarModelBuilder();
    builder.Add("Part", shape);
    for (const auto& [name, position] : nodes)
        builder.Node(name, position, ModelBuilder::kRoot, Euler(0, name == "Outlet" ? 180 : 0, 0));
    generator.Write("CarParts/" + path, builder.model);
}

void WriteMuffler(const Generator& generator, const std::string& name, float radius, Vec2 stretch, int pipes,
                  Color tip) {
    // The pipe is three lathed pieces: body, tip with its rim, and dark inside. Each is smoothed
    // on its own, so the edges between them stay crisp. The last one runs to radius 0, which
    // closes the pipe, as Lathe makes no caps.
    Shape pipe = Lathe({{radius * 0.7f, -0.25f}, {radius, -0.1f}, {radius, 0.03f}}, 12).Paint(kChrome);
    pipe += Lathe({{radius, 0.03f}, {radius, 0.07f}, {radius - 0.006f, 0.07f}}, 12).Paint(tip);
    pipe += Lathe({{radius - 0.006f, 0.07f}, {radius - 0.008f, 0.03f}, {0, 0.03f}}, 12).Paint(kBlack);
    // Lays the pipe down so that its tip, at y = 0.07, points to the rear at z = -0.07. The
    // stretch comes after the turn and so acts across and up.
    pipe.Turn({-90, 0, 0}).Scale({stretch, 1}).Use("Gloss");
    Shape muffler;
    std::vector<std::pair<std::string, Vec3>> outlets;
    for (int i = 0; i < pipes; ++i) {
        // Centres the row: one pipe sits at 0, two at about -0.04 and 0.04 for a radius of 0.037.
        // The spacing counts the radius before the stretch, so it suits rows of round pipes.
        const float x = (i - (pipes - 1) / 2.f) * radius * 2.15f;
        // A copy, because Move changes the shape it is called on.
        muffler += Shape(pipe).Move({x, 0, 0});
        outlets.emplace_back("Outlet", Vec3{x, 0, -0.08f});
    }
    Write(generator, "Mufflers/" + name, muffler, outlets);
}

Shape Blade(float chord, float span) {
    const float half = chord / 2;
    // The front edge is at `half` and the rear edge at -`half`, raised by 35 mm so that the blade
    // tilts. The span is centred on x = 0.
    return Across({{half, 0}, {half * 0.4f, -0.016f}, {-half, 0.035f}, {-half, 0.045f}, {half * 0.5f, 0.02f}}, span);
}

Shape Wing(float height, float chord, float span, float plate) {
    // One strut, which starts 3 cm below the origin so that it reaches into the car's body and
    // leaves no gap.
    Shape half = Across({{0.09f, -0.03f}, {-0.03f, -0.03f}, {-0.11f, height}, {-0.03f, height}}, 0.018f)
                     .Paint(kDarkened)
                     .Move({0.4f, 0, 0});
    // The end plate is added before the mirroring, so one call gives both sides. A `plate` of 0
    // leaves them out.
    if (plate > 0) half += Box({0.01f, plate, chord + 0.03f}).Move({span / 2, height + 0.015f, -0.08f});
    // The blade already spans both sides, so it joins after the mirroring; otherwise it would lie
    // in the shape twice.
    half.AddMirror() += Blade(chord, span).Move({0, height, -0.08f});
    return half;
}

void WriteSpoilers(const Generator& generator) {
    Shape hoop = Across({{0.12f, -0.03f}, {-0.1f, -0.03f}, {-0.17f, 0.16f}, {0, 0.13f}}, 0.05f, 0.012f)
                     .Move({0.6f, 0, 0})
                     .AddMirror();
    hoop += Blade(0.2f, 1.25f).Move({0, 0.125f, -0.08f});
    Shape biplane = Wing(0.3f, 0.26f, 1.5f, 0.2f);
    // The lower blade is 2 cm shorter than the upper, so each end stops 5 mm short of the plate's
    // inner face.
    biplane += Blade(0.18f, 1.48f).Move({0, 0.22f, -0.05f});
    const std::pair<const char*, Shape> spoilers[] = {
        {"Lip", Across({{0.08f, -0.01f}, {-0.12f, -0.04f}, {-0.18f, 0.075f}, {-0.15f, 0.08f}}, 1.22f, 0.008f)},
        {"Street", Wing(0.1f, 0.2f, 1.25f, 0)},
        {"Hoop", hoop},
        {"Race", Wing(0.25f, 0.28f, 1.5f, 0.13f)},
        {"Biplane", biplane}};
    // Use changes the shape, and those in the list are constant, so it works on a copy.
    for (const auto& [name, shape] : spoilers) Write(generator, Format("Spoilers/{}", name), Shape(shape).Use("Gloss"));
}

Shape Scoop(Vec3 size) {
    Shape scoop = Across(
        {{size.z / 2, -0.03f}, {-size.z / 2, -0.03f}, {-size.z / 2, 0}, {0, size.y * 0.85f}, {size.z / 2, size.y}},
        size.x, 0.012f);
    // The dark opening stands 5 mm proud of the front face, which keeps the two surfaces from
    // flickering in one plane.
    scoop += Box({size.x - 0.05f, size.y * 0.6f, 0.01f}).Paint(kBlack).Move({0, size.y * 0.45f, size.z / 2});
    return scoop;
}

void WriteScoops(const Generator& generator) {
    Write(generator, "Scoops/Wide", Scoop({0.52f, 0.07f, 0.42f}).Use("Gloss"));
    Write(generator, "Scoops/Twin", Scoop({0.2f, 0.06f, 0.36f}).Move({0.21f, -0.006f, 0}).AddMirror().Use("Gloss"));
    Shape blower = Box({0.26f, 0.14f, 0.34f}, 0.025f).Paint(kSteel).Move({0, 0.03f, 0});
    // Left unpainted, so it keeps the white that new corners have, unlike the steel below and the
    // dark intakes.
    blower += Box({0.33f, 0.1f, 0.3f}, 0.04f).Move({0, 0.15f, 0.02f});
    for (const float x : {-0.095f, 0.f, 0.095f})
        blower += Cylinder({x, 0.15f, 0.1f}, {x, 0.15f, 0.18f}, 0.04f, 10).Paint(kDarkened);
    blower += Cylinder({0, 0.04f, 0.17f}, {0, 0.04f, 0.21f}, 0.05f, 10).Paint(kDarkened);
    Write(generator, "Scoops/Blower", blower.Use("Gloss"));
}

Shape RoofBars() {
    Shape half;
    for (const float z : {-0.26f, 0.26f}) {
        // Runs from the middle to x = 0.5, so that the mirrored half meets it at x = 0 to make one
        // bar.
        half += Box({0.5f, 0.025f, 0.045f}).Move({0.25f, 0.05f, z});
        half += Box({0.035f, 0.12f, 0.07f}, 0.01f).Move({0.47f, -0.01f, z});
    }
    return half.AddMirror().Paint(kDarkened);
}

void WriteRoofRacks(const Generator& generator) {
    Shape basket = RoofBars();
    for (const float y : {0.075f, 0.18f}) {
        std::vector<Vec3> rail;
        // Lays the outline flat, its y becoming z. The lower rail, at 0.075 with a radius of
        // 0.013, rests on the bars, whose top is at 0.0625.
        for (const Vec2& point : RoundedRectangle({0.92f, 1.05f}, 0.1f, 2)) rail.emplace_back(point.x, y, point.y);
        // Tube does not join its ends, so the first point is repeated to close the rail.
        rail.push_back(rail.front());
        basket += Tube(rail, 0.013f, 5);
    }
    for (const float z : {-0.36f, -0.12f, 0.12f, 0.36f}) {
        // A bent cross rod: down from the upper rail, across at the height of the lower one and up
        // again.
        basket += Tube(
            std::array{Vec3{0.46f, 0.18f, z}, Vec3{0.45f, 0.075f, z}, Vec3{-0.45f, 0.075f, z}, Vec3{-0.46f, 0.18f, z}},
            0.01f, 5);
    }
    Write(generator, "RoofRacks/Basket", basket.Use("Gloss"));

    Shape box = Across({{0.75f, 0.07f}, {-0.7f, 0.07f}, {-0.74f, 0.27f}, {-0.1f, 0.31f}, {0.5f, 0.24f}, {0.78f, 0.13f}},
                       0.72f, 0.05f)
                    .Smooth(50);
    // Added after Smooth, so that the bars keep their own flat normals.
    box += RoofBars();
    Write(generator, "RoofRacks/Box", box.Use("Gloss"));

    Shape bar = Box({1.02f, 0.07f, 0.2f}, 0.012f).Paint(kPlastic).Move({0, 0.005f, 0});
    bar += Box({0.2f, 0.08f, 0.19f}, 0.015f).Paint(kChrome).Move({0, 0.075f, 0});
    // Only the two lamps are given the material "Lamp". The rest keeps the default "Lit", so Use
    // must not be called on the whole bar.
    bar += Box({0.4f, 0.09f, 0.21f}, 0.03f).Paint(Color::Hex(0xe8202a)).Use("Lamp").Move({-0.3f, 0.08f, 0});
    bar += Box({0.4f, 0.09f, 0.21f}, 0.03f).Paint(Color::Hex(0x1e5bff)).Use("Lamp").Move({0.3f, 0.08f, 0});
    // The flares float 35 mm above the tops of the lamps.
    Write(generator, "RoofRacks/Police", bar, {{"LeftFlare", {-0.3f, 0.16f, 0}}, {"RightFlare", {0.3f, 0.16f, 0}}});

    Shape sign = Across({{0.075f, -0.02f}, {-0.075f, -0.02f}, {-0.06f, 0.15f}, {0.06f, 0.15f}}, 0.46f, 0.012f)
                     .Paint(Color::Hex(0xffcf24))
                     .Use("Lamp");
    // The sign's faces slope and are about 67 mm from the middle at the height of the text, so 76
    // mm puts the lettering some 9 mm in front of them.
    Write(generator, "RoofRacks/Taxi", sign,
          {{"Flare", {0, 0.18f, 0}}, {"FrontText", {0, 0.075f, 0.076f}}, {"RearText", {0, 0.075f, -0.076f}}});
}

}  // namespace

void WriteAccessories(const Generator& generator) {
    WriteMuffler(generator, "Stock", 0.032f, {1, 1}, 1, kChrome);
    WriteMuffler(generator, "Oval", 0.04f, {1.9f, 0.95f}, 1, kChrome);
    WriteMuffler(generator, "Twin", 0.037f, {1, 1}, 2, kChrome);
    WriteMuffler(generator, "Cannon", 0.062f, {1, 1}, 1, Color::Hex(0x5a6be0));
    WriteSpoilers(generator);
    WriteScoops(generator);
    WriteRoofRacks(generator);
}

}  // namespace ct::art
