#include "art/cars/Coachwork.h"
#include "art/cars/Palette.h"
#include "art/cars/Shell.h"

namespace ct::art {
namespace {

// From the driver's hip joint.
constexpr Vec3 kWheelCentre{0, 0.32f, 0.36f};
constexpr Vec3 kDials{0, 0.365f, 0.53f};
constexpr float kWheelRadius = 0.17f;
constexpr float kWheelTilt = 18;  // Degrees.
constexpr Color kMarking = Color::Hex(0xe8eef5);

Shape Seat(Color color, float width, float recline, float height) {
    Shape back = Box({width, height, 0.12f}, 0.045f).Move({0, height / 2, 0});
    back += Box({0.23f, 0.15f, 0.09f}, 0.035f).Move({0, height + 0.08f, 0.01f});
    Shape seat = Box({width, 0.13f, 0.5f}, 0.045f).Move({0, -0.15f, 0.12f});
    seat += back.Turn({-recline, 0, 0}).Move({0, -0.1f, -0.17f});
    return seat.Smooth(60).Paint(color);
}

Shape Dashboard(const CarDesign& design) {
    const Vec3 hip = design.Hip();
    const float half = CabinPlan(design, 0)[6].x - 0.03f, face = hip.z + kDials.z + 0.04f;
    const float cowl = design.Belt(design.cabin.cowl), top = std::min(hip.y + 0.35f, cowl + 0.05f);
    const float foot = std::max(design.cabin.cowl - design.cabin.bow, face + 0.12f);
    Shape dash = Extrude({{face, hip.y + 0.13f},
                          {face - 0.02f, top - 0.05f},
                          {face + 0.04f, top},
                          {foot, cowl - 0.01f},
                          {foot, hip.y + 0.1f}},
                         2 * half)
                     .Turn({0, -90, 0})
                     .Paint(Color::Hex(0x33363b));
    dash += Box({2 * half, 0.018f, 0.02f}).Paint(design.interior.Shaded(1.3f)).Move({0, top - 0.14f, face - 0.012f});
    dash += Box({0.22f, 0.11f, 0.03f}, 0.008f).Paint(kShadowed).Move({0, top - 0.05f, face - 0.025f});
    dash += Box({0.195f, 0.085f, 0.002f}).Paint(Color::Hex(0x1f4d6e)).Use("Glow").Move({0, top - 0.05f, face - 0.042f});
    dash += Box({0.11f, 0.006f, 0.002f})
                .Paint(Color::Hex(0x7fd6ff))
                .Use("Glow")
                .Turn({0, 0, 22})
                .Move({0, top - 0.05f, face - 0.044f});
    dash += Box({0.12f, 0.045f, 0.02f}, 0.006f)
                .Paint(kShadowed)
                .Move({half - 0.12f, top - 0.08f, face - 0.015f})
                .AddMirror();
    dash += Box({0.2f, 0.24f, 0.8f}, 0.03f).Paint(kPlastic).Move({0, hip.y - 0.05f, hip.z + 0.25f});
    dash += Cylinder({0, hip.y, hip.z + 0.33f}, {0, hip.y + 0.17f, hip.z + 0.3f}, 0.01f, 6).Paint(kChrome);
    dash += Sphere(Vec3{0.026f}, 8).Paint(kShadowed).Move({0, hip.y + 0.18f, hip.z + 0.3f});
    const Outline plan = CabinPlan(design, 0);
    std::vector<Vec3> scuttle{{0, cowl, foot - 0.1f}};
    for (size_t i = 0; i <= 6; ++i) scuttle.emplace_back(plan[i].x, cowl, plan[i].y);
    dash += Shape().AddPolygon(scuttle).Paint(kPlastic).AddMirror();
    return dash;
}

/// Floor, door panels and bulkheads, up to the shoulder.
Shape Tub(const CarDesign& design) {
    const Outline plan = CabinPlan(design, 0.16f);
    const float floor = std::max(design.Hip().y - 0.24f, design.clearance + 0.01f);
    std::vector<Ring> rings;
    for (const Vec2& point : plan) {
        const bool overWheel = std::abs(std::abs(point.y) - design.wheelbase / 2) < design.wheelRadius + 0.22f;
        const float belt = design.Belt(point.y) + 0.015f;
        const float low = overWheel ? std::min(2 * design.wheelRadius + design.archGap + 0.01f, belt - 0.02f) : floor;
        rings.push_back(
            {{point.x + 0.015f * (point.x > 0), belt, point.y}, {point.x, low, point.y}, {0, low, point.y}});
    }
    Shape tub = Loft(rings, false, false);
    tub += Shape(tub).Flip();
    return tub.AddMirror().Paint(design.interior.Shaded(0.75f));
}

void AddSteeringWheel(ModelBuilder& builder, Vec3 centre) {
    std::vector<Vec3> rim;
    for (int step = 0; step <= 20; ++step) rim.push_back(AngleAxis(18.f * step, kForward) * (kDown * kWheelRadius));
    Shape wheel = Tube(rim, 0.016f, 6);
    wheel += Box({2 * kWheelRadius, 0.035f, 0.016f}).Move({0, -0.015f, 0.008f});
    wheel += Box({0.035f, kWheelRadius, 0.016f}).Move({0, -kWheelRadius / 2, 0.008f});
    wheel += Box({0.11f, 0.085f, 0.05f}, 0.02f).Move({0, -0.018f, 0});
    wheel += Cylinder({0, -0.02f, 0}, {0, -0.02f, 0.22f}, 0.03f, 8);
    wheel.Paint(Color::Hex(0x1d1e21));
    wheel += Cylinder({0, -0.015f, -0.028f}, {0, -0.015f, 0}, 0.016f, 10).Paint(kChrome);

    const Quat tilt = Euler(kWheelTilt, 0, 0);
    const int column = builder.Node("SteeringWheelParent", centre, ModelBuilder::kRoot, tilt);
    const int turning = builder.Add("SteeringWheel", wheel.Transform(Compose(centre, tilt)), centre, column, tilt);
    for (const auto& [name, side] : {std::pair{"Left", -1.f}, {"Right", 1.f}}) {
        builder.Node(Format("{}HandTarget", name), centre + tilt * Vec3{side * kWheelRadius, 0, -0.07f}, turning, tilt);
        builder.Node(Format("{}HandPole", name), centre + Vec3{side * 0.4f, -0.45f, -0.25f}, column);
    }
}

void AddDials(ModelBuilder& builder, const std::string& side, Vec3 centre) {
    struct Dial {
        std::string name;
        Vec3 offset;
        float radius;
        float sweep;  ///< Degrees to each side of the top.
    };
    const std::array dials{Dial{"Rpm", {-0.082f, 0, 0}, 0.052f, 120}, Dial{"Speed", {0.082f, 0, 0}, 0.052f, 120},
                           Dial{"Fuel", {0, 0.012f, 0}, 0.024f, 60}};
    Shape cluster = Box({0.32f, 0.135f, 0.14f}, 0.03f).Paint(kShadowed).Move(centre + Vec3{0, 0, 0.072f});
    cluster += Box({0.33f, 0.014f, 0.2f}, 0.006f).Paint(kPlastic).Move(centre + Vec3{0, 0.068f, 0.05f});
    for (const Dial& dial : dials) {
        Shape face = Cylinder({0, 0, -0.002f}, {}, dial.radius + 0.004f, 16).Paint(kSteel);
        face += Cylinder({0, 0, -0.004f}, {}, dial.radius, 16).Paint(Color::Hex(0x0c1118));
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
        builder.Add(dial.name + "Needle",
                    Box({0.0035f, dial.radius, 0.002f})
                        .Paint(Color::Hex(0xff5a2a))
                        .Use("Glow")
                        .Move(hub + kDown * (dial.radius * 0.38f)),
                    hub, holder);
    }
}

}  // namespace

void AddInterior(ModelBuilder& builder, const CarDesign& design, Shape lining) {
    const Vec3 hip = design.Hip();
    const float backHeight = design.DriverHeight() - 0.17f;
    Shape seats = Seat(design.interior, 0.48f, design.cabin.recline, backHeight).Move(hip);
    if (design.cabin.rearSeats)
        seats += Seat(design.interior, 0.6f, 20, backHeight - 0.1f).Move(hip + Vec3{-0.04f, 0.03f, -0.8f});
    lining += seats.AddMirror();
    lining += Tub(design);
    lining += Dashboard(design);
    builder.Add("Cabin", lining);

    AddSteeringWheel(builder, hip * Vec3{-1, 1, 1} + kWheelCentre);
    for (const auto& [name, side] : {std::pair{"Left", -1.f}, {"Right", 1.f}}) {
        const Vec3 seat = hip * Vec3{side, 1, 1};
        AddDials(builder, name, seat + kDials);
        builder.Node(Format("{}Seat", name), seat);
        builder.Node(Format("{}SteeringWheelPos", name), seat + kWheelCentre);
        builder.Node(Format("{}InteriorCam", name), seat + Vec3{0, design.DriverHeight() - 0.1f, -0.1f});
    }
}

}  // namespace ct::art
