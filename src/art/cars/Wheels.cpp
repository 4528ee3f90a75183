/*
 * Builds tyres and rims from the rows of one table and writes each as its own model. A shape is
 * turned on a lathe about y, given its lugs, spokes or bolts by turning copies about the same
 * axis, and laid over as the very last step, since all the earlier ones count on y being the axle.
 * Each model holds the shape twice, with 24 and with 16 segments, and tyre and rim fit together
 * through the shared kBead and kHalfWidth.
 */
#include "art/cars/Carving.h"
#include "art/cars/Palette.h"
#include "art/cars/Parts.h"
#include "platform/core/Fields.h"

// Wheels are turned about y with their outer face up, and then laid over so that it looks left.

namespace ct::art {
namespace {

constexpr float kRadius = 1 / 3.f;
constexpr float kBead = 0.232f;  // Where tyre and rim meet.
constexpr float kHalfWidth = 0.11f;
constexpr int kSegments = 24;
/// Round the coarser wheel, drawn from as far as a car's middle meshes: its rim strays a third of a pixel there.
constexpr int kCoarseSegments = 16;
// A quarter turn about z takes +y to -x, which is the car's left.
constexpr Vec3 kLayOver{0, 0, 90};

struct TireDesign {
    std::string name;
    float shoulder = 0.025f;  ///< Radius.
    int grooves = 0;
    int lugs = 0;
    Color band;  ///< On the sidewall; transparent for none.

    void Fields(FieldList& fields) { CT_FIELDS(fields, name, shoulder, grooves, lugs, band); }
};

struct RimDesign {
    std::string name;
    int spokes = 5;
    Vec2 spokeWidth{0.04f, 0.03f};  ///< At the hub and at the lip.
    float fork = 0;                 ///< Degrees by which each spoke splits in two.
    float twist = 0;                ///< Degrees.
    float dish = 0.02f;             ///< How deep the spokes meet the barrel.
    float hub = 0.055f;             ///< Radius.
    float lip = 0.014f;
    int bolts = 0;  ///< Around the lip.

