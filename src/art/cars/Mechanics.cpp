/*
 * Builds the mechanical parts of a car: one wheel's suspension, cut-away engines, a closed engine
 * block and live axles. Small helpers return shapes, which are then hung on nodes of a
 * ModelBuilder, and a node's parent decides which pieces travel together. WriteMechanics saves the
 * suspension and the engines as models of their own, while EngineBlock returns a shape and
 * AddLiveAxles adds to the builder it is given.
 */
#include "art/cars/Coachwork.h"
#include "art/cars/Palette.h"
#include "art/cars/Parts.h"

namespace ct::art {
namespace {

constexpr Color kAlloy = Color::Hex(0xb4b9c0);
constexpr Color kSpringYellow = Color::Hex(0xf2b81c);
constexpr int kRoot = ModelBuilder::kRoot;

/// A node that looks from `from` to `to`, with a rod over `share` of the way: two of them telescope.
int AddRod(ModelBuilder& builder, const std::string& name, Vec3 from, Vec3 to, float share, float radius, Color color,
           int parent) {
    // The up hint must not be parallel to the rod. The rods here lie in the x-y plane or the y-z
    // plane, and kRight + kForward lies in neither; kRight alone would fail for the suspension's
    // arms.
    return builder.Add(name, Cylinder(from, Lerp(from, to, share), radius, 6).Paint(color), from, parent,
                       LookRotation(to - from, kRight + kForward));
}

// An offset of `radius` turns 45 degrees a step on the way to `to`, so five turns give 41 points.
// It turns about kUp, not about the line, which suits upright springs only. `turns` must be at
// least 1.
Shape Coil(Vec3 from, Vec3 to, float radius, int turns) {
    constexpr int kStepsPerTurn = 8;
    std::vector<Vec3> path;
    for (int step = 0; step <= turns * kStepsPerTurn; ++step)
        path.push_back(Lerp(from, to, static_cast<float>(step) / (turns * kStepsPerTurn)) +
                       AngleAxis(360.f * step / kStepsPerTurn, kUp) * kRight * radius);
    return Tube(path, 0.012f, 4).Paint(kSpringYellow);
}

Shape BrakeDisc(Vec3 centre, float radius) {
    return Cylinder(centre - kRight * 0.012f, centre + kRight * 0.012f, radius, 16).Paint(kSteel);
}

/// For a left wheel whose centre is the origin.
ModelData Suspension() {
    // The car's middle is towards +x. The arm is 0.29 m long and its two rods cover 0.7 and 0.6 of
    // it, so they overlap by 87 mm, and the knuckle can move out that far before a gap opens.
    constexpr Vec3 kKnuckle{0.13f, 0, 0}, kInner{0.42f, 0, 0}, kTower{0.24f, 0.3f, 0};
    ModelBuilder builder = CarModelBuilder();
    const int knuckle = builder.Node("Knuckle", kKnuckle);
    AddRod(builder, "ArmStart", kInner, kKnuckle, 0.7f, 0.022f, kPlastic, kRoot);
    AddRod(builder, "ArmEnd", kKnuckle, kInner, 0.6f, 0.017f, kPlastic, knuckle);
    AddRod(builder, "ShockTop", kTower, kKnuckle, 0.6f, 0.032f, kPlastic, kRoot);
    AddRod(builder, "ShockBottom", kKnuckle, kTower, 0.6f, 0.014f, kAlloy, knuckle);
    const Quat outward = LookRotation(-kRight);
    const int holder = builder.Add(
        "BrakeDiskHolder", Box({0.06f, 0.13f, 0.065f}, 0.018f).Move({-0.012f, 0.03f, -0.13f}), {}, knuckle, outward);
    builder.Add("BrakeDisk", BrakeDisc({}, 0.15f), {}, holder, outward);
    return builder.model;
}

Shape Pulley(Vec3 centre, float radius) {
    Shape pulley = Cylinder(centre - kForward * 0.02f, centre + kForward * 0.02f, radius, 14).Paint(kPlastic);
    // The bars are 46 mm deep against the drum's 40, so they stand 3 mm proud of both faces and
    // show the pulley turning.
    pulley += Box({radius * 1.7f, 0.016f, 0.046f}).Paint(kChrome).Move(centre);
    pulley += Box({0.016f, radius * 1.7f, 0.046f}).Paint(kChrome).Move(centre);
    return pulley;
}

/// A strip round the pulleys, whose u runs along it.
Shape Belt(const std::vector<Vec3>& path) {
    Shape belt;
    for (size_t i = 0; i < path.size(); ++i) {
        // The modulo joins the last point to the first. Neighbouring points must differ, or the
        // piece would have no direction.
        const Vec3 from = path[i], to = path[(i + 1) % path.size()];
        belt += Box({0.04f, 0.008f, Distance(from, to)})
                    .EachCorner([](Corner& corner) {
                        // Set before Transform, while z still runs along the piece. The picture
                        // repeats every 1 / 25 m, so a piece of 0.1 m spans 2.5 repeats.
                        corner.uv = {corner.position.z * 25, 0.5f};
                    })
                    .Transform(Compose((from + to) / 2.f, LookRotation(to - from, Cross(to - from, kForward))));
    }
    return belt.Use("Belt");
}

/// The crankshaft lies along z. `bankAngle` is 0 for an inline engine.
ModelData CutAwayEngine(int cylinders, float bankAngle, Color cover) {
    // kRod must exceed kThrow, or the square root below could go negative. A piston's crown rises
    // to 0.045 + 0.17 + 0.045 = 0.26, just under the head's lower face at 0.27.
    constexpr float kThrow = 0.045f, kRod = 0.17f, kHead = 0.3f;
    // Neighbours in a V sit in opposite banks, so a pitch of 62 mm still leaves 124 mm between the
    // 88 mm wide pistons of one bank.
    const float pitch = bankAngle > 0 ? 0.062f : 0.105f, length = pitch * cylinders + 0.1f, nose = length / 2 + 0.04f;
    ModelBuilder builder = CarModelBuilder();
    builder.Define({"Belt", "Lit", {}, {}, {{"_MainTex", "CarParts/Belt"}}});

    Shape block = Box({0.26f, 0.09f, length}, 0.03f).Paint(kSteel).Move({0, -0.13f, 0});
    std::vector<Vec3> beltPath{{0, -0.062f, nose}, {-0.06f, -0.02f, nose}};
    // The left bank comes first because the belt's path starts at the crank pulley, goes up on the
    // left and comes down on the right. In the other order the belt would cross itself.
    const std::vector<float> banks = bankAngle > 0 ? std::vector{bankAngle, -bankAngle} : std::vector{0.f};
    for (const float angle : banks) {
        Shape bank = Box({0.16f, 0.06f, length}, 0.012f).Paint(kAlloy).Move({0, kHead, 0});
        bank += Box({0.13f, 0.06f, length - 0.03f}, 0.025f).Paint(cover).Move({0, kHead + 0.055f, 0});
        for (const float end : {-1.f, 1.f})
            bank += Box({0.15f, kHead + 0.1f, 0.02f}, 0.006f)
                        .Paint(kAlloy)
                        .Move({0, kHead / 2 - 0.06f, end * (length / 2 - 0.01f)});
        for (float z = 0.1f - length / 2; z < length / 2 - 0.05f; z += 0.11f) {
            const float side = Sign(-angle);
            bank += Tube(std::array{Vec3{side * 0.07f, kHead, z}, Vec3{side * 0.14f, kHead - 0.01f, z},
                                    Vec3{side * 0.16f, kHead - 0.07f, z - 0.03f}},
                         0.018f, 6)
                        .Paint(kChrome);
        }
        // The bank was built upright above the crankshaft, so one turn about the origin leans all
        // of it.
        block += bank.Turn({0, 0, angle});
        const Quat lean = Euler(0, 0, angle);
        builder.Node(bankAngle == 0 ? "CrankshaftCenter"
                     : angle > 0    ? "CrankshaftCenterLeft"
                                    : "CrankshaftCenterRight",
                     {}, kRoot, lean);
        const Vec3 cam = lean * Vec3{0, kHead, nose};
        builder.Add("Pulley", Pulley(cam, 0.06f), cam);
        for (const float around : {90.f, 30.f, -30.f, -90.f})
            beltPath.push_back(cam + Euler(0, 0, angle + around) * kUp * 0.066f);
    }
    beltPath.emplace_back(0.06f, -0.02f, nose);
    builder.Add("Block", block.Use("Gloss"));
    builder.Add("Belt", Belt(beltPath));

    Shape shaft = Cylinder({0, 0, -nose}, {0, 0, nose}, 0.016f, 8).Paint(kSteel);
    shaft += Pulley({0, 0, nose}, 0.055f);
    shaft += Pulley({0, 0, -nose}, 0.12f);
    // The pins are spread over two turns, the length of a four-stroke cycle: 180 degrees apart for
    // four cylinders, 120 for six and 90 for eight. Along z they are centred on the origin.
    const auto pinOf = [&](int i) {
        return Euler(0, 0, 720.f / cylinders * i) * kUp * kThrow + kForward * (pitch * (i - (cylinders - 1) / 2.f));
    };
    for (int i = 0; i < cylinders; ++i) {
        const Vec3 web = pinOf(i) * Vec3{0.2f, 0.2f, 1} + kForward * 0.018f;
        shaft += Cylinder(web, web + kForward * 0.012f, 0.058f, 10).Paint(kSteel);
    }
    const int crank = builder.Add("Pulley", shaft.Use("Gloss"));
    for (int i = 0; i < cylinders; ++i) {
        const Quat lean = Euler(0, 0, banks[i % banks.size()]);
        // Seen in its bank's frame, a piston slides along y at x = 0, so Pythagoras gives its
        // height above the pin. In the inline four, pin 0 is at the top and gives 0.215; pin 1 is
        // at the bottom and gives 0.125.
        const Vec3 pin = pinOf(i), inBank = Inverse(lean) * pin;
        const Vec3 piston = lean * Vec3{0, inBank.y + std::sqrt(kRod * kRod - inBank.x * inBank.x), inBank.z};
        // The rods are children of the crankshaft, so that their lower ends go round with the
        // pins; the pistons are not, as they only slide.
        AddRod(builder, "Rod", pin, piston, 1, 0.013f, Color::Hex(0xc9963c), crank);
        builder.Add(
            "Piston",
            Cylinder(piston - lean * kUp * 0.02f, piston + lean * kUp * 0.045f, 0.044f, 12).Paint(kChrome).Use("Gloss"),
            piston);
    }
    return builder.model;
}

}  // namespace

Shape EngineBlock() {
    Shape engine = Box({0.46f, 0.2f, 0.52f}, 0.03f).Paint(kSteel).Move({0, -0.16f, -0.04f});
    // The mirror image is made of this piece alone, before it joins the engine, so the hose and
    // the blue box below stay on one side.
    engine += Box({0.13f, 0.07f, 0.5f}, 0.025f).Paint(kLampRed).Move({0.16f, -0.05f, -0.04f}).AddMirror();
    engine += Cylinder({0, -0.07f, -0.04f}, {0, -0.005f, -0.04f}, 0.1f, 12).Paint(kChrome);
    for (const float z : {-0.22f, -0.1f, 0.02f, 0.14f})
        engine +=
            Tube(std::array{Vec3{0.2f, -0.1f, z}, Vec3{0.28f, -0.09f, z}, Vec3{0.3f, -0.22f, z - 0.03f}}, 0.018f, 5)
                .Paint(kAlloy)
                .AddMirror();
    engine += Box({0.66f, 0.2f, 0.05f}, 0.01f).Paint(kAlloy).Move({0, -0.12f, 0.36f});
    engine +=
        Tube(std::array{Vec3{0.05f, -0.07f, 0.18f}, Vec3{0.12f, -0.04f, 0.28f}, Vec3{0.22f, -0.05f, 0.35f}}, 0.022f, 6)
            .Paint(kShadowed);
    engine += Box({0.16f, 0.16f, 0.1f}, 0.01f).Paint(Color::Hex(0x2e62b8)).Move({-0.24f, -0.1f, -0.35f});
    return engine.Use("Gloss");
}

void AddLiveAxles(ModelBuilder& builder, const CarDesign& design) {
    const int rig = builder.Node("LiveAxles");
    const float hub = design.Track() / 2;
    for (const auto& [axle, direction] : {std::pair{"Front", 1.f}, {"Rear", -1.f}}) {
        const Vec3 middle{0, design.wheelRadius, direction * design.wheelbase / 2};
        Shape beam = Cylinder(middle - kRight * (hub - 0.1f), middle + kRight * (hub - 0.1f), 0.05f, 8).Paint(kPlastic);
        beam += Sphere({0.15f, 0.13f, 0.15f}, 10).Paint(kLampRed).Move(middle);
        const int beamNode = builder.Add(Format("{}Axle", axle), beam, middle, rig);
        for (const auto& [name, side] : {std::pair{"Left", -1.f}, {"Right", 1.f}}) {
            const std::string corner = Format("{}{}", axle, name);
            const Vec3 centre = middle + kRight * (side * hub);
            // The thicker beam reaches to 0.1 m from the wheel's centre and this end starts 0.3 m
            // from it, so it can slide out 0.2 m before a gap opens.
            const int end = builder.Add(
                "AxleEnd" + corner,
                Cylinder(centre - kRight * (side * 0.3f), centre - kRight * (side * 0.06f), 0.035f, 8).Paint(kSteel),
                middle, beamNode);
            const int holder = builder.Node("DiskHolder" + corner, centre, end);
            builder.Add("Disk" + corner, BrakeDisc(centre, 0.16f), centre, holder);

            const Vec3 seat = middle + kRight * (side * (hub - 0.3f)), tower = seat + kUp * 0.5f;
            // The coil rides on the axle and the cylinder inside it on the rig. They cover 0.72
            // and 0.7 of the 0.5 m between seat and tower, so the axle can drop 0.21 m before they
            // part.
            builder.Add("SpringBottom" + corner, Coil(seat, Lerp(seat, tower, 0.72f), 0.06f, 5), seat, beamNode,
                        LookRotation(kUp, -kForward));
            builder.Add("SpringUp" + corner, Cylinder(tower, Lerp(tower, seat, 0.7f), 0.032f, 8).Paint(kAlloy), tower,
                        rig, LookRotation(kUp * direction, -kForward));
        }
        const Vec3 pinion = middle - kForward * (direction * 0.16f),
                   gearbox{0, design.clearance - 0.02f, direction * 0.2f};
        builder.Add(Format("{}ShaftStart", axle), Box({0.11f, 0.04f, 0.05f}).Paint(kAlloy).Move(pinion), pinion,
                    beamNode);
        AddRod(builder, Format("{}ShaftMiddleStart", axle), pinion, gearbox, 0.6f, 0.035f, kSteel, beamNode);
        AddRod(builder, Format("{}ShaftMiddleEnd", axle), gearbox, pinion, 0.6f, 0.027f, kAlloy, rig);
        builder.Add(Format("{}ShaftGearbox", axle), Box(Vec3{0.08f}, 0.02f).Paint(kAlloy).Move(gearbox), gearbox, rig);
    }
}

void WriteMechanics(const Generator& generator) {
    generator.Write("CarParts/Suspension", Suspension());
    generator.Write("CarParts/Engines/i4", CutAwayEngine(4, 0, Color::Hex(0x2e7bd6)));
    generator.Write("CarParts/Engines/i6", CutAwayEngine(6, 0, Color::Hex(0x2fa866)));
    // The angle is that of one bank from the vertical, so 32 makes a V of 64 degrees.
    generator.Write("CarParts/Engines/V6", CutAwayEngine(6, 32, kSpringYellow));
    generator.Write("CarParts/Engines/V8", CutAwayEngine(8, 45, kLampRed));
}

}  // namespace ct::art
