/*
 * Builds a car's model from its design by lofting the right half of body and cabin, then cutting
 * windows, wheel arches and hood out of them. The cuts fall on the copies `body` and `cabin`,
 * while `skin` and `cabinSkin` serve as whole surfaces to probe and to take decals from. Pieces
 * gather by finish in body, hood, glass and trim until Finish mirrors them, adds what must not be
 * mirrored and derives the simpler models for a distance. The steps depend on their order, since
 * later ones use what earlier ones cut or stored.
 */
#include "art/cars/Coachwork.h"

#include <utility>

#include "art/base/Finishing.h"
#include "art/cars/Palette.h"
#include "art/cars/Shell.h"

namespace ct::art {
namespace {

// Probe rays start this many metres out, which must be beyond any part of the car.
constexpr float kFar = 10;
// Stick multiplies this by the layer, so layer 2 lies 7 mm off the skin and covers layer 1 without
// flickering.
constexpr float kLayerHeight = 0.0035f;
constexpr float kSeal = 0.022f;  // Around a window.
constexpr float kPanelGap = 0.016f;

Vec3 Probe(const Shape& shape, const Ray& ray, Vec3 fallback) {
    const std::optional<float> distance = shape.Hit(ray);
    return distance ? ray.At(*distance) : fallback;
}

// Half the gap lies on each side of the line. The two points must differ, or the strip has no
// direction.
Outline Strip(Vec2 from, Vec2 to) {
    const Vec2 across = Normalized(Vec2{to.y - from.y, from.x - to.x}) * (kPanelGap / 2);
    return {from - across, to - across, to + across, from + across};
}

}  // namespace

// Windows come first, as the lining handed to AddInterior is made there. Arches precede hood and
// sides because CutArch also cuts `trim`, and would bite into pieces added earlier.
ModelData Coachwork::Build(const CarDesign& design) {
    Coachwork car(design);
    car.CutWindows();
    for (const float z : {design.wheelbase / 2, -design.wheelbase / 2}) car.CutArch(z);
    car.CutHood();
    car.AddSides();
    car.AddEnd(design.front, "Front");
    car.AddEnd(design.rear, "Rear");
    car.AddTailSeams();
    car.AddScreenFittings();
    car.AddExtras();
    car.AddAnchors();
    car.AddCollider();
    AddInterior(car.builder, design, car.lining.AddMirror());
    car.Finish();
    return car.builder.model;
}

// `body` and `cabin` copy the skins, and members are initialized in the order of their
// declaration, so each skin must be declared ahead of its copy.
Coachwork::Coachwork(const CarDesign& design)
    : design(design),
      builder(CarModelBuilder()),
      skin(LoftBody(design)),
      cabinSkin(LoftCabin(design)),
      body(skin),
      cabin(cabinSkin) {
    // Faces within about 32 degrees of straight down form the underside. This assigns `trim`
    // rather than adding to it, so it has to come before anything else is put there.
    trim = body.Take([](const Face& face) { return glm::normalize(face.AreaNormal()).y < -0.85f; }).Paint(kShadowed);
    builder.model.extras = Json::Object({{"wheelbase", design.wheelbase},
                                         {"track", design.Track()},
                                         {"wheelRadius", design.wheelRadius},
                                         {"tireWidth", design.tireWidth},
                                         {"recline", design.cabin.recline},
                                         {"engineOnBack", design.Has("midEngine")}});
}

// The ray comes from the right and stops at the first surface. Where it misses, the flank is
// estimated from the body's width: a slab with `tuck` 0 gets the full half width, and a tuck of 1
// gets 35 mm less.
Vec3 Coachwork::OnSide(float z, float y) const {
    return Probe(skin, {{kFar, y, z}, -kRight}, {BodyHalfWidth(design, z) - 0.035f * design.tuck, y, z});
}

// The skin is a half shell that ends at x = 0, so the ray keeps 1 mm away from that open edge. A
// miss gives a point 0.1 m inside the end: 1.9 for a nose at 2, and -1.9 for a tail at -2.
Vec3 Coachwork::OnEnd(float x, float y, float direction) const {
    const float z = (direction > 0 ? design.front : design.rear).z;
    return Probe(skin, {{std::max(x, 0.001f), y, kFar * direction}, kForward * -direction},
                 {x, y, z - direction * 0.1f});
}

// The higher of body and cabin wins. Outside the cabin the second probe falls back on the first,
// and a miss of both gives the belt's height.
Vec3 Coachwork::OnTop(float x, float z) const {
    const Ray ray{{std::max(x, 0.001f), kFar, z}, kDown};
    const Vec3 onBody = Probe(skin, ray, {x, design.Belt(z), z}), onRoof = Probe(cabinSkin, ray, onBody);
    return {x, std::max(onBody.y, onRoof.y), z};
}

// Taken from the uncut skin, so openings in `body` leave no holes in the piece.
void Coachwork::Stick(const Region& region, Color color, const std::string& material, int layer) {
    trim += Decal(skin, region, kLayerHeight * layer).Paint(color).Use(material);
}

// Taken from `body` as it is now, so a seam stops at the arches and other openings cut before. At
// 2 mm it stays below the first layer of Stick.
void Coachwork::AddSeam(const Region& region) { trim += Decal(body, region, 0.002f).Use("Seam"); }

void Coachwork::CutWindows() {
    const CabinDesign& plan = design.cabin;
    Shape seals;
    // Two cuts make a window: the full outline leaves the cabin, then the inset one leaves that
    // piece as glass. The ring that remains in `opening` is the seal.
    const auto glaze = [&](const Outline& outline, const std::function<Region(const Outline&)>& view) {
        Shape opening = CutOut(cabin, view(Rounded(outline, 0.07f)));
        glass += CutOut(opening, view(Rounded(Inset(outline, kSeal), 0.055f)));
        seals += opening;
    };

    const float middle = (plan.roofFront + plan.roofRear) / 2;
    const float footWidth = CabinPlan(design, 0.1f)[4].x, topWidth = CabinPlan(design, 1)[4].x;
    for (const float direction : {1.f, -1.f}) {
        const bool front = direction > 0;
        const float foot = design.Belt(front ? plan.cowl : plan.deck) + (front ? 0 : design.crown + 0.06f);
        const float top = RoofEdge(design, front ? plan.roofFront : plan.roofRear) - (front ? 0 : 0.025f);
        const float margin = front ? -0.015f : 0.05f;
        // The outline starts at x = -0.2, past the centre line, so that its rounded corners and
        // the seal on that edge miss the half shell. Otherwise a seal would run down the middle of
        // the screen. Beyond keeps the cut to its own half of the roof's length.
        glaze({{-0.2f, foot}, {-0.2f, top}, {topWidth - margin, top}, {footWidth - margin, foot}},
              [&](const Outline& outline) {
                  return Region::FromEnd(outline, direction).Beyond(kForward * direction, middle * direction);
              });
    }

    const auto underRoof = [&](float z) { return Vec2{z, RoofEdge(design, z) - 0.012f}; };
    const Vec2 nose = SideStart(design, 0.03f), brow = underRoof(SideStart(design, 0.97f).x);
    const Vec2 tail{plan.glassEnd.x, design.Belt(plan.glassEnd.x) + 0.018f};
    glaze({nose, brow, underRoof(Lerp(brow.x, plan.glassEnd.y, 0.33f)), underRoof(Lerp(brow.x, plan.glassEnd.y, 0.66f)),
           underRoof(plan.glassEnd.y), tail},
          &Region::FromSide);
    // Each pillar turns a leaning strip of side glass into seal. At a height of 1 m it reaches
    // from z - 0.09 to about z - 0.003, some 87 mm. The bound on x keeps it off the middle of the
    // screens.
    for (const float z : plan.pillars)
        seals += CutOut(glass, Region::FromSide({{z - 0.04f, 0}, {z - 0.19f, 3}, {z - 0.11f, 3}, {z + 0.05f, 0}})
                                   .Beyond(kRight, topWidth));

    // A fabric headliner, lighter high up and towards the middle as a dome light would leave it, and pillars trimmed in
    // a darker shade of it.
    const Color fabric = Headliner(design);
    const float belt = design.Belt(plan.cowl), roof = design.cabin.roof, half = design.HalfWidth();
    // The copy must be made after the glass and seals have left the cabin, so that the lining has
    // the same openings, and before a black roof empties `cabin`. The shade runs from 0.7 at the
    // belt's outer edge to 1.06 at the top in the middle.
    lining = Shape(cabin).Flip().Use("Lining").EachCorner([&](Corner& it) {
        const float up = Clamp01((it.position.y - belt) / (roof - belt)), across = std::abs(it.position.x) / half;
        it.color = fabric.Shaded(0.7f + 0.22f * up + 0.14f * (1 - across * across));
    });
    lining += Shape(seals).Flip().Paint(fabric.Shaded(0.62f)).Use("Lining");
    // The padded panel in the middle of the roof, with a seam across it over each row of seats.
    const float inner = CabinPlan(design, 1)[4].x - 0.14f;
    Region pad =
        Region::FromAbove(Rounded(Panel({-inner, plan.roofRear + 0.16f}, {inner, plan.roofFront - 0.24f}), 0.12f));
    // The lining is flipped, so its roof looks down, and a region from above would otherwise skip
    // it.
    pad.facing = kDown;
    lining += Decal(lining, pad, 0.012f).EachCorner([&](Corner& it) { it.color = it.color.ToColor().Shaded(1.12f); });
    for (const float z : {plan.seat - 0.2f, plan.seat - 0.95f}) {
        if (z < plan.roofRear + 0.2f) continue;
        Region seam = Region::FromAbove(Panel({-inner + 0.04f, z - 0.012f}, {inner - 0.04f, z + 0.012f}));
        seam.facing = kDown;
        // `lining` already holds the pad, so the seam is lifted off the pad too: 12 mm plus 16 mm
        // puts it in front.
        lining += Decal(lining, seam, 0.016f).Paint(fabric.Shaded(0.6f));
    }
    trim += seals.Paint(kShadowed).Use("Gloss");
    // Emptying `cabin` keeps Finish from adding the roof to the painted body as well.
    if (plan.blackRoof) trim += std::exchange(cabin, {}).Paint(kPlastic).Use("Gloss");

    // The body's top opens under the cabin.
    const Outline floor = CabinPlan(design, 0.16f);
    // A few points of the cabin's plan are enough for the hole, and x = -1 carries it past the
    // centre line.
    const Outline opening{{-1, floor[0].y},
                          floor[0],
                          floor[3],
                          floor[6],
                          floor[floor.size() - 7],
                          floor[floor.size() - 4],
                          floor.back(),
                          {-1, floor.back().y}};
    CutOut(body, Region::FromAbove(opening));
    Outline sill = CabinPlan(design, 0);
    sill.insert(sill.end(), {{-1, sill.back().y}, {-1, sill.front().y}});
    // The hole is already gone from `body`, so this wider cut finds just the rim around it, which
    // becomes the plastic sill.
    trim += CutOut(body, Region::FromAbove(sill)).Paint(kPlastic);
}

void Coachwork::CutArch(float z) {
    constexpr int kSteps = 12;
    const float radius = design.wheelRadius + design.archGap, inner = design.HalfWidth() - 0.42f;
    const bool angular = design.Has("squareArches");
    // Steps 1 to 13 sweep from the front of the arch over the top at step 7 to the rear, and steps
    // 0 and 14 add the feet below. For square arches the power pushes the curve outward: at 45
    // degrees, 0.707 becomes about 0.79.
    const auto arc = [&](int step, float size) {
        const float angle = kPi * Clamp(step - 1, 0, kSteps) / kSteps;
        const auto square = [&](float v) { return angular ? Sign(v) * std::pow(std::abs(v), 0.68f) : v; };
        const bool foot = step == 0 || step == kSteps + 2;
        return Vec2{z + size * square(std::cos(angle)), foot ? std::min(design.clearance, design.wheelRadius) - 0.001f
                                                             : design.wheelRadius + size * square(std::sin(angle))};
    };
    Outline outline;
    for (int step = 0; step <= kSteps + 2; ++step) outline.push_back(arc(step, radius));
    // The feet go down to the ground, so the cut also passes through everything under the arch.
    outline.front().y = outline.back().y = 0;
    Region arch = Region::FromSide(outline).Beyond(kRight, inner);
    // Takes faces whichever way they look, including the underside, which FromSide alone would
    // leave.
    arch.leastFacing = -1;
    CutOut(body, arch);
    CutOut(trim, arch);

    const float lipWidth = design.cladding ? 0.075f : 0.055f, lipHeight = design.Has("liveAxles") ? 0.16f
                                                                          : design.cladding       ? 0.03f
                                                                                                  : 0.016f;
    std::vector<Ring> lip, well;
    for (int step = 0; step <= kSteps + 2; ++step) {
        const auto onSkin = [&](float size) {
            const Vec2 at = arc(step, size);
            // Heights are held between the underside and the belt, so that the probe still meets
            // the flank where the arch reaches past either.
            return OnSide(at.x, Clamp(at.y, Underside(design, at.x) + 0.015f, design.Belt(at.x) - 0.012f));
        };
        const Vec3 edge = onSkin(radius - 0.004f), crest = onSkin(radius + lipWidth * 0.4f);
        // The lip turns out from the edge where the liner ends, rather than lying over the liner's first strip: two
        // faces in one plane would trade pixels by the order in which they are drawn.
        lip.push_back(
            {edge, edge + kRight * lipHeight, crest + kRight * lipHeight, onSkin(radius + lipWidth) - kRight * 0.002f});
        // The last point is the same for every step, so the last strip closes the inner wall as a
        // fan around it.
        well.push_back({edge, {inner, edge.y, edge.z}, {inner, design.clearance, z}});
    }
    Shape flare = Loft(lip, false, false).Smooth(60), housing = Loft(well, false, false).Paint(kShadowed);
    Vec3 lean;
    for (const Face& face : flare.faces) lean += face.AreaNormal();
    // The way round the lip decides where its faces look. Their summed normal must point to the
    // right, out of the car.
    if (lean.x < 0) flare.Flip();
    design.cladding ? trim += flare.Paint(kPlastic) : body += flare;
    trim += housing;
    // Flip turns `housing` itself, so the second addition makes the liner visible from both sides.
    trim += housing.Flip();
}

void Coachwork::CutHood() {
    const bool behind = design.Has("midEngine");
    const float direction = behind ? -1 : 1;
    const EndDesign& end = behind ? design.rear : design.front;
    const float hinge = (behind ? design.cabin.deck : design.cabin.cowl) + direction * 0.04f;
    // With a rake of 0.1 and an edge of 0.08, a hood on a nose at 2 ends at 1.72, while an engine
    // lid on a tail at -2 ends at -1.44.
    const float lip = end.z - direction * (end.rake + end.edge + (behind ? 0.38f : 0.1f));
    const float half = design.HalfWidth() * (design.Has("popUpLamps") ? 0.46f : 0.62f);
    const Outline outline{{-0.2f, hinge}, {half + 0.05f, hinge}, {half - 0.03f, lip}, {-0.2f, lip}};
    Shape opening = CutOut(body, Region::FromAbove(Rounded(outline, 0.08f)));
    hood = CutOut(opening, Region::FromAbove(Rounded(Inset(outline, kPanelGap), 0.075f)));
    // What is left of `opening` is the gap around the hood. It returns to the body in a darker
    // shade, so no hole shows.
    body += opening.Paint(kWhite.Shaded(0.62f));
    hoodHinge = OnTop(0, hinge);

    // The bay's rim follows the hood, and its floor is level.
    const float floor = std::min(OnTop(0, lip).y, hoodHinge.y) - 0.24f;
    // Flattening a copy of the hood gives a floor with exactly its outline.
    Shape bay = Shape(hood).EachCorner([floor](Corner& corner) { corner.position.y = floor; });
    std::vector<Ring> walls;
    for (const Vec2& corner : {Vec2{0, hinge}, outline[1], (outline[1] + outline[2]) / 2.f, outline[2], Vec2{0, lip}})
        walls.push_back({OnTop(corner.x, corner.y) - kUp * 0.012f, {corner.x, floor, corner.y}});
    bay += Loft(walls, false, false);
    bay += Loft(walls, false, false).Flip();
    trim += bay.Paint(kPlastic);
    const float length = std::min(std::abs(lip - hinge) - 0.1f, 0.8f), z = (hinge + lip) / 2;
    // The engine's top stays 3 cm below the lowest of three points on the skin, so that it does
    // not poke through a sloping hood. A hood 0.7 long leaves a length of 0.6, and the block
    // shrinks to 0.75 of its own.
    const float top = std::min({OnTop(0.35f, z - length / 2).y, OnTop(0.35f, z + length / 2).y,
                                OnTop(0, z + direction * length / 2).y}) -
                      0.03f;
    builder.Add("Engine", EngineBlock().Scale({1, 1, length / 0.8f}).Move({0, top, z}));
    builder.Node("DamageSmoke", {0, top, z}, ModelBuilder::kRoot, Euler(-90, 0, 0));
}

void Coachwork::AddSides() {
    const CabinDesign& plan = design.cabin;
    // Doors keep this far from the axles. A wheel of 0.32 with a gap of 0.05 gives 0.45, so on a
    // wheelbase of 2.6 the seams stay between z = 0.85 and -0.85.
    const float sill = design.clearance + 0.085f, reach = design.wheelRadius + design.archGap + 0.08f;
    const auto line = [&](Vec2 from, Vec2 to) {
        AddSeam(Region::FromSide(Strip(from, to)).Beyond(kRight, design.HalfWidth() * 0.8f));
    };
    const float doorFront = std::min(SideStart(design, 0).x + 0.05f, design.wheelbase / 2 - reach);
    line({doorFront, sill}, {doorFront, design.Belt(doorFront)});
    float doorRear = doorFront;
    // The sill's seam below ends at the last entry's `doorRear`, so `doorEnds` must run from front
    // to rear.
    for (const float z : plan.doorEnds) {
        const float belt = design.Belt(z), knee = Lerp(sill, belt, 0.72f);
        doorRear = std::max(z + 0.04f, reach - design.wheelbase / 2);
        line({z, belt}, {z, knee});
        line({z, knee}, {doorRear, Lerp(sill, knee, 0.35f)});
        line({doorRear, Lerp(sill, knee, 0.35f)}, {doorRear, sill});
        trim += Box({0.035f, 0.028f, 0.15f}, 0.01f)
                    .Paint(design.cladding ? kPlastic : kChrome)
                    .Use("Gloss")
                    .Move(OnSide(z + 0.17f, belt - 0.13f));
    }
    line({doorFront, sill}, {doorRear, sill});
    const float between = design.wheelbase / 2 - reach + 0.06f;
    Stick(Region::FromSide(Panel({-between, 0}, {between, design.clearance + (design.cladding ? 0.1f : 0.035f)})),
          kPlastic);

    const float mirrorZ = SideStart(design, 0.2f).x - 0.06f;
    const Vec3 stalk{CabinPlan(design, 0.1f)[6].x, design.Belt(mirrorZ) + 0.04f, mirrorZ};
    const Vec3 size = design.cladding ? Vec3{0.17f, 0.17f, 0.08f} : Vec3{0.18f, 0.1f, 0.085f},
               mirror = stalk + Vec3{0.15f, size.y / 2, -0.02f};
    trim += Cylinder(stalk - kRight * 0.02f, mirror - kUp * 0.03f, 0.018f, 6).Paint(kPlastic);
    Shape housing = Box(size, 0.022f).Smooth(60).Move(mirror);
    // In `body` the housing takes the car's paint; with cladding it stays black in `trim`.
    design.cladding ? trim += housing.Paint(kPlastic) : body += housing;
    trim += Box({size.x - 0.045f, size.y - 0.04f, 0.004f})
                .Paint(Color::Hex(0xa9c4d8))
                .Use("Gloss")
                .Move(mirror - kForward * (size.z / 2));
}

/// The bumper's upper edge and the lid above it. The tail is the view that a driver has all day.
void Coachwork::AddTailSeams() {
    if (!design.rear.bumper.empty()) return;
    const float bumper = design.rear.plateHeight - 0.1f, half = design.HalfWidth() * 0.6f;
    AddSeam(EndRegion(Strip({-0.1f, bumper}, {2, bumper}), -1));
    AddSeam(EndRegion(Strip({half, bumper}, {half, 2}), -1));
    const float low = design.clearance + design.rear.chin + 0.115f;
    // The reflector needs a bumper at least 5 cm high. A plate at 0.4, clearance of 0.2 and chin
    // of 0.05 give 0.3 - 0.365, so there is none.
    if (bumper - low < 0.05f) return;
    const float y = (low + bumper) / 2;
    Stick(EndRegion(Panel({half - 0.03f, y - 0.014f}, {half + 0.15f, y + 0.014f}, 0.01f), -1), kLampRed.Shaded(0.8f),
          "Gloss", 2);
}

/// Wipers, and the mirror inside.
void Coachwork::AddScreenFittings() {
    const CabinDesign& plan = design.cabin;
    const auto onScreen = [&](float x, float y) {
        // The cabin is a right half, so the left side is probed at its mirrored x and the sign
        // restored in the result.
        const Vec3 at = Probe(cabinSkin, {{std::max(std::abs(x), 0.001f), y, kFar}, -kForward}, {x, y, plan.cowl});
        return Vec3{x, y, at.z};
    };
    const float foot = design.Belt(plan.cowl) + design.crown + 0.01f;
    constexpr Vec3 kOffGlass{0, 0.012f, 0.012f};
    // Both wipers lie the same way, which mirroring would undo. The first spans x from -0.48 to
    // -0.04 and the second from 0.06 to 0.5, so they do not touch.
    for (const float x : {-0.48f, 0.06f}) {
        const std::array arm{onScreen(x, foot - 0.02f) + kOffGlass, onScreen(x + 0.2f, foot + 0.01f) + kOffGlass,
                             onScreen(x + 0.44f, foot + 0.02f) + kOffGlass};
        unmirrored += Tube(arm, 0.007f, 4).Paint(kShadowed);
    }

    const Vec3 mount = onScreen(0, RoofEdge(design, plan.roofFront) - 0.02f) - kForward * 0.02f;
    const Vec3 mirror = mount + Vec3{0, -0.022f, -0.012f};
    unmirrored += Cylinder(mount, mirror, 0.008f, 6).Paint(kPlastic);
    unmirrored += Box({0.135f, 0.04f, 0.022f}, 0.007f).Paint(kPlastic).Move(mirror);
    unmirrored += Box({0.12f, 0.027f, 0.002f}).Paint(Color::Hex(0x8aa6bd)).Use("Glow").Move(mirror - kForward * 0.012f);
}

void Coachwork::AddAnchors() {
    const CabinDesign& plan = design.cabin;
    const auto onTop = [&](const std::string& name, float z) {
        // The node tilts with the surface, whose slope is measured over 16 cm around it.
        builder.Node(name, OnTop(0, z), ModelBuilder::kRoot, LookRotation(OnTop(0, z + 0.08f) - OnTop(0, z - 0.08f)));
    };
    // A car without a boot carries its spoiler on the end of its roof.
    const bool hasBoot = plan.deck - design.rear.z > 0.45f && !design.Has("bed");
    const float spoiler = hasBoot ? design.rear.z + design.rear.rake + 0.24f : plan.roofRear + 0.2f;
    // The height is taken 42 cm out, where the surface can differ from that at the crown, and the
    // node is then put on the centre line.
    builder.Node("SpoilerPos", OnTop(0.42f, spoiler) * Vec3{0, 1, 1});
    builder.Node("CentralRoofRackPos", OnTop(0, (plan.roofFront + plan.roofRear) / 2));
    // On a roof shorter than 0.8 m the middle wins, so this rack never sits behind the central
    // one.
    builder.Node("FrontalRoofRackPos", OnTop(0, std::max(plan.roofFront - 0.4f, (plan.roofFront + plan.roofRear) / 2)));
    onTop("ScoopPos", Lerp(plan.cowl, design.front.z, 0.36f));

    const float low = design.clearance + design.rear.chin + 0.045f;
    const Vec3 muffler = OnEnd(design.HalfWidth() * 0.56f, low + 0.03f, -1) * Vec3{1, 0, 1} + kUp * low;
    builder.Node("RightMufflerPos", muffler);
    builder.Node("LeftMufflerPos", muffler * Vec3{-1, 1, 1});
    builder.Node("FollowCamTarget", {0, plan.roof * 0.72f, 0});
    builder.Node("HoodCam", OnTop(0, plan.cowl + 0.12f) + kUp * 0.28f, ModelBuilder::kRoot, Euler(3, 0, 0));
}

/// Close to the skin, but with a floor that clears kerbs and slopes up to the bumpers, so that ramps do not catch it.
void Coachwork::AddCollider() {
    constexpr float kLeastFloor = 0.2f, kApproachSlope = 0.3f;
    Shape outside = skin;
    outside += cabinSkin;
    Shape hull = Simplified(outside.Smooth(180), 0.06f, 0.03f).EachCorner([&](Corner& corner) {
        // The floor stays level until 25 cm past the axle. On a wheelbase of 2.6, a corner at z =
        // 2.05 has an overhang of 0.5 and is raised to at least 0.35.
        const float overhang = std::max(std::abs(corner.position.z) - design.wheelbase / 2 - 0.25f, 0.f);
        corner.position.y = std::max(corner.position.y, kLeastFloor + overhang * kApproachSlope);
    });
    builder.Add("Collider", hull.AddMirror());
}

void Coachwork::Finish() {
    body += cabin;
    for (Shape* half : {&body, &hood, &glass, &trim}) half->AddMirror();
    // These pieces join after the mirroring, or they would appear twice.
    trim += unmirrored;
    body.Use("Paint");
    hood.Use("Paint");
    glass.Use("Glass");
    // UVs are packed before the simpler models are copied, so that those start from the same
    // layout.
    PackUv({&body, &hood, &glass});

    Shape farPaint = body, farTrim = trim;
    farPaint += hood;
    // From afar the glass is an opaque dark gloss within the trim, and the hood is part of the
    // paint. The middle models contain neither.
    farTrim += Shape(glass).Paint(Color::Hex(0x22303c)).Use("Gloss");
    builder.Add("FarBody", Simplified(farPaint, 0.12f, 0.02f));
    builder.Add("FarTrim", Simplified(farTrim, 0.12f, 0.012f));
    builder.Add("MidBody", Simplified(body, kMidShare, kMidErrorMetres));
    builder.Add("MidTrim", Simplified(trim, kMidShare, kMidErrorMetres));

    builder.Add("Body", body);
    builder.Add("Glass", glass);
    builder.Add("Trim", trim);
    // The underside is a flipped copy 4 mm lower. Added this late, it stays out of the far model,
    // where the hood does not need it.
    hood += Shape(hood).Flip().Move(kDown * 0.004f).Paint(kPlastic).Use("Lit");
    // `hoodHinge` comes from CutHood, which must have run by now.
    builder.Add("Hood", hood, hoodHinge);
}

}  // namespace ct::art
