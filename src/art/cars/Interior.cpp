/*
 * Builds what is inside the cabin and places the nodes for driver, hands and camera. AddInterior
 * gathers seats, tub, dashboard and roof fittings into one lining, which it stores in full and
 * simplified. The steering wheel and the dials stay separate parts, because they have pieces that
 * turn. Nearly everything is measured from the hip joint of the design, which lies on the right; a
 * factor of -1 on x gives the left seat. StyleOf picks the colours and fittings that Dashboard and
 * AddDials share.
 */
#include "art/base/Finishing.h"
#include "art/cars/Coachwork.h"
#include "art/cars/Palette.h"
#include "art/cars/Shell.h"

namespace ct::art {
namespace {

// From the driver's hip joint.
constexpr Vec3 kWheelCentre{0, 0.32f, 0.36f};
// The dials are 17 cm beyond the wheel's centre and 4.5 cm above it.
constexpr Vec3 kDials{0, 0.365f, 0.53f};
constexpr float kWheelRadius = 0.17f;
constexpr float kWheelTilt = 18;  // Degrees.
constexpr float kLookDownDegrees = 7;
constexpr float kGripDegrees = 30;  // Above the middle of the rim.
constexpr Color kMarking = Color::Hex(0xe8eef5);

// The origin is the hip joint. The back is built upright with its foot at the origin and turned
// before it is moved, so that it reclines about its foot. Height is that of the back alone; the
// headrest comes on top.
Shape Seat(Color color, float width, float recline, float height) {
    Shape back = Box({width, height, 0.12f}, 0.045f).Move({0, height / 2, 0});
    back += Box({0.23f, 0.15f, 0.09f}, 0.035f).Move({0, height + 0.08f, 0.01f});
    Shape seat = Box({width, 0.13f, 0.5f}, 0.045f).Move({0, -0.15f, 0.12f});
    seat += back.Turn({-recline, 0, 0}).Move({0, -0.1f, -0.17f});
    return seat.Smooth(60).Paint(color);
}

/// What sets one car's dashboard apart from another's.
struct DashStyle {
    Color top;     ///< The upper dash, under the windscreen.
    Color insert;  ///< The strip across its face.
    float insertHeight = 0.03f;
    bool screen = true;                   ///< A glowing screen in the middle, or an old radio.
    bool roundVents = false;              ///< Round vents, or flat ones.
    bool grabHandle = false;              ///< A bar over the middle, for rough ground.
    Color accent = Color::Hex(0x7fd6ff);  ///< Of the screen's picture or the radio's dial.
    Color rim = kSteel;                   ///< Round the dials.
    Color needle = Color::Hex(0xff5a2a);
};

// Chosen by the design's name, so a renamed or new car gets the plain style at the end. Fields
// that a case leaves out keep the defaults of DashStyle, and those it names must follow the order
// of declaration there.
DashStyle StyleOf(const CarDesign& design) {
    const Color cloth = design.interior;
    const std::string& name = design.name;
    if (name == "Saloon")  // Walnut across the face, and gold light.
        return {.top = Color::Hex(0x4a3d33),
                .insert = Color::Hex(0x7a4a2a),
                .insertHeight = 0.05f,
                .accent = Color::Hex(0xf2d08a),
                .rim = kChrome,
                .needle = Color::Hex(0xffffff)};
    if (name == "Van")  // Plain grey plastic and a radio.
        return {.top = Color::Hex(0x45484e),
                .insert = kSteel,
                .screen = false,
                .accent = Color::Hex(0x8fe07a),
                .rim = Color::Hex(0x45484e)};
    if (name == "Pickup")
        return {.top = Color::Hex(0x3f3730),
                .insert = cloth.Shaded(1.2f),
                .insertHeight = 0.04f,
                .screen = false,
                .roundVents = true,
                .grabHandle = true,
                .accent = Color::Hex(0xffb347),
                .needle = Color::Hex(0xffb347)};
    if (name == "Offroader")
        return {.top = Color::Hex(0x3d3f36),
                .insert = cloth.Shaded(1.1f),
                .insertHeight = 0.05f,
                .roundVents = true,
                .grabHandle = true,
                .accent = Color::Hex(0xb8e07a),
                .needle = Color::Hex(0xf6e27a)};
    if (name == "Muscle")  // Chrome, round vents and a radio.
        return {.top = Color::Hex(0x2c2626),
                .insert = kChrome,
                .insertHeight = 0.022f,
                .screen = false,
                .roundVents = true,
                .accent = Color::Hex(0xff6a4a),
                .rim = kChrome};
    if (name == "Sport")  // Dark, with a red stripe.
        return {.top = Color::Hex(0x1f2023),
                .insert = Color::Hex(0xc8322c),
                .insertHeight = 0.012f,
                .roundVents = true,
                .accent = Color::Hex(0xff4a3a),
                .rim = Color::Hex(0xc8322c)};
    if (name == "Super")  // The cabin's colour across a dark dash.
        return {.top = Color::Hex(0x232323),
                .insert = cloth,
                .insertHeight = 0.06f,
                .accent = Color::Hex(0xffa040),
                .rim = cloth,
                .needle = Color::Hex(0xffa040)};
    return {.top = Color::Hex(0x33363b), .insert = cloth.Shaded(1.3f)};
}

// Returns the whole width, in car coordinates: single pieces at the sides bring their own mirror
// image. Small parts stand a millimetre or so in front of what they are fixed to, since faces in
// one plane would flicker.
Shape Dashboard(const CarDesign& design) {
    const DashStyle style = StyleOf(design);
    const Vec3 hip = design.Hip();
    // Point 6 of the plan is also where the scuttle ends below, so dash and scuttle share their
    // width, but for 3 cm. The face is 4 cm beyond the centre of the dials.
    const float half = CabinPlan(design, 0)[6].x - 0.03f, face = hip.z + kDials.z + 0.04f;
    // The lower of two limits wins, so that the dash neither blocks the driver's view nor rises
    // far above the cowl. With the hip at 0.5 and the cowl at 0.75 these are 0.85 and 0.80, and
    // the top is at 0.80.
    const float cowl = design.Belt(design.cabin.cowl), top = std::min(hip.y + 0.35f, cowl + 0.05f);
    // The profile's upper edge reaches 4 cm beyond the face, so the foot must lie further on or
    // the outline would cross itself; 12 cm is the least depth.
    const float foot = std::max(design.cabin.cowl - design.cabin.bow, face + 0.12f);
    // The profile is drawn as z and y. The turn then lays its first axis along the car and the
    // extrusion across it.
    Shape dash = Extrude({{face, hip.y + 0.13f},
                          {face - 0.02f, top - 0.05f},
                          {face + 0.04f, top},
                          {foot, cowl - 0.01f},
                          {foot, hip.y + 0.1f}},
                         2 * half)
                     .Turn({0, -90, 0})
                     .EachCorner([&](Corner& it) {
                         // Its top takes the light; its face is in shadow.
                         it.color = style.top.Shaded(it.normal.y > 0.5f ? 1.15f : 0.9f);
                     });
    dash += Box({2 * half, style.insertHeight, 0.02f})
                .Paint(style.insert)
                .Move({0, top - 0.12f - style.insertHeight / 2, face - 0.012f});
    // Vents at both ends of the face and either side of the middle.
    for (const float x : {half - 0.12f, 0.17f}) {
        const Vec3 at{x, top - 0.075f, face - 0.015f};
        if (style.roundVents) {
            dash += Cylinder(at, at - kForward * 0.02f, 0.035f, 10).Paint(kChrome.Shaded(0.8f)).AddMirror();
            dash += Cylinder(at - kForward * 0.021f, at - kForward * 0.022f, 0.026f, 10).Paint(kShadowed).AddMirror();
        } else {
            dash += Box({0.12f, 0.045f, 0.02f}, 0.006f).Paint(kShadowed).Move(at).AddMirror();
            // The vent's face is 10 mm out and the slats reach 12.5 mm, so they stand out from it.
            for (const float y : {-0.011f, 0.f, 0.011f})
                dash += Box({0.11f, 0.004f, 0.003f}).Paint(kSteel).Move(at + Vec3{0, y, -0.011f}).AddMirror();
        }
    }
    if (style.screen) {
        dash += Box({0.22f, 0.11f, 0.03f}, 0.008f).Paint(kShadowed).Move({0, top - 0.05f, face - 0.025f});
        // The housing's front is 40 mm before the face, the picture takes 41 to 43 mm and the line
        // on it 43 to 45 mm. Changing one depth means checking the others.
        dash += Box({0.195f, 0.085f, 0.002f})
                    .Paint(style.accent.Shaded(0.35f))
                    .Use("Glow")
                    .Move({0, top - 0.05f, face - 0.042f});
        dash += Box({0.11f, 0.006f, 0.002f})
                    .Paint(style.accent)
                    .Use("Glow")
                    .Turn({0, 0, 22})
                    .Move({0, top - 0.05f, face - 0.044f});
    } else {
        // A radio with its dial, and two knobs.
        dash += Box({0.19f, 0.055f, 0.03f}, 0.006f).Paint(kShadowed).Move({0, top - 0.06f, face - 0.025f});
        dash += Box({0.1f, 0.02f, 0.002f}).Paint(style.accent).Use("Glow").Move({0, top - 0.055f, face - 0.042f});
        for (const float x : {-0.07f, 0.07f})
            dash += Cylinder({x, top - 0.06f, face - 0.04f}, {x, top - 0.06f, face - 0.055f}, 0.012f, 8).Paint(kChrome);
    }
    if (style.grabHandle) {
        // A bar over the middle of the dash, to hold on to off the road.
        const float y = top + 0.005f, z = face - 0.01f;
        dash += Tube(std::array<Vec3, 4>{{{-0.16f, y, z + 0.03f},
                                          {-0.13f, y + 0.04f, z - 0.01f},
                                          {0.13f, y + 0.04f, z - 0.01f},
                                          {0.16f, y, z + 0.03f}}},
                     0.012f, 6)
                    .Paint(kPlastic);
    }
    dash += Box({0.2f, 0.24f, 0.8f}, 0.03f).Paint(style.top.Shaded(0.85f)).Move({0, hip.y - 0.05f, hip.z + 0.25f});
    dash += Cylinder({0, hip.y, hip.z + 0.33f}, {0, hip.y + 0.17f, hip.z + 0.3f}, 0.01f, 6).Paint(kChrome);
    dash += Sphere(Vec3{0.026f}, 8).Paint(kShadowed).Move({0, hip.y + 0.18f, hip.z + 0.3f});
    const Outline plan = CabinPlan(design, 0);
    // A fan from the centre line to the front edge of the cabin, which closes the space between
    // dash and windscreen. It starts 10 cm short of the dash's far end and lies 1 cm above it, so
    // that no gap shows.
    std::vector<Vec3> scuttle{{0, cowl, foot - 0.1f}};
    for (size_t i = 0; i <= 6; ++i) scuttle.emplace_back(plan[i].x, cowl, plan[i].y);
    dash += Shape().AddPolygon(scuttle).Paint(style.top.Shaded(0.8f)).AddMirror();
    return dash;
}

/// Sun visors over both front seats and a light in the middle of the roof.
Shape RoofFittings(const CarDesign& design) {
    const CabinDesign& cabin = design.cabin;
    const Color fabric = Headliner(design);
    // The visors follow the edge of the roof at their own place, 13 cm behind its front.
    const float z = cabin.roofFront - 0.13f, y = RoofEdge(design, z) + 0.02f;
    Shape fittings = Box({0.34f, 0.018f, 0.17f}, 0.008f)
                         .Turn({-12, 0, 0})
                         .Move({design.Hip().x, y, z})
                         .Paint(fabric.Shaded(0.9f))
                         .AddMirror();
    const float middle = (cabin.roofFront + cabin.roofRear) / 2;
    fittings +=
        Box({0.16f, 0.02f, 0.09f}, 0.008f).Paint(fabric.Shaded(0.8f)).Move({0, cabin.roof - 0.035f, middle + 0.2f});
    // The housing's underside is 45 mm below the roof, and the glowing pane hangs from there.
    fittings += Box({0.12f, 0.004f, 0.06f})
                    .Paint(Color::Hex(0xfff4d8))
                    .Use("Glow")
                    .Move({0, cabin.roof - 0.047f, middle + 0.2f});
    return fittings;
}

/// Floor, door panels and bulkheads, up to the shoulder.
Shape Tub(const CarDesign& design) {
    // A ring for each point of the plan runs from the belt down to the floor and in to the centre
    // line, so one loft makes both wall and floor.
    const Outline plan = CabinPlan(design, 0.16f);
    const float floor = std::max(design.Hip().y - 0.24f, design.clearance + 0.01f);
    std::vector<Ring> rings;
    for (const Vec2& point : plan) {
        // Near an axle the floor rises over the wheel. With a wheelbase of 2.6 and a radius of
        // 0.32 this holds where z is between 0.76 and 1.84, ahead or behind.
        const bool overWheel = std::abs(std::abs(point.y) - design.wheelbase / 2) < design.wheelRadius + 0.22f;
        const float belt = design.Belt(point.y) + 0.015f;
        // The raised floor clears the arch, but stays at least 2 cm under the belt, or the wall
        // would turn upside down.
        const float low = overWheel ? std::min(2 * design.wheelRadius + design.archGap + 0.01f, belt - 0.02f) : floor;
        // The top leans out by 15 mm, except on the centre line: a point there has to stay at x =
        // 0 to meet its mirror image.
        rings.push_back(
            {{point.x + 0.015f * (point.x > 0), belt, point.y}, {point.x, low, point.y}, {0, low, point.y}});
    }
    Shape tub = Loft(rings, false, false);
    // A flipped copy lets the thin walls show from both sides. It has to be a copy, as the
    // original faces are still needed.
    tub += Shape(tub).Flip();
    return tub.AddMirror().Paint(design.interior.Shaded(0.75f));
}

// The wheel is modelled upright round the origin, then tilted and moved. The builder gets mesh and
// nodes in car coordinates, even below a parent, which is why the centre recurs in the calls.
void AddSteeringWheel(ModelBuilder& builder, Vec3 centre) {
    std::vector<Vec3> rim;
    // 20 steps of 18 degrees make a full circle, and the extra point falls on the first and closes
    // the rim.
    for (int step = 0; step <= 20; ++step) rim.push_back(AngleAxis(18.f * step, kForward) * (kDown * kWheelRadius));
    Shape wheel = Tube(rim, 0.016f, 6);
    wheel += Box({2 * kWheelRadius, 0.035f, 0.016f}).Move({0, -0.015f, 0.008f});
    wheel += Box({0.035f, kWheelRadius, 0.016f}).Move({0, -kWheelRadius / 2, 0.008f});
    wheel += Box({0.11f, 0.085f, 0.05f}, 0.02f).Move({0, -0.018f, 0});
    wheel += Cylinder({0, -0.02f, 0}, {0, -0.02f, 0.22f}, 0.03f, 8);
    wheel.Paint(Color::Hex(0x1d1e21));
    // Added after the wheel is painted, or the dark colour would cover the chrome.
    wheel += Cylinder({0, -0.015f, -0.028f}, {0, -0.015f, 0}, 0.016f, 10).Paint(kChrome);

    const Quat tilt = Euler(kWheelTilt, 0, 0);
    const int column = builder.Node("SteeringWheelParent", centre, ModelBuilder::kRoot, tilt);
    const int turning = builder.Add("SteeringWheel", wheel.Transform(Compose(centre, tilt)), centre, column, tilt);
    for (const auto& [name, side] : {std::pair{"Left", -1.f}, {"Right", 1.f}}) {
        // At ten to two, the wrist a little behind the rim.
        const Vec3 grip = AngleAxis(side * kGripDegrees, kForward) * Vec3{side * kWheelRadius, 0, -0.07f};
        // The hand targets belong to the turning part and go round with it. The poles belong to
        // the column, so they stay where they are while the wheel turns.
        builder.Node(Format("{}HandTarget", name), centre + tilt * grip, turning, tilt);
        builder.Node(Format("{}HandPole", name), centre + Vec3{side * 0.4f, -0.45f, -0.25f}, column);
    }
}

// Called once for either seat. The needles have the same names on both sides, and the holder,
// named after the side, tells them apart.
void AddDials(ModelBuilder& builder, const DashStyle& style, const std::string& side, Vec3 centre) {
    struct Dial {
        std::string name;
        Vec3 offset;
        float radius;
        float sweep;  ///< Degrees to each side of the top.
    };
    const std::array dials{Dial{"Rpm", {-0.082f, 0, 0}, 0.052f, 120}, Dial{"Speed", {0.082f, 0, 0}, 0.052f, 120},
                           Dial{"Fuel", {0, 0.012f, 0}, 0.024f, 60}};
    Shape cluster = Box({0.32f, 0.135f, 0.14f}, 0.03f).Paint(kShadowed).Move(centre + Vec3{0, 0, 0.072f});
    cluster += Box({0.33f, 0.014f, 0.2f}, 0.006f).Paint(style.top).Move(centre + Vec3{0, 0.068f, 0.05f});
    for (const Dial& dial : dials) {
        Shape face = Cylinder({0, 0, -0.002f}, {}, dial.radius + 0.004f, 16).Paint(style.rim);
        face += Cylinder({0, 0, -0.004f}, {}, dial.radius, 16).Paint(Color::Hex(0x0c1118));
        // A sweep of 120 degrees gives 9 marks, and the fuel gauge's 60 gives 5. Negative angles
        // lie to the right of the top, so the one red mark, at -120, is at the high end of the rev
        // counter.
        for (float angle = -dial.sweep; angle <= dial.sweep; angle += 30) {
            face += Box({0.003f, dial.radius * 0.2f, 0.001f})
                        .Paint(angle < 15 - dial.sweep && dial.name == "Rpm" ? kLampRed : kMarking)
                        .Move({0, dial.radius * 0.82f, -0.005f})
                        .Turn({0, 0, angle});
        }
        cluster += face.Use("Glow").Move(centre + dial.offset);
    }
    const int holder = builder.Add("Interior" + side, cluster);
    for (const Dial& dial : dials) {
        // Every needle points down at 0 degrees, so that its whole sweep lies within 0..360.
        const Vec3 hub = centre + dial.offset - kForward * 0.008f;
        // The bar is as long as the dial's radius and shifted by 0.38 of it, so the tip reaches
        // 0.88 and a short tail of 0.12 passes the hub. As it hangs down at rest, it meets the
        // mark at -120 when turned to 60 degrees, and the one at 120 when turned to 300.
        builder.Add(dial.name + "Needle",
                    Box({0.0035f, dial.radius, 0.002f})
                        .Paint(style.needle)
                        .Use("Glow")
                        .Move(hub + kDown * (dial.radius * 0.38f)),
                    hub, holder);
    }
}

}  // namespace

// The lining comes by value and is added to here. Each part joins it complete with both halves, so
// nothing may mirror it again.
void AddInterior(ModelBuilder& builder, const CarDesign& design, Shape lining) {
    const Vec3 hip = design.Hip();
    const float backHeight = design.DriverHeight() - 0.17f;
    Shape seats = Seat(design.interior, 0.48f, design.cabin.recline, backHeight).Move(hip);
    if (design.cabin.rearSeats)
        seats += Seat(design.interior, 0.6f, 20, backHeight - 0.1f).Move(hip + Vec3{-0.04f, 0.03f, -0.8f});
    lining += seats.AddMirror();
    lining += Tub(design);
    lining += Dashboard(design);
    lining += RoofFittings(design);
    // Both versions need the finished lining, so this has to come after the last part is added.
    builder.Add("MidCabin", Simplified(lining, kMidShare, kMidErrorMetres));
    builder.Add("Cabin", lining);

    // There is one steering wheel, built at the left seat. The SteeringWheelPos nodes give its
    // centre for either seat, while the dials are built twice.
    AddSteeringWheel(builder, hip * Vec3{-1, 1, 1} + kWheelCentre);
    for (const auto& [name, side] : {std::pair{"Left", -1.f}, {"Right", 1.f}}) {
        const Vec3 seat = hip * Vec3{side, 1, 1};
        AddDials(builder, StyleOf(design), name, seat + kDials);
        builder.Node(Format("{}Seat", name), seat);
        builder.Node(Format("{}SteeringWheelPos", name), seat + kWheelCentre);
        // Looking a little down, as a driver does, so that the wheel and the hands on it are in sight.
        builder.Node(Format("{}InteriorCam", name), seat + Vec3{0, design.DriverHeight() - 0.1f, -0.1f},
                     ModelBuilder::kRoot, Euler(kLookDownDegrees, 0, 0));
    }
}

}  // namespace ct::art