    void Fields(FieldList& fields) { CT_FIELDS(fields, name, spokes, spokeWidth, fork, twist, dish, hub, lip, bolts); }
};

Shape TireShape(const TireDesign& design, int segments) {
    constexpr Color kRubber = Color::Hex(0x2a2b2e);
    // With lugs the tread lies 16 mm deeper, so that the blocks stand out of it by 15 mm and still
    // end within kRadius.
    const float tread = design.lugs > 0 ? kRadius - 0.016f : kRadius, flat = kHalfWidth - design.shoulder;
    const float wall = Lerp(kBead, tread, 0.5f);
    Shape tire = Lathe({{kBead, 0.01f - kHalfWidth},
                        {wall, -kHalfWidth - 0.004f},
                        {tread - design.shoulder * 0.4f, 0.006f - kHalfWidth},
                        {tread, -flat},
                        {tread, flat},
                        {tread - design.shoulder * 0.4f, kHalfWidth - 0.006f},
                        {wall, kHalfWidth + 0.004f},
                        {kBead, kHalfWidth - 0.01f}},
                       segments, 60)
                     .Paint(kRubber);
    for (int groove = 1; groove <= design.grooves; ++groove) {
        // Dividing by one more than the count keeps grooves off the shoulders: three of them lie
        // at 1/4, 1/2 and 3/4 of the flat. Each is a dark strip 1 mm above the tread, so that the
        // two surfaces do not coincide.
        const float y = Lerp(-flat, flat, groove / (design.grooves + 1.f));
        tire +=
            Lathe({{tread + 0.001f, y - 0.005f}, {tread + 0.001f, y + 0.005f}}, segments).Paint(kRubber.Shaded(0.35f));
    }
    // Two rows of blocks, alternately on either side of the middle. With 12 lugs, 24 blocks follow
    // at 15 degrees each.
    for (int lug = 0; lug < 2 * design.lugs; ++lug) {
        tire += Box({0.03f, kHalfWidth, 0.062f})
                    .Paint(kRubber)
                    .Move({kRadius - 0.016f, (lug % 2 ? 0.55f : -0.55f) * kHalfWidth, 0})
                    .Turn({0, 180.f * lug / design.lugs, 0});
    }
    if (design.band.a > 0)
        tire += Lathe({{wall + 0.012f, kHalfWidth + 0.003f}, {wall, kHalfWidth + 0.006f}}, segments).Paint(design.band);
    tire.EachCorner([](Corner& corner) {
        // 0 on the tread and 1 at the bead, measured from the axle and therefore before the wheel
        // is laid over. Bone 1 takes this share and bone 0 the rest; a corner at a radius of 0.265
        // follows both about equally.
        const float inward = InverseLerp(kRadius - 0.035f, kBead, Length(corner.position * Vec3{1, 0, 1}));
        corner.bones = {{1, 0}, {inward, 1 - inward, 0, 0}};
    });

    return tire.Turn(kLayOver).Use("Rubber");
}

ModelData Tire(const TireDesign& design) {
    ModelBuilder builder = CarModelBuilder();
    // The order matters: TireShape weights its corners by index, with 0 for the tread and 1 for
    // the bead. Both meshes share these bones.
    const std::vector bones{builder.Node("TreadBone"), builder.Node("SizeBone")};
    builder.AddSkinned("Tire", TireShape(design, kSegments), bones);
    builder.AddSkinned("CoarseTire", TireShape(design, kCoarseSegments), bones);
    return builder.model;
}

Shape Spoke(const RimDesign& design, float fork) {
    std::vector<Ring> rings;
    for (const float along : {0.f, 0.5f, 1.f}) {
        // The spoke starts inside the hub, at 0.7 of its radius, and ends 6 mm short of the bead,
        // so neither end shows a gap.
        const float radius = Lerp(design.hub * 0.7f, kBead - 0.006f, along),
                    half = Lerp(design.spokeWidth.x, design.spokeWidth.y, along) / 2;
        // The last term bulges the spoke outwards by 1 cm at half its length and vanishes at both
        // ends.
        const float top = kHalfWidth - Lerp(0.024f, design.dish, along) + 0.04f * along * (1 - along);
        Ring ring{{-half, top - 0.024f, radius},
                  {-half * 0.6f, top, radius},
                  {half * 0.6f, top, radius},
                  {half, top - 0.024f, radius}};
        // Fork grows evenly from the hub, so two branches share a root and a fork of 8 leaves
        // their tips 16 degrees apart. Twist grows with the square, which curves the spoke:
        // halfway out it has a quarter of its angle.
        for (Vec3& point : ring) point = AngleAxis(fork * along + design.twist * along * along, kUp) * point;
        rings.push_back(ring);
    }
    Shape spoke = Loft(rings, false, false);
    return FaceOutward(spoke).Smooth(35);
}

Shape RimShape(const RimDesign& design, int segments) {
    const float face = kHalfWidth - 0.004f, barrel = kBead - design.lip;
    Shape rim = Lathe({{kBead + 0.006f, face - 0.012f},
                       {kBead + 0.004f, face},
                       {barrel, face},
                       {barrel - 0.006f, face - design.dish - 0.02f}},
                      segments);
    rim += Lathe({{barrel - 0.006f, face - design.dish - 0.02f}, {barrel - 0.006f, -face}}, segments)
               .Paint({0.22f, 0.22f, 0.22f});
    // A dark disc behind the spokes closes the view through the wheel; it is added again flipped,
    // so that it shows from both sides.
    Shape backing = Lathe({{kBead, -0.06f}, {0, -0.06f}}, 12).Paint({0.06f, 0.06f, 0.06f});
    rim += backing;
    rim += backing.Flip();
    rim += Lathe({{design.hub, face - 0.05f}, {design.hub * 0.92f, face - 0.014f}, {0.026f, face - 0.008f}}, 14);
    rim += Lathe({{0.026f, face - 0.01f}, {0.022f, face}, {0, face + 0.002f}}, 8).Paint({0.3f, 0.3f, 0.3f});
    for (int i = 0; i < design.spokes; ++i) {
        Shape spoke = Spoke(design, design.fork);
        if (design.fork > 0) spoke += Spoke(design, -design.fork);
        rim += spoke.Turn({0, 360.f * i / design.spokes, 0});
    }
    for (int i = 0; i < design.bolts; ++i)
        rim += Box(Vec3{0.011f})
                   .Paint({0.25f, 0.25f, 0.25f})
                   .Move({kBead - design.lip / 2, face, 0})
                   .Turn({0, 360.f * i / design.bolts, 0});

    return rim.Turn(kLayOver).Use("Gloss");
}

ModelData Rim(const RimDesign& design) {
    ModelBuilder builder = CarModelBuilder();
    builder.Add("Rim", RimShape(design, kSegments));
    builder.Add("CoarseRim", RimShape(design, kCoarseSegments));
    return builder.model;
}

}  // namespace

void WriteWheels(const Generator& generator) {
    const Json table = generator.ReadTable("cars/Wheels.json");
    std::vector<TireDesign> tires;
    std::vector<RimDesign> rims;
    ReadJson(table["tires"], tires);
    ReadJson(table["rims"], rims);
    for (const TireDesign& tire : tires) generator.Write("CarParts/Tires/" + tire.name, Tire(tire));
    for (const RimDesign& rim : rims) generator.Write("CarParts/Rims/" + rim.name, Rim(rim));
}

}  // namespace ct::art
