/*
 * Builds the low-detail traffic cars from a table of measurements, plus one soft shadow image they
 * can share. Car turns a row of the table into nodes: Paintwork yields the white, tintable part
 * and Trim the parts with fixed colours, both starting from the same CabinFaces so that the glass
 * fits the cabin. Shapes are laid out with +x to the right, +z forwards and the ground at y 0.
 * Details that lie on a surface are set slightly proud of it, because coinciding faces would
 * flicker.
 */
#include "art/base/ModelBuilder.h"
#include "art/base/Painter.h"
#include "art/world/World.h"
#include "platform/core/Format.h"

namespace ct::art {
namespace {

constexpr Color kPlastic = Color::Hex(0x2b2e33), kTyre = Color::Hex(0x1c1d20), kSteel = Color::Hex(0xc9ced4);
constexpr Color kGlassLow = Color::Hex(0x1d2b3a), kGlassHigh = Color::Hex(0x6f93b3);
constexpr Color kHeadlamp = Color::Hex(0xfffbe6), kTailLamp = Color::Hex(0xe0242a), kAmber = Color::Hex(0xffa51f);

// Selects what Cargo adds to the car; Bed also makes Paintwork raise walls around the bed.
enum class Load { None, Bed, Box, Rails };

/// Metres; lengthwise places count forward from the middle.
struct Design {
    const char* name;
    float length, width, wheelbase, wheelRadius;
    float nose, belt, roof;    ///< Heights.
    Vec2 cabinFoot, cabinTop;  ///< Rear and front.
    int sideWindows;
    Load load = Load::None;

