/*
 * Cuts garments out of one person's body profiles and hangs them on the skeleton. Top and Bottom
 * build a Dummy from the Person, and the pattern functions take pieces of its torso, arm or leg
 * between two heights, widened by an ease that decides which layer lies outside which. A pattern
 * models the trunk whole but just the right limb, which is bound to its bones first and mirrored
 * afterwards. The heights used here depend on each other, because neighbouring pieces hide their
 * open ends by overlapping.
 */
#include "art/people/Figure.h"
#include "art/people/Tailoring.h"

namespace ct::art {
namespace {

constexpr Color kCotton = Color::Hex(0xf3f1ec);
constexpr Color kCharcoal = Color::Hex(0x2b2d33);
constexpr Color kLeather = Color::Hex(0x6b4226);
constexpr Color kBrass = Color::Hex(0xe0b44c);
// Tops end here, while the hips made in Bottom go on up to 1.0, so 0.065 of overlap keeps the
// waist closed.
constexpr float kHemHeight = 0.935f;
constexpr float kCollarHeight = 1.445f;
constexpr float kShoulderHeight = 1.41f;
// Hands reaches up to 0.87, inside the sleeve. A cheap sleeve has no cuff and starts 0.02 above
// this, at 0.855, which still leaves 0.015 of overlap.
constexpr float kWristHeight = 0.835f;
constexpr float kTorsoSquareness = 0.2f;

/// One person's measurements, and the tubes that are cut from them.
struct Dummy {
    explicit Dummy(const Person& person) : person(person) {
        const bool broad = person.build == Build::Broad;
        // Sections run from the bottom up and hold height, half width, half depth, then the
        // offsets in x and z. Both builds need ten of them, as the cheap version picks by index,
        // and the last must stay the neck opening, which Collar reads with back().
        torso = broad ? Profile{{0.82f, 0.07f, 0.06f},
                                {0.86f, 0.15f, 0.095f},
                                {0.93f, 0.162f, 0.105f},
                                {1.02f, 0.152f, 0.1f},
                                {1.12f, 0.152f, 0.103f, 0, 0.003f},
                                {1.24f, 0.168f, 0.113f, 0, 0.007f},
                                {1.33f, 0.176f, 0.104f},
                                {1.39f, 0.172f, 0.08f, 0, -0.004f},
                                {1.422f, 0.125f, 0.066f, 0, -0.005f},
                                {kCollarHeight, 0.056f, 0.053f}}
                      : Profile{{0.82f, 0.07f, 0.06f},
                                {0.86f, 0.152f, 0.095f},
                                {0.93f, 0.162f, 0.105f},
                                {1.02f, 0.134f, 0.088f},
                                {1.12f, 0.12f, 0.084f, 0, 0.003f},
                                {1.24f, 0.145f, 0.112f, 0, 0.02f},
                                {1.33f, 0.155f, 0.094f, 0, 0.005f},
                                {1.39f, 0.16f, 0.068f, 0, -0.004f},
                                {1.418f, 0.11f, 0.056f, 0, -0.005f},
                                {kCollarHeight, 0.046f, 0.044f}};
        // The x offset grows from 0.155 at the shoulder to 0.276 at the wrist, so the arm slants
        // away from the body. Hands uses offsets that continue this line.
        arm = {{0.82f, 0.024f, 0.029f, 0.276f},          {0.9f, 0.03f, 0.033f, 0.264f},
               {1.02f, 0.041f, 0.043f, 0.246f, -0.006f}, {1.09f, 0.039f, 0.041f, 0.235f, -0.01f},
               {1.15f, 0.043f, 0.046f, 0.222f, -0.008f}, {1.28f, 0.05f, 0.054f, 0.194f},
               {1.36f, 0.054f, 0.057f, 0.176f},          {1.395f, 0.042f, 0.047f, 0.166f},
               {kShoulderHeight, 0.02f, 0.025f, 0.155f}};
        leg = {{0.07f, 0.033f, 0.037f, 0.1f},
               {0.16f, 0.035f, 0.039f, 0.1f},
               {0.34f, 0.052f, 0.058f, 0.097f, -0.008f},
               {0.44f, 0.05f, 0.054f, 0.096f},
               {0.49f, 0.053f, 0.057f, 0.095f, 0.005f},
               {0.55f, 0.058f, 0.063f, 0.094f, 0.005f},
               {0.72f, 0.074f, 0.082f, 0.089f, 0.004f},
               {0.84f, 0.08f, 0.09f, 0.083f},
               {0.92f, 0.07f, 0.082f, 0.078f},
               {0.96f, 0.04f, 0.05f, 0.07f}};
        if (!broad) {
            // Slim arms lose 16% of their thickness, 0.05 becoming 0.042, but keep their offsets,
            // so they still meet the hands.
            for (Section& section : arm) section.halfWidth *= 0.84f, section.halfDepth *= 0.84f;
        }
        if (person.cheap) {
            // The braces copy the chosen sections before the assignment replaces the profile. The
            // indices go by position, so a section inserted above shifts what is picked. The torso
            // keeps its neck opening but now starts at 0.86 instead of 0.82, and the leg ends at
            // 0.92 instead of 0.96; Bottom and TrouserLeg therefore ask for these ends rather than
            // assume them.
            torso = {torso[1], torso[2], torso[4], torso[5], torso[7], torso[9]};
            arm = {arm[0], arm[3], arm[6], arm[8]};
            leg = {leg[0], leg[2], leg[4], leg[7], leg[8]};
        }
    }

