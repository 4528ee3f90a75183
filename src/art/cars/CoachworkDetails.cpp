/*
 * Fits out both ends of a car and adds the extras that its design asks for. AddEnd turns an end's
 * features into coloured copies of the skin, puts on bumper and plate, and leaves named nodes
 * where the lamps flare. AddExtras checks the design's flags, then calls the builders of bed,
 * pop-up lamps and off-road gear or makes smaller pieces itself. Pieces for the right half gather
 * in the shared trim, to be mirrored later; whole ones go to unmirrored or straight to the
 * builder.
 */
#include "art/cars/Coachwork.h"
#include "art/cars/Palette.h"
#include "art/cars/Shell.h"

namespace ct::art {
namespace {

constexpr Color kLens = Color::Hex(0xeef4fa);
constexpr Color kReflector = Color::Hex(0x59616b);

Outline Disc(Vec2 centre, float radius) {
    constexpr int kSteps = 12;
    Outline outline;
    for (int step = 0; step < kSteps; ++step)
        outline.push_back(centre + radius * Vec2{std::cos(2 * kPi * step / kSteps), std::sin(2 * kPi * step / kSteps)});
    return outline;
}

// The order is inner low, inner high, outer high, outer low, and AddFeature picks corners by
// index. Slant lifts the whole outer edge, taper just its lower corner: an area 0.12 high with a
// taper of 0.04 is 0.08 high at its outer edge.
Outline CornersOf(const Feature& feature) {
    const Vec4 area = feature.area;
    // A feature that starts at the centre line is drawn 10 cm past it. Insets of up to 13 mm then
    // still leave the inner edge beyond x = 0, so that no border shows down the middle of the car.
    const float inner = area.x <= 0 ? -0.1f : area.x;
    return {{inner, area.y},
            {inner, area.w},
            {area.z, area.w + feature.slant},
            {area.z, area.y + feature.slant + feature.taper}};
}

// The height is the mean of the four corners from CornersOf. Across, it uses the area as designed,
// without the overlap at the centre line.
Vec2 MiddleOf(const Feature& feature) {
    return {(feature.area.x + feature.area.z) / 2,
            (feature.area.y + feature.area.w + feature.slant + feature.taper / 2) / 2};
}

// Takes the first match in the design's order, not in the order of the kinds. The result refers
// into the design. If there is none it throws, and the message names just the first kind.
const Feature& FindFeature(const EndDesign& end, std::initializer_list<std::string_view> kinds) {
    const auto found =
        std::ranges::find_if(end.features, [&](const Feature& it) { return std::ranges::count(kinds, it.kind) > 0; });
    if (found == end.features.end()) throw std::runtime_error(Format("A car lacks a \"{}\" lamp", *kinds.begin()));
    return *found;
}

}  // namespace

// The limit is the far edge of the wheel arch, measured from the car's middle, so that an outline
// seen from the end stays clear of the skin around the wheels.
Region Coachwork::EndRegion(const Outline& outline, float direction) const {
    return Region::FromEnd(outline, direction)
        .Beyond(kForward * direction, design.wheelbase / 2 + design.wheelRadius + design.archGap);
}

// Stacks copies of the skin, with wide backings on low layers and smaller parts on higher ones. An
// unknown kind ends in the last branch, as a plain dark panel.
void Coachwork::AddFeature(const Feature& feature, float direction) {
    const Outline corners = CornersOf(feature);
    const Vec4 area = feature.area;
    const Vec2 middle = MiddleOf(feature);
    const float height = area.w - area.y;
    const auto shape = [&](const Outline& outline, Color color, const std::string& material, int layer) {
        Stick(EndRegion(outline, direction), color, material, layer);
    };
    const auto panel = [&](float inset, Color color, const std::string& material, int layer) {
        shape(Rounded(Inset(corners, inset), feature.round), color, material, layer);
    };
    const std::string& kind = feature.kind;
    if (kind == "head") {
        panel(0, kShadowed, "Gloss", 2);
        panel(0.011f, kReflector, "Gloss", 3);
        // The radius is 30% of the lamp's mean height. A height of 0.12 with a taper of 0.04
        // averages 0.10 and gives 0.03; a height of 0.2 without taper would give 0.06 and stops at
        // 0.045.
        const float lens = std::min((height - feature.taper / 2) * 0.3f, 0.045f);
        for (const float along : {0.27f, 0.62f})
            shape(Disc({Lerp(area.x, area.z, along),
                        Lerp(area.y, area.w, 0.56f) + (feature.slant + feature.taper / 2) * along},
                       lens),
                  kLens, "Glow", 4);
        // Corners 0 and 3 are the lower ones, so this strip, 12 mm high, follows the slanted lower
        // edge of the lamp.
        const Outline inner = Inset(corners, 0.012f);
        shape({inner[0], inner[0] + Vec2{0, 0.012f}, inner[3] + Vec2{0, 0.012f}, inner[3]}, kLens, "Glow", 5);
    } else if (kind == "round" || kind == "roundTail") {
        shape(Disc(middle, height / 2), kind == "round" ? kChrome : kShadowed, "Gloss", 4);
        shape(Disc(middle, height / 2 - 0.014f), kind == "round" ? Color::Hex(0xc9d6e0) : kLampRed, "Lamp", 5);
        shape(Disc(middle, height / 5), kind == "round" ? kLens : kLampRed.Shaded(0.5f), "Lamp", 6);
    } else if (kind == "tail") {
        panel(0, kLampRed.Shaded(0.3f), "Gloss", 2);
        panel(0.012f, kLampRed, "Lamp", 3);
    } else if (kind == "amber" || kind == "reverse") {
        // Layer 6 lies over the layers 2 and 3 of a tail lamp, so that these can be set into one.
        panel(0, kind == "amber" ? kLampAmber : kLens, "Lamp", 6);
    } else if (kind == "grille") {
        panel(0, design.cladding ? kSteel : kChrome, "Gloss", 1);
        panel(0.013f, kShadowed, "Lit", 2);
        // This counts the gaps, one more than the bars: a height of 0.2 gives 3.6, rounded to 4,
        // and so 3 bars. The minimum of 2 leaves even a low grille one bar, at half height.
        const int bars = std::max(RoundToInt(height / 0.055f), 2);
        for (int bar = 1; bar < bars; ++bar) {
            const float y = Lerp(area.y, area.w, static_cast<float>(bar) / bars);
            shape(Panel({corners[0].x, y - 0.005f}, {area.z - 0.025f, y + 0.005f}), kSteel, "Gloss", 3);
        }
        shape(Disc({0, middle.y}, 0.04f), kChrome, "Gloss", 4);
    } else {
        panel(0, kind == "chrome" ? kChrome : kShadowed, kind == "chrome" ? "Gloss" : "Lit", 1);
    }
}

// Lofts a six-point section along the skin from the centre line almost to the corner. The section
// starts 2 cm inside the skin, which hides its back, and ends 5.5 cm outside.
void Coachwork::AddBumper(const EndDesign& end) {
    const float direction = Sign(end.z), y = end.plateHeight, half = end.bumper == "chrome" ? 0.045f : 0.085f;
    std::vector<Ring> rings;
    for (const float share : {0.f, 0.3f, 0.6f, 0.8f, 0.9f, 0.95f, 0.975f}) {
        // The factor for x puts the first ring exactly on the mirror plane, so that the two halves
        // meet without a gap.
        const Vec3 at = OnEnd(BodyHalfWidth(design, end.z) * share - 0.02f * design.tuck * share, y, direction) *
                        Vec3{share > 0, 1, 1};
        // The high power keeps the bar facing straight out until near the corner, then turns it to
        // the side: x is about 0.03 at a share of 0.6, but 1.2 at 0.975, some 50 degrees round.
        const Vec3 out = Normalized(Vec3{std::pow(share, 8.f) * 1.5f, 0, direction});
        rings.push_back({at - out * 0.02f - kUp * half, at + out * 0.035f - kUp * half,
                         at + out * 0.055f - kUp * (half / 2), at + out * 0.055f + kUp * (half / 2),
                         at + out * 0.035f + kUp * half, at - out * 0.02f + kUp * half});
    }
    Shape bar = Loft(rings);
    // The rear's rings are the front's reversed along z, which also reverses the winding of the
    // faces.
    trim += FaceOutward(bar)
                .Smooth(55)
                .Paint(end.bumper == "chrome" ? kChrome : kPlastic)
                .Use(end.bumper == "chrome" ? "Gloss" : "Lit");
}

// Needs an amber lamp at either end, a tail and a reverse lamp at the rear, and a head lamp at the
// front unless the lamps pop up. FindFeature throws if one is absent.
void Coachwork::AddEnd(const EndDesign& end, const std::string& name) {
    const float direction = Sign(end.z);
    for (const Feature& feature : end.features) AddFeature(feature, direction);
    if (!end.bumper.empty()) AddBumper(end);
    Stick(EndRegion(Panel({-1, 0}, {2, design.clearance + end.chin + (direction > 0 ? 0.035f : 0.1f)}), direction),
          kPlastic);

    // The bumper's face is 5.5 cm out, so 6.2 cm clears it. The holder reaches 2.7 cm back from
    // here, into the bumper or, at 2 cm, into the skin.
    const Vec3 plate = OnEnd(0, end.plateHeight, direction) * Vec3{0, 1, 1} +
                       kForward * (direction * (end.bumper.empty() ? 0.02f : 0.062f));
    Shape sign = Box({0.48f, 0.125f, 0.03f}, 0.008f).Paint(kPlastic).Move(-kForward * (direction * 0.012f));
    sign += Box({0.455f, 0.1f, 0.01f}).Paint(Color::Hex(0xf4f4ee));
    const int holder = builder.Add(name + "Plate", sign.Move(plate), plate);
    // The white plate's face is 5 mm out, so the text floats 3 mm before it.
    builder.Node(name + "PlateText", plate + kForward * (direction * 0.008f), holder,
                 Euler(0, direction > 0 ? 180 : 0, 0));

    const auto flares = [&](const std::string& prefix, std::initializer_list<std::string_view> kinds) {
        const Vec2 at = MiddleOf(FindFeature(end, kinds));
        const Vec3 right = OnEnd(at.x, at.y, direction) + kForward * (direction * 0.08f);
        builder.Node(prefix + "Left", right * Vec3{-1, 1, 1});
        builder.Node(prefix + "Right", right);
    };
    flares("Turn" + name, {"amber"});
    if (direction < 0) {
        flares("Brakelight", {"tail", "roundTail"});
        flares("Reverse", {"reverse"});
    } else if (!design.Has("popUpLamps")) {
        flares("Headlight", {"head", "round"});
    }
}

void Coachwork::AddBed() {
    const float from = design.rear.z + 0.13f, to = design.cabin.deck - 0.05f, half = design.HalfWidth() - 0.15f;
    // The wider cut becomes plastic, and the second cut opens its middle, which leaves a rim round
    // the bed. Trim is shared by the whole car, so the second cut is limited to heights near the
    // belt.
    trim += CutOut(body, Region::FromAbove(Panel({-1, from - 0.04f}, {half + 0.06f, to + 0.03f}))).Paint(kPlastic);
    CutOut(trim, Region::FromAbove(Panel({-1, from}, {half, to})).Beyond(kUp, design.Belt(from) - 0.15f));
    // The floor has to clear the tops of the rear wheels, at twice their radius, with the arch gap
    // and 1 cm more.
    const float rim = design.Belt((from + to) / 2) + 0.03f, floor = 2 * design.wheelRadius + design.archGap + 0.01f;
    Shape tub = Box({2 * half, rim - floor, to - from}).Flip().Move({0, (rim + floor) / 2, (from + to) / 2});
    // After the flip the box faces inwards, so its lid is the face that looks down. Taking it out
    // opens the bed.
    tub.Take([](const Face& face) { return face.AreaNormal().y < -1e-4f; });
    unmirrored += tub.Paint(Color::Hex(0x34373c));
    for (float x = 0.09f; x < half; x += 0.18f)
        trim += Box({0.06f, 0.025f, to - from}).Paint(kPlastic).Move({x, floor, (from + to) / 2});
    const float top = design.cabin.roof - 0.1f;
    const std::array hoop{Vec3{half + 0.03f, rim - 0.05f, to - 0.1f}, Vec3{half - 0.06f, top - 0.08f, to - 0.08f},
                          Vec3{half - 0.16f, top, to - 0.08f}, Vec3{0, top, to - 0.08f}};
    trim += Tube(hoop, 0.035f).Paint(kChrome).Use("Gloss");
    trim += Cylinder(hoop[1], {half + 0.03f, rim - 0.03f, to - 0.7f}, 0.03f, 8).Paint(kChrome).Use("Gloss");
}

/// Each is a wedge whose lid lies flush in the nose, hinged at its rear edge.
void Coachwork::AddPopUpLamps() {
    const float inner = design.HalfWidth() * 0.5f, outer = design.HalfWidth() * 0.79f;
    const float tip = design.front.z - 0.34f, hinge = tip - 0.27f;
    const Outline outline = Panel({inner, hinge}, {outer, tip});
    // The opening is cut 14 mm wider than the lid, and the lid is then cut from that piece, so it
    // keeps the curve of the nose. What remains goes back to the body in a darker tone, as the gap
    // round the lid.
    Shape opening = CutOut(body, Region::FromAbove(Inset(outline, -0.014f)));
    Shape lamps = CutOut(opening, Region::FromAbove(outline)).Use("Paint");
    body += opening.Paint(kWhite.Shaded(0.62f));
    const Vec3 pivot = OnTop((inner + outer) / 2, hinge), brow = OnTop(outer, tip) * Vec3{0, 1, 1} + kRight * pivot.x;
    // The lamp's face leans by 38 degrees while the lid is shut; turning the lid as far the other
    // way about its hinge brings it upright.
    const Quat tilt = Euler(38, 0, 0);
    const Mat4 toLamp = Compose(brow + tilt * Vec3{0, -0.07f, -0.015f}, tilt);
    lamps += Box({outer - inner - 0.01f, 0.14f, 0.02f}).Paint(kShadowed).Transform(toLamp);
    lamps += Box({outer - inner - 0.06f, 0.1f, 0.03f}, 0.012f).Paint(kLens).Use("Glow").Transform(toLamp);
    for (const float x : {inner + 0.005f, outer - 0.005f}) {
        Shape cheek =
            Shape()
                .AddPolygon(std::array{OnTop(x, hinge), OnTop(x, tip), OnTop(x, tip) + tilt * Vec3{0, -0.15f, 0}})
                .Paint(kShadowed);
        lamps += cheek;
        lamps += cheek.Flip();
    }
    trim +=
        Box({outer - inner + 0.04f, 0.01f, 0.31f}).Paint(kShadowed).Move({pivot.x, brow.y - 0.05f, (tip + hinge) / 2});
    // Both lamps are one mesh with one pivot on the centre line, so they rise together.
    builder.Add("PopUpLamps", lamps.AddMirror(), pivot * Vec3{0, 1, 1});
    const Vec3 flare{pivot.x, pivot.y + 0.06f, tip + 0.08f};
    builder.Node("HeadlightLeft", flare * Vec3{-1, 1, 1});
    builder.Node("HeadlightRight", flare);
}

void Coachwork::AddOffroadGear() {
    const float nose = design.front.z + 0.1f, bumper = design.front.plateHeight, sill = design.clearance - 0.03f;
    const std::array bullBar{Vec3{0.36f, bumper, nose - 0.08f}, Vec3{0.36f, bumper + 0.34f, nose},
                             Vec3{0.28f, bumper + 0.42f, nose}, Vec3{0, bumper + 0.42f, nose}};
    trim += Tube(bullBar, 0.028f).Paint(kPlastic);
    const float step = design.wheelbase / 2 - design.wheelRadius - design.archGap - 0.1f, side = design.HalfWidth();
    const std::array slider{Vec3{side - 0.2f, sill + 0.05f, step}, Vec3{side + 0.1f, sill, step - 0.1f},
                            Vec3{side + 0.1f, sill, 0.1f - step}, Vec3{side - 0.2f, sill + 0.05f, -step}};
    trim += Tube(slider, 0.035f).Paint(kPlastic);
    trim += Box({0.09f, 0.12f, design.front.z - design.rear.z - 0.3f})
                .Paint(kPlastic)
                .Move({0.3f, design.clearance, (design.front.z + design.rear.z) / 2});

    Shape spare =
        Lathe({{0.2f, 0}, {0.33f, 0}, {0.37f, 0.04f}, {0.37f, 0.18f}, {0.33f, 0.22f}, {0.22f, 0.22f}, {0.2f, 0.17f}},
              18)
            .Paint(kPlastic);
    spare += Lathe({{0.2f, 0.18f}, {0.08f, 0.15f}, {0.06f, 0.2f}, {0, 0.2f}}, 12).Paint(kSteel);
    // The turn points the lathe's axis backwards. The wheel is complete and sits on the centre
    // line, so it must not be mirrored.
    unmirrored += spare.Turn({-90, 0, 0}).Move({0, design.Belt(design.rear.z) - 0.05f, design.rear.z + 0.02f});
    AddLiveAxles(builder, design);
}

void Coachwork::AddExtras() {
    const float deckEnd = design.rear.z + design.rear.rake + 0.14f;
    if (design.Has("bed")) AddBed();
    if (design.Has("popUpLamps")) AddPopUpLamps();
    if (design.Has("liveAxles")) AddOffroadGear();
    if (design.Has("sideIntake")) {
        // The rear axle is at minus half the wheelbase, so the intake starts about 12 cm ahead of
        // the wheel.
        const float z = design.wheelRadius + 0.16f - design.wheelbase / 2, belt = design.Belt(z);
        Stick(
            Region::FromSide(Rounded(
                {{z - 0.04f, belt - 0.12f}, {z + 0.75f, belt - 0.26f}, {z + 0.25f, 0.32f}, {z + 0.04f, 0.32f}}, 0.05f)),
            kShadowed);
    }
    if (design.Has("rubStrip")) {
        const float z = design.wheelbase / 2 - design.wheelRadius - design.archGap - 0.1f, y = design.clearance + 0.3f;
        Stick(Region::FromSide(Panel({-z, y}, {z, y + 0.06f})), kPlastic, "Lit", 2);
    }
    if (design.Has("ducktail")) {
        const float half = design.HalfWidth() * 0.8f;
        Shape lip = Extrude({{0.1f, -0.03f}, {-0.12f, -0.05f}, {-0.16f, 0.075f}, {-0.13f, 0.08f}}, 2 * half, 0.008f)
                        .Turn({0, -90, 0});
        builder.Add("StockWing", lip.Paint(kPlastic).Use("Gloss").Move(OnTop(0.4f, deckEnd) * Vec3{0, 1, 1}));
    }
    if (design.Has("bladeWing")) {
        const Vec3 place = OnTop(0, deckEnd + 0.06f) + kUp * 0.07f;
        Shape wing = Extrude({{0.16f, 0}, {0.05f, -0.018f}, {-0.16f, 0.025f}, {-0.16f, 0.035f}, {0.08f, 0.022f}},
                             design.width * 0.84f)
                         .Turn({0, -90, 0});
        // The struts hang 30 cm down from the wing, which is 7 cm above the deck, so their lower
        // ends sink into the body.
        wing += Box({0.025f, 0.3f, 0.09f}).Move({0.42f, -0.15f, 0}).AddMirror();
        wing += Box({0.012f, 0.08f, 0.32f}).Move({design.width * 0.42f, 0.01f, 0}).AddMirror();
        builder.Add("StockWing", wing.Paint(kPlastic).Use("Gloss").Move(place), place);
    }
}

}  // namespace ct::art