    // Height of the body's lower edge, below the hubs so that the arches cut into the body. A
    // wheel radius of 0.32 gives 0.23.
    float Sill() const { return wheelRadius * 0.72f; }
};

// The cabin's foot has to lie within half the length either way, since the bonnet and the load
// take up what remains. The belt is the height at which cabin and body meet.
constexpr Design kDesigns[] = {
    {"Compact", 3.7f, 1.68f, 2.36f, 0.30f, 0.74f, 0.93f, 1.47f, {-1.76f, 0.95f}, {-1.35f, 0.25f}, 2},
    {"Sedan", 4.5f, 1.78f, 2.7f, 0.32f, 0.74f, 0.93f, 1.43f, {-1.55f, 1.0f}, {-0.85f, 0.25f}, 2},
    {"Estate", 4.6f, 1.8f, 2.76f, 0.32f, 0.76f, 0.95f, 1.48f, {-2.22f, 1.05f}, {-1.85f, 0.3f}, 3, Load::Rails},
    {"Crossover", 4.35f, 1.86f, 2.62f, 0.37f, 0.95f, 1.1f, 1.7f, {-2.1f, 0.95f}, {-1.85f, 0.38f}, 3, Load::Rails},
    {"Utility", 5.f, 1.88f, 3.1f, 0.37f, 0.96f, 1.08f, 1.72f, {-0.65f, 1.2f}, {-0.52f, 0.62f}, 1, Load::Bed},
    {"Delivery", 5.1f, 1.94f, 3.2f, 0.35f, 0.92f, 1.15f, 1.92f, {0.45f, 1.95f}, {0.45f, 1.35f}, 1, Load::Box},
};

using Quad = std::array<Vec3, 4>;

/// The side outline with its wheel arches, pulled across the car.
Shape LowerBody(const Design& car) {
    constexpr int kArchSteps = 5;
    const float end = car.length / 2, arch = car.wheelRadius + 0.07f;
    // Points are (lengthwise, height). They run forwards along the underside, up the nose, back
    // over the top and down the tail; a point out of this order would make the outline cross
    // itself.
    Outline side{{-end + 0.1f, car.Sill()}};
    // The rear axle comes first because the underside is followed from back to front.
    for (const float axle : {-car.wheelbase / 2, car.wheelbase / 2}) {
        for (int step = 0; step <= kArchSteps; ++step) {
            // Overshoots the half circle by 0.2 radians at both ends, which brings the arch down
            // almost to the sill: for a radius of 0.32 the ends lie at 0.32 - 0.39 * sin(0.2) =
            // 0.243, and the sill at 0.230.
            const float turn = Lerp(-0.2f, kPi + 0.2f, static_cast<float>(step) / kArchSteps);
            side.emplace_back(axle - arch * std::cos(turn), car.wheelRadius + arch * std::sin(turn));
        }
    }
    side.insert(side.end(), {{end - 0.1f, car.Sill()},
                             {end, car.Sill() + 0.15f},
                             {end, car.nose - 0.04f},
                             {end - 0.3f, car.nose + 0.09f},
                             {car.cabinFoot.y, car.belt},
                             {-end + 0.1f, car.belt},
                             {-end, car.belt - 0.12f},
                             {-end, car.Sill() + 0.15f}});
    // The outline was drawn in the xy plane; the turn lays its x along the car's z and the
    // extrusion across the car.
    return Extrude(side, car.width, 0.07f).Turn({0, -90, 0}).Smooth(38);
}

/// The rear, left, front and right of the cabin, each clockwise from its bottom left, and then its roof.
std::array<Quad, 5> CabinFaces(const Design& car) {
    const auto ring = [](float half, float y, Vec2 z) {
        // Corners run rear right, rear left, front left, front right. The order of the faces below
        // follows from it.
        return Quad{{{half, y, z.x}, {-half, y, z.x}, {-half, y, z.y}, {half, y, z.y}}};
    };
    const Quad foot = ring(car.width / 2 - 0.07f, car.belt, car.cabinFoot);
    // Drawn in by 0.24 against 0.07 at the foot, so that the sides lean inwards.
    const Quad top = ring(car.width / 2 - 0.24f, car.roof, car.cabinTop);
    std::array<Quad, 5> faces;
    // Face i stands between corners i + 1 and i; the remainder brings face 3, the right one, back
    // to corner 0. There is no floor, as the body closes the cabin from below.
    for (int i = 0; i < 4; ++i) faces[i] = {foot[(i + 1) % 4], top[(i + 1) % 4], top[i], foot[i]};
    faces[4] = top;
    return faces;
}

/// A pane just proud of `face`, between two shares of its width.
Shape Pane(const Quad& face, float from, float to) {
    const Vec3 out = Normalized(Cross(face[1] - face[0], face[2] - face[0])) * 0.015f;
    const auto at = [&](float u, float v) {
        // Here u runs from the face's left edge to its right and v from bottom to top, so a pane
        // follows the slant and taper of its face.
        return Lerp(Lerp(face[0], face[3], u), Lerp(face[1], face[2], u), v) + out;
    };
    const float middle = at(0.5f, 0.5f).y;
    return Shape()
        .AddPolygon(Quad{at(from, 0.07f), at(from, 0.88f), at(to, 0.88f), at(to, 0.07f)})
        .EachCorner([&](Corner& corner) { corner.color = corner.position.y > middle ? kGlassHigh : kGlassLow; });
}

Shape Paintwork(const Design& car) {
    const float end = car.length / 2, back = car.cabinFoot.x;
    Shape paint = LowerBody(car);
    for (const Quad& face : CabinFaces(car)) paint.AddPolygon(face);
    paint +=
        Box({0.17f, 0.11f, 0.08f}).Move({car.width / 2 + 0.03f, car.belt + 0.09f, car.cabinFoot.y - 0.22f}).AddMirror();
    // The walls run from the cabin to 0.1 short of the tail. For the Utility that is 1.75 long
    // around z -1.525, so from -0.65 to -2.4, where the tailgate ends too.
    if (car.load == Load::Bed) {
        const float y = car.belt + 0.08f;
        paint +=
            Box({0.1f, 0.2f, end + back - 0.1f}).Move({car.width / 2 - 0.12f, y, (back - end + 0.1f) / 2}).AddMirror();
        paint += Box({car.width - 0.3f, 0.2f, 0.1f}).Move({0, y, 0.15f - end});
    }
    // Overwrites the colour of all that was added above, so a part with a colour of its own
    // belongs in Trim. The shade rises from 0.68 at the sill to full white at the height of the
    // nose.
    return paint.EachCorner([&](Corner& corner) {
        corner.color = kWhite.Shaded(Lerp(0.68f, 1, InverseLerp(car.Sill(), car.nose, corner.position.y)));
    });
}

Shape Cargo(const Design& car) {
    // The load fills the space behind the cabin. For the Delivery, 2.55 + 0.45 makes it 3 long,
    // with its middle at 0.45 - 1.5 = -1.05.
    const float end = car.length / 2, length = end + car.cabinFoot.x, middle = car.cabinFoot.x - length / 2;
    switch (car.load) {
        case Load::Bed:
            return Box({car.width - 0.3f, 0.04f, length - 0.2f}).Move({0, car.belt, middle}).Paint(kPlastic) +=
                   Box({0.7f, 0.45f, 0.7f}).Move({0.25f, car.belt + 0.22f, middle + 0.3f}).Paint(Color::Hex(0xb98a55));
        case Load::Box:
            return Box({car.width + 0.04f, 1.35f, length}, 0.05f)
                       .Move({0, car.belt + 0.6f, middle})
                       .Paint(Color::Hex(0xf1efe8)) += Box({car.width + 0.07f, 0.22f, length + 0.03f})
                                                           .Move({0, car.belt + 0.4f, middle})
                                                           .Paint(Color::Hex(0x2f86c9));
        case Load::Rails:
            return Box({0.05f, 0.07f, car.cabinTop.y - car.cabinTop.x - 0.4f})
                .Move({car.width / 2 - 0.34f, car.roof + 0.03f, (car.cabinTop.x + car.cabinTop.y) / 2})
                .Paint(kPlastic)
                .AddMirror();
        case Load::None: break;
    }
    // An empty shape, which adds nothing to the trim.
    return {};
}

/// Lamps, grille and plate, as flat patches on the nose (`facing` 1) or the tail (-1).
Shape EndDetails(const Design& car, float facing) {
    const float half = car.width / 2 - 0.09f, z = car.length / 2 + 0.012f;
    // Keeps the lamps on the upright part of the end, which stops at 0.04 below the nose and 0.12
    // below the belt.
    const float top = facing > 0 ? car.nose - 0.05f : car.belt - 0.13f;
    const auto patch = [](float inner, float outer, float low, float high, float depth, Color color) {
        return Shape()
            .AddPolygon(Quad{{{outer, low, depth}, {outer, high, depth}, {inner, high, depth}, {inner, low, depth}}})
            .Paint(color);
    };
    // Laid out as the right half of an end that faces +z. AddMirror supplies the left half, and
    // the turn at the end carries the whole to the tail.
    Shape side = patch(half - 0.42f, half - 0.1f, top - 0.15f, top, z, facing > 0 ? kHeadlamp : kTailLamp);
    side += patch(half - 0.1f, half, top - 0.15f, top, z, kAmber);
    if (facing > 0) side += patch(0, half - 0.47f, top - 0.15f, top - 0.01f, z, kPlastic);
    // The bumper's front is at z + 0.03, so the plate has to stand at z + 0.04 to be seen.
    side += patch(0, 0.24f, car.Sill() + 0.07f, car.Sill() + 0.19f, z + 0.04f, kWhite);
    // Joins after the mirroring, as it already spans the full width.
    side.AddMirror() += Box({car.width - 0.04f, 0.2f, 0.2f}).Move({0, car.Sill() + 0.11f, z - 0.07f}).Paint(kPlastic);
    return side.Turn({0, facing > 0 ? 0 : 180, 0});
}

Shape Trim(const Design& car) {
    const std::array<Quad, 5> cabin = CabinFaces(car);
    Shape trim;
    // The windows share 0.92 of the side, with a gap of 0.03 between neighbours. Two windows get
    // 0.46 each and become panes from 0.055 to 0.485 and from 0.515 to 0.945.
    const float each = 0.92f / static_cast<float>(car.sideWindows);
    for (int i = 0; i < car.sideWindows; ++i) {
        const float from = 0.04f + each * static_cast<float>(i);
        trim += Pane(cabin[1], from + 0.015f, from + each - 0.015f);
    }
    // So far the trim holds the left windows alone; panes added before this line would be doubled.
    trim.AddMirror();
    trim += Pane(cabin[0], 0.07f, 0.93f);
    trim += Pane(cabin[2], 0.05f, 0.95f);
    // Closes the arches, which run right through the body.
    trim += Box({car.width - 0.4f, 0.5f, car.length - 0.5f}).Move({0, car.Sill() + 0.23f, 0}).Paint(kTyre);
    trim += EndDetails(car, 1);
    trim += EndDetails(car, -1);
    return trim += Cargo(car);
}

/// With its hub cap towards +x.
Shape Wheel(float radius, bool detailed) {
    const float hub = radius * 0.62f;
    const int segments = detailed ? 12 : 8;
    Shape wheel = Lathe({{radius, -0.11f}, {radius, 0.1f}, {hub, 0.115f}}, segments).Paint(kTyre);
    Shape cap = Lathe({{hub, 0.115f}, {0, 0.13f}}, segments).Paint(kSteel);
    // Darkens every second face of the cap, so that the turning of a near wheel can be seen. The
    // simple wheel stays plain.
    for (size_t i = 0; detailed && i < cap.faces.size(); i += 2) {
        for (Corner& corner : cap.faces[i].corners) corner.color = kSteel.Shaded(0.7f);
    }
    // Lays the lathe's upright axis along x, with the cap outwards on the right.
    return (wheel += cap).Turn({0, 0, -90});
}

ModelData Car(const Design& car) {
    ModelBuilder builder;
    builder.Add("Paint", Paintwork(car));
    Shape far = Trim(car);
    // Has to happen before the loop, which adds simple wheels to the same shape for the "Far"
    // node.
    builder.Add("Trim", far);
    for (int i = 0; i < 4; ++i) {
        // Even wheels are left and odd ones right; the first two are in front.
        const float side = i % 2 ? 1 : -1;
        const Vec3 hub{side * (car.width / 2 - 0.1f), car.wheelRadius, i < 2 ? car.wheelbase / 2 : -car.wheelbase / 2};
        // The left wheels are turned about, as Wheel puts its cap towards +x.
        const Mat4 place = Compose(hub, Euler(0, side > 0 ? 0 : 180, 0));
        builder.Add(Format("Wheel{}", i), Wheel(car.wheelRadius, true).Transform(place), hub);
        far += Wheel(car.wheelRadius, false).Transform(place);
    }
    builder.Add("Far", far);
    return builder.model;
}

}  // namespace

void WriteTrafficCars(const Generator& generator) {
    for (const Design& design : kDesigns) generator.Write(Format("Traffic/{}", design.name), Car(design));
    const auto shadow = [](Vec2 uv) {
        // Zero within the middle rectangle, 1 where the image's sides are nearest to it, more in
        // the corners. At u = 0, v = 0.5 it is (0.5 - 0.24) / 0.26 = 1.
        const float edge = Length(glm::max(glm::abs(uv - 0.5f) - Vec2{0.24f, 0.34f}, 0.f) / Vec2{0.26f, 0.16f});
        return kWhite.WithAlpha(SmoothStep(0.6f, 0, edge));
    };
    generator.Write("Traffic/Shadow", Painter(64, 64).Shade(shadow).image);
}

}  // namespace ct::art