    // Of two pieces over the same heights, the one with the greater ease lies outside. Layers such
    // as trims and bands rely on differences of a few thousandths.
    Shape Torso(float from, float to, float ease, Color color) const {
        return Wrap(Stretch(torso, from, to, ease), person.cheap ? 8 : 16, kTorsoSquareness).Paint(color);
    }
    Shape Limb(const Profile& profile, Color color) const { return Wrap(profile, person.cheap ? 5 : 10).Paint(color); }
    Shape Arm(float from, float to, float ease, Color color) const { return Limb(Stretch(arm, from, to, ease), color); }
    /// Trousers fall straight from the knee: they are nowhere narrower than `leastRadius`.
    Profile Leg(float from, float to, float ease, float leastRadius = 0) const {
        Profile piece = Stretch(leg, from, to, ease);
        for (Section& section : piece) {
            const float hidden = section.y > 0.8f ? ease : 0;  // The hips keep their size, to fit under every hem.
            // The floor is applied after the ease is taken off, so it also holds at the hips.
            // Jeans show it at the ankle: 0.033 plus 0.005 of ease is 0.038, which is raised to
            // 0.046.
            section.halfWidth = std::max(section.halfWidth - hidden, leastRadius);
            section.halfDepth = std::max(section.halfDepth - hidden, leastRadius);
        }
        return piece;
    }

    Person person;
    Profile torso, arm, leg;
};

/// The body of a garment, and its right limb.
struct Garment {
    Shape trunk;
    // Stays one-sided until Top has bound it; a pattern that mirrored it here would end up with
    // doubled sleeves.
    Shape limb;
};

Shape Collar(const Dummy& dummy, float height, Color color) {
    const Section neck = dummy.torso.back();
    const float width = neck.halfWidth + 0.012f, depth = neck.halfDepth + 0.012f;
    return Wrap({{1.415f, width + 0.016f, depth + 0.01f}, {1.43f + height, width, depth, 0, -0.003f}}, 12).Paint(color);
}

Garment TShirt(const Dummy& dummy, Color cloth) {
    Garment top{dummy.Torso(kHemHeight, kCollarHeight, 0.008f, cloth), dummy.Arm(1.2f, kShoulderHeight, 0.007f, cloth)};
    // The bare arm runs 0.02 up into the sleeve, which starts at 1.2. It is added before the cheap
    // return because the crowd needs arms too.
    top.limb += dummy.Arm(0.82f, 1.22f, 0, dummy.person.skin);
    if (dummy.person.cheap) return top;
    // A sunset over the sea.
    const Shape plain = top.trunk;
    // Patches are measured on the untouched copy, not on the trunk that is growing, so their lifts
    // all count from the cloth. That makes the lift the stacking order: disc 0.004, sun 0.006,
    // waves 0.008.
    top.trunk += Patch(plain, Oval({0, 1.255f}, Vec2{0.066f}, 16), kCotton, 0.004f, 0.03f);
    top.trunk += Patch(plain, Oval({0, 1.265f}, Vec2{0.034f}), Color::Hex(0xffb02e), 0.006f);
    for (const float row : {0.f, 1.f, 2.f}) {
        // Each wave is shorter and lower than the last: half lengths 0.056, 0.044 and 0.032 at
        // heights 1.243, 1.227 and 1.211.
        const Vec2 end{0.056f - 0.012f * row, 1.243f - 0.016f * row};
        top.trunk += Patch(plain, Bar({-end.x, end.y}, end, 0.01f), Color::Hex(0x1f7ac0), 0.008f);
    }
    top.trunk += Collar(dummy, 0.018f, cloth.Shaded(0.78f));
    return top;
}

// The base of the other four patterns. Sleeves get 0.6 of the trunk's ease, so 0.017 on the body
// is 0.0102 on the arm; anything laid over a sleeve must exceed that.
Garment LongSleeved(const Dummy& dummy, float ease, Color cloth, Color sleeves, Color trim) {
    Garment top{dummy.Torso(kHemHeight, kCollarHeight, ease, cloth),
                dummy.Arm(kWristHeight + 0.02f, kShoulderHeight, ease * 0.6f, sleeves)};
    if (dummy.person.cheap) return top;
    // The cuff reaches from the wrist to 0.04 above it and so covers the sleeve's end, 0.02 up,
    // from outside.
    top.limb += dummy.Arm(kWristHeight, kWristHeight + 0.04f, ease * 0.6f + 0.003f, trim);
    top.trunk += dummy.Torso(kHemHeight - 0.008f, kHemHeight + 0.03f, ease + 0.004f, trim);
    return top;
}

Garment Hoodie(const Dummy& dummy, Color cloth) {
    const Color trim = cloth.Shaded(0.8f);
    Garment top = LongSleeved(dummy, 0.017f, cloth, cloth, trim);
    if (dummy.person.cheap) return top;
    const Shape plain = top.trunk;
    top.trunk += Patch(plain, {{-0.1f, 0.99f}, {0.1f, 0.99f}, {0.065f, 1.1f}, {-0.065f, 1.1f}}, trim, 0.005f, 0.035f);
    top.trunk += Patch(plain, Bar({0.03f, 1.4f}, {0.036f, 1.27f}, 0.008f), kCotton, 0.006f).AddMirror();
    // Half of the hood's rim, from the middle of the chest round to the nape. Both ends lie at x =
    // 0, so the mirrored half joins on without a gap.
    top.trunk += Tube(Ring{{0, 1.405f, 0.078f},
                           {0.062f, 1.435f, 0.048f},
                           {0.085f, 1.45f, -0.02f},
                           {0.055f, 1.455f, -0.08f},
                           {0, 1.455f, -0.095f}},
                      0.022f, 6)
                     .AddMirror()
                     .Paint(trim);
    top.trunk += Sphere({0.1f, 0.075f, 0.045f}, 10).Move({0, 1.385f, -0.105f}).Paint(cloth.Shaded(0.9f));
    return top;
}

Garment Jacket(const Dummy& dummy, Color cloth) {
    const Color trim = cloth.Shaded(0.7f);
    Garment top = LongSleeved(dummy, 0.016f, cloth, cloth, trim);
    const Shape plain = top.trunk;
    // The shirt front comes before the cheap return because it is what makes an open jacket
    // recognisable from afar. Cheap jackets lay it further out, at 0.016 instead of 0.005.
    top.trunk += Patch(plain, {{-0.032f, 0.94f}, {0.032f, 0.94f}, {0.045f, 1.44f}, {-0.045f, 1.44f}}, kCotton,
                       dummy.person.cheap ? 0.016f : 0.005f, dummy.person.cheap ? 0.12f : 0.03f);
    if (dummy.person.cheap) return top;
    // Lapel, pocket and zip are gathered for the right side and mirrored once, apart from the
    // trunk, which already has both sides.
    Shape half = Patch(plain, {{0.038f, 1.2f}, {0.1f, 1.37f}, {0.07f, 1.425f}, {0.04f, 1.425f}}, trim, 0.008f, 0.03f);
    half += Patch(plain, Bar({0.075f, 1.1f}, {0.11f, 1.03f}, 0.012f), trim, 0.004f);
    half += Patch(plain, Bar({0.034f, 0.94f}, {0.04f, 1.2f}, 0.006f), kBrass, 0.007f, 0.04f);
    top.trunk += half.AddMirror();
    top.trunk += Collar(dummy, 0.022f, kCotton);
    // The outer collar is wider but shallower and set back by 0.018, so that the white one inside
    // it stands free at the throat.
    top.trunk += Collar(dummy, 0.035f, trim).Scale({1.12f, 1, 0.9f}).Move({0, 0, -0.018f});
    return top;
}

Garment Waistcoat(const Dummy& dummy, Color cloth) {
    Garment top = LongSleeved(dummy, 0.01f, cloth, kCotton, cloth);
    const Shape plain = top.trunk;
    const Color tie = Color::Hex(0xc8323c);
    // Shirt, tie and knot overlap, so their lifts must keep rising: 0.004, 0.008, 0.012.
    top.trunk += Patch(plain, {{0, 1.19f}, {0.075f, 1.425f}, {-0.075f, 1.425f}}, kCotton, 0.004f);
    top.trunk +=
        Patch(plain, {{0, 1.21f}, {0.018f, 1.26f}, {0.008f, 1.39f}, {-0.008f, 1.39f}, {-0.018f, 1.26f}}, tie, 0.008f);
    top.trunk += Patch(plain, Oval({0, 1.4f}, {0.015f, 0.018f}, 6), tie.Shaded(0.85f), 0.012f);
    for (const float y : {1.f, 1.07f, 1.14f})
        top.trunk += Patch(plain, Oval({0, y}, Vec2{0.008f}, 6), kBrass, 0.004f, 1);
    top.trunk += Patch(plain, Bar({0.06f, 1.06f}, {0.11f, 1.065f}, 0.008f), cloth.Shaded(0.65f), 0.004f).AddMirror();
    top.trunk += Collar(dummy, 0.035f, kCotton);
    return top;
}

Garment Racing(const Dummy& dummy, Color cloth) {
    constexpr float kEase = 0.014f, kCheck = 0.022f;
    Garment top = LongSleeved(dummy, kEase, cloth, cloth, kCharcoal);
    // The white band has to be part of the trunk before `plain` is copied, or the checks would be
    // measured from the suit beneath it and could sink into the band.
    top.trunk += dummy.Torso(1.215f, 1.305f, kEase + 0.003f, kCotton);
    const Shape plain = top.trunk;
    for (int column = -5; column < 5; ++column) {
        // Ten squares of 0.022 span x from -0.11 to 0.11 and alternate between two rows that meet
        // at 1.26: column -5 is centred at height 1.249, column -4 at 1.271. Negative odd columns
        // give a remainder of -1, so the test is for zero.
        const Vec2 at{kCheck * static_cast<float>(column), 1.26f + kCheck * (column % 2 == 0 ? 0.5f : -0.5f)};
        top.trunk += Patch(plain, Bar(at, at + Vec2{kCheck, 0}, kCheck), kCharcoal, 0.003f, 1);
    }
    top.trunk += Patch(plain, Bar({0, 0.94f}, {0, 1.43f}, 0.008f), kCharcoal, 0.005f, 0.03f);
    top.trunk += Collar(dummy, 0.04f, kCharcoal);
    // The sleeve has an ease of 0.014 * 0.6 = 0.0084, so 0.011 puts the bands just outside it.
    top.limb += dummy.Arm(1.22f, 1.26f, 0.011f, kCotton);
    top.limb += dummy.Arm(1.275f, 1.295f, 0.011f, kCharcoal);
    return top;
}

Shape Shoe(const Dummy& dummy, Color upper, Color sole, float shaft) {
    const int segments = dummy.person.cheap ? 6 : 12;
    constexpr float kX = 0.1f;
    // Upper and sole both use the welt, so they meet in the same outline. The forward offset of
    // 0.052 puts the toes at z = 0.174 and the heel at -0.07.
    const Section tread{0, 0.048f, 0.122f, kX, 0.052f}, welt{0.024f, 0.05f, 0.125f, kX, 0.052f};
    // `shaft` is the height of the opening. It must stay above 0.1, the highest fixed section of
    // the detailed shoe, and above the lower end of the trouser leg that goes into it.
    const Section ankle{shaft, 0.04f, 0.046f, kX, 0}, toes{0.058f, 0.045f, 0.11f, kX, 0.045f};
    if (dummy.person.cheap) return Wrap({tread, toes, ankle}, segments, 0.3f).Paint(upper);
    Shape shoe = Wrap({welt, toes, {0.078f, 0.042f, 0.075f, kX, 0.016f}, {0.1f, 0.04f, 0.052f, kX, 0.002f}, ankle},
                      segments, 0.2f);
    return shoe.Paint(upper) += Wrap({tread, welt}, segments, 0.2f).Paint(sole);
}

Shape Belt(const Dummy& dummy) { return dummy.Torso(0.95f, 0.98f, 0.003f, kLeather); }

/// A ribbon down the outside of a trouser leg.
Shape SideStripe(Profile leg, Color color) {
    // Replaces each section by a thin one centred 0.001 inside the leg's outer edge. With a half
    // width of 0.005 the ribbon stands out by 0.004 and the rest is buried. The profile is a copy,
    // so the caller's leg is unchanged.
    for (Section& section : leg)
        section = {section.y, 0.005f, 0.014f, section.x + section.halfWidth - 0.001f, section.z};
    return Wrap(leg, 4).Paint(color);
}

Shape TrouserLeg(const Dummy& dummy, BottomStyle style, Color cloth) {
    // 0.96, or 0.92 for a cheap person, whose leg lost its top section.
    const float hip = dummy.leg.back().y;
    const bool cheap = dummy.person.cheap;
    Shape leg;
    switch (style) {
        case BottomStyle::Jeans:
            leg = dummy.Limb(dummy.Leg(0.1f, hip, 0.005f, 0.046f), cloth);
            // The turned-up hem is held to 0.05 where the leg is held to 0.046, which keeps it
            // outside.
            if (!cheap) leg += dummy.Limb(dummy.Leg(0.098f, 0.135f, 0, 0.05f), Lerp(cloth, kWhite, 0.35f));
            return leg += Shoe(dummy, Color::Hex(0xd8443c), kCotton, 0.11f);
        case BottomStyle::Shorts:
            leg = dummy.Limb(dummy.Leg(0.57f, hip, 0.01f, 0.074f), cloth);
            // Skin goes up to 0.6, past the shorts' edge at 0.57, so no gap opens when looking up
            // the leg.
            leg += dummy.Limb(dummy.Leg(0.07f, 0.6f, 0), dummy.person.skin);
            if (!cheap) leg += dummy.Limb(dummy.Leg(0.09f, 0.2f, 0.003f), kCotton);
            return leg += Shoe(dummy, Color::Hex(0x2a9d9a), kCotton, 0.11f);
        case BottomStyle::Suit:
            leg = dummy.Limb(dummy.Leg(0.085f, hip, 0.007f, 0.055f), cloth);
            return leg += Shoe(dummy, kLeather, kCharcoal, 0.11f);
        case BottomStyle::Track:
            leg = dummy.Limb(dummy.Leg(0.14f, hip, 0.011f), cloth);
            // Needs the same ease as the trouser leg above, since the stripe takes its position
            // from that profile.
            leg += SideStripe(dummy.Leg(0.14f, 0.92f, 0.011f), kCotton);
            leg += dummy.Limb(dummy.Leg(0.1f, 0.15f, 0.004f), kCharcoal);
            return leg += Shoe(dummy, kCotton, Color::Hex(0xff8a2a), 0.11f);
        case BottomStyle::Cargo:
            // Ends at 0.19, inside the boot, whose shaft reaches 0.21.
            leg = dummy.Limb(dummy.Leg(0.19f, hip, 0.012f, 0.056f), cloth);
            leg += Box({0.03f, 0.12f, 0.09f}, 0.008f)
                       .Turn({0, 0, -4})
                       .Move({0.168f, 0.66f, 0.004f})
                       .Paint(cloth.Shaded(0.82f));
            return leg += Shoe(dummy, Color::Hex(0xb07c3c), kCharcoal, 0.21f);
    }
    // Reached just for a value outside the listed styles, with nothing added to the leg.
    return leg;
}

// Tops and hips share this one binding, so where they overlap they bend alike and the hips do not
// come through the hem.
Shape& BindTrunk(Shape& trunk) { return Bind(trunk, kChest, {{kSpine, 1.2f, 0.08f}, {kPelvis, 1.04f, 0.06f}}); }

}  // namespace

Shape Hands(const Person& person) {
    const float size = person.build == Build::Broad ? 1 : 0.88f;
    // Without fingers a cheap hand would look cut off, so its palm reaches down to 0.7 instead of
    // 0.74.
    Shape hand = Wrap({{person.cheap ? 0.7f : 0.74f, 0.013f, 0.038f * size, 0.285f},
                       {0.785f, 0.019f * size, 0.041f * size, 0.281f},
                       {0.87f, 0.019f, 0.023f, 0.269f}},
                      person.cheap ? 4 : 8, 0.2f);
    if (!person.cheap)
        hand +=
            Tube(Ring{{0.275f, 0.81f, 0.018f}, {0.268f, 0.78f, 0.047f}, {0.262f, 0.745f, 0.054f}}, 0.011f * size, 6);
    // Binding comes after the thumb, which moves with the palm, and before the fingers, which get
    // a bone of their own below.
    Bind(hand, kForearm, {{kHand, 0.83f, 0.02f}});
    for (int finger = 0; finger < (person.cheap ? 0 : 4); ++finger) {
        // The outer fingers are shorter. At full size z is 0.0095 for the middle two and 0.0285
        // for the others, which raises the tips by 0.0038 and 0.0114.
        const float z = (static_cast<float>(finger) - 1.5f) * 0.019f * size, shorter = std::abs(z) * 0.4f;
        hand += Tube(Ring{{0.285f, 0.755f, z}, {0.283f, 0.71f + shorter, z}, {0.266f, 0.68f + shorter, z}},
                     0.0102f * size, 5)
                    .Skin(kFingers);
    }
    return BothSides(hand.Paint(person.skin));
}

Shape Top(const Person& person, TopStyle style, Color cloth) {
    // Indexed by TopStyle, so the order must match the enum and every style needs an entry; one
    // without would read past the end.
    constexpr std::array kPatterns{TShirt, Hoodie, Jacket, Waistcoat, Racing};
    Garment top = kPatterns[static_cast<int>(style)](Dummy(person), cloth);
    return BindTrunk(top.trunk) += BothSides(Bind(top.limb, kUpperArm, {{kForearm, 1.09f, 0.06f}}));
}

Shape Bottom(const Person& person, BottomStyle style, Color cloth) {
    const Dummy dummy(person);
    // Starts wherever the torso does, 0.82 or 0.86 for cheap persons, and has no ease, so that any
    // top fits over it.
    Shape hips = dummy.Torso(dummy.torso.front().y, 1.f, 0, cloth);
    // The seat runs into the thighs and is lit as they are, or it would read as a garment of its own.
    hips.EachCorner([](Corner& corner) {
        // Flattens the seat to 0.84 of its depth at 0.86 and fades out by 0.95; halfway, at 0.905,
        // the factor is 0.92.
        corner.position.z *= Lerp(0.84f, 1, InverseLerp(0.86f, 0.95f, corner.position.y));
        corner.normal = Normalized(corner.normal * Vec3{1, 0.1f, 1});
    });
    // Comes after the corner pass, so the belt keeps its own shape and normals.
    if (!person.cheap && style != BottomStyle::Track) hips += Belt(dummy);
    Shape leg = TrouserLeg(dummy, style, cloth);
    // Hip, knee and ankle, from the top down. The shoe is already part of the leg here and follows
    // the foot.
    Bind(leg, kPelvis, {{kThigh, 0.92f, 0.06f}, {kShin, 0.49f, 0.06f}, {kFoot, 0.105f, 0.025f}});
    return BindTrunk(hips) += BothSides(leg);
}

}  // namespace ct::art
