/*
 * Models heads and hair around one skull whose centre and radii are shared, so that any hairstyle
 * fits any head. Head lays flat patches for the face onto the bare skull and adds solid parts such
 * as nose, ears and neck; paired features are made for the right side and mirrored. Hair is built
 * separately in greys, mostly as a cap that follows a hairline, with tufts, curls or spikes added
 * to it.
 */
#include "art/people/Figure.h"
#include "art/people/Tailoring.h"
#include "platform/core/Random.h"

namespace ct::art {
namespace {

// Skull, Cap and OverScalp all measure from this ellipsoid. Changing it moves scalp and hair
// together, but not the face, whose heights are written out.
constexpr Vec3 kSkullCenter{0, 1.615f, 0.005f};
constexpr Vec3 kSkullRadii{0.098f, 0.112f, 0.108f};
constexpr Vec2 kEye{0.041f, 1.598f};
constexpr Color kInk = Color::Hex(0x241a18);

Shape Skull(const Person& person) {
    const float jaw = person.build == Build::Broad ? 1 : 0.86f;
    Profile profile{{1.468f, 0.026f * jaw, 0.024f, 0, 0.056f},
                    {1.48f, 0.054f * jaw, 0.052f, 0, 0.042f},
                    {1.505f, 0.078f * jaw, 0.08f, 0, 0.023f},
                    {1.54f, 0.091f * std::sqrt(jaw), 0.097f, 0, 0.012f},
                    {1.578f, 0.097f, 0.105f, 0, 0.007f}};
    // The dome, as rings of the ellipsoid. It stops at 80 degrees, a height of about 1.725, as at
    // 90 the ring would shrink to a point.
    for (const float degrees : {0.f, 20.f, 40.f, 60.f, 80.f}) {
        const float across = std::cos(degrees * kDegToRad);
        profile.push_back({kSkullCenter.y + kSkullRadii.y * std::sin(degrees * kDegToRad), kSkullRadii.x * across,
                           kSkullRadii.z * across, 0, kSkullCenter.z});
    }
    // Every second of the ten sections, so their number and order above matter.
    if (person.cheap) profile = {profile[1], profile[3], profile[5], profile[7], profile[9]};
    return Wrap(profile, person.cheap ? 8 : 20, 0.06f).Paint(person.skin);
}

/// A line of even width through the points, on the face.
Shape Stroke(const Shape& skull, const Outline& points, float width, Color color, float lift = 0.003f) {
    Shape line;
    for (size_t i = 1; i < points.size(); ++i) {
        // Each bar is lengthened at both ends by a fifth of the width, 0.0024 for a width of
        // 0.012, so that bends in the line show no notch. Fewer than two points give an empty
        // shape.
        const Vec2 overlap = Normalized(points[i] - points[i - 1]) * (width * 0.2f);
        line += Patch(skull, Bar(points[i - 1] - overlap, points[i] + overlap, width), color, lift);
    }
    return line;
}

/// The right half of all that the face has twice.
Shape EyeAndCheek(const Shape& skull, const Person& person) {
    const bool slim = person.build == Build::Slim;
    const auto spot = [&](Vec2 center, Vec2 radii, Color color, float lift) {
        return Patch(skull, Oval(center, radii), color, lift, 1);
    };
    // White, iris, pupil, glint and lid overlap, so their lifts must rise in this order, from
    // 0.002 to 0.0046.
    Shape half = spot(kEye, {0.0205f, 0.0165f}, Color::Hex(0xfafafa), 0.002f);
    const Vec2 iris = kEye + Vec2{-0.002f, 0.001f};
    half += spot(iris, {0.0118f, 0.0138f}, person.eyes, 0.003f);
    half += spot(iris, {0.0064f, 0.0076f}, kInk, 0.0036f);
    // Shifted outwards on the right eye, and so on the left one too once Head mirrors it.
    half += spot(iris + Vec2{0.004f, 0.005f}, {0.003f, 0.003f}, kWhite, 0.0042f);
    Outline lid{kEye + Vec2{-0.02f, 0.003f}, kEye + Vec2{-0.011f, 0.014f}, kEye + Vec2{0.002f, 0.0165f},
                kEye + Vec2{0.014f, 0.012f}, kEye + Vec2{0.021f, 0.003f}};
    // An extra point beyond the corner of the eye, for lashes.
    if (slim) lid.push_back(kEye + Vec2{0.027f, 0.008f});
    half += Stroke(skull, lid, slim ? 0.0046f : 0.003f, kInk, 0.0046f);
    half += Stroke(skull, {{0.02f, 1.63f}, {0.043f, 1.636f}, {0.065f, 1.63f}}, slim ? 0.0055f : 0.0095f, person.brows);
    if (slim) half += spot({0.055f, 1.556f}, {0.015f, 0.009f}, Lerp(person.skin, Color::Hex(0xe8585a), 0.2f), 0.002f);
    if (person.feature == Feature::Freckles) {
        for (const Vec2& at : {Vec2{0.03f, 1.57f}, Vec2{0.042f, 1.565f}, Vec2{0.053f, 1.571f}})
            half += Patch(skull, Oval(at, Vec2{0.002f}, 5), person.skin.Shaded(0.72f), 0.003f, 1);
    }
    return half;
}

Shape Mouth(const Shape& skull, const Person& person, float lift) {
    const Color lips = person.build == Build::Slim ? Lerp(person.skin, Color::Hex(0xc0283c), 0.7f)
                                                   : Lerp(person.skin, Color::Hex(0x6a2020), 0.7f);
    Shape mouth = Patch(skull, {{-0.028f, 1.531f}, {-0.018f, 1.518f}, {0, 1.513f}, {0.018f, 1.518f}, {0.028f, 1.531f}},
                        lips, lift);
    return mouth += Patch(skull, {{-0.021f, 1.529f}, {-0.013f, 1.5225f}, {0.013f, 1.5225f}, {0.021f, 1.529f}}, kWhite,
                          lift + 0.001f);
}

Shape Glasses() {
    Ring rim;
    for (const Vec2& point : RoundedRectangle({0.056f, 0.044f}, 0.016f, 2))
        rim.emplace_back(kEye + point, 0.116f - 0.25f * point.x);
    // Repeats the first point to close the loop.
    rim.push_back(rim.front());
    Shape half = Tube(rim, 0.003f, 4);
    // Half of the bridge, from the middle of the face; the mirror supplies the rest.
    half += Cylinder({0, 1.606f, 0.123f}, {0.014f, 1.606f, 0.123f}, 0.003f, 4);
    half += Tube(Ring{{0.068f, 1.606f, 0.109f}, {0.097f, 1.608f, 0.07f}, {0.103f, 1.606f, 0}}, 0.003f, 4);
    return half.AddMirror().Paint(kInk);
}

Shape Whiskers(const Shape& skull, const Person& person) {
    Shape whiskers = Stroke(skull, {{0.002f, 1.543f}, {0.02f, 1.541f}, {0.036f, 1.53f}}, 0.012f, person.brows, 0.006f);
    whiskers.AddMirror();
    const Vec3 slope = Normalized(Vec3{0, 1, 0.55f});
    // The beard ends at a tilted plane through this point: at the front, z = 0.1, it reaches up to
    // 1.53, and beside the ears, z = 0, up to 1.585.
    const float edge = Dot(slope, {0, 1.53f, 0.1f});
    // Cutting along both planes first means no face straddles them, so testing a face's middle
    // decides for the whole of it and the edge comes out straight.
    Shape beard = Shape(skull).Cut(slope, edge).Cut(kForward, 0).Take([&](const Face& face) {
        return Dot(slope, face.Middle()) < edge && face.Middle().z > 0;
    });
    return whiskers += beard.EachCorner([](Corner& it) { it.position += it.normal * 0.003f; }).Paint(person.brows);
}

/// How far down the hair reaches all round, as heights from the forehead (0 degrees) to the nape (180).
using Hairline = std::vector<Vec2>;

// The dip to 1.585 at 75 degrees is a sideburn; behind it the line rises to 1.62 to clear the ear.
const Hairline kShort{{0, 1.672f}, {45, 1.672f}, {62, 1.64f},   {75, 1.585f},
                      {90, 1.62f}, {105, 1.6f},  {135, 1.545f}, {180, 1.53f}};
const Hairline kDrawnBack{{0, 1.682f}, {30, 1.668f}, {60, 1.63f}, {90, 1.612f}, {120, 1.56f}, {180, 1.54f}};

Hairline Hanging(float ends, float parting) {
    return {{0, parting}, {45, 1.642f}, {60, ends + 0.01f}, {120, ends}, {180, ends}};
}

// Needs at least two points in rising order of degrees, and an angle from 0 to 180. With kShort,
// 82.5 degrees lies halfway between 1.585 and 1.62 and gives 1.6025.
float HeightAt(const Hairline& line, float degrees) {
    size_t next = 1;
    while (next + 1 < line.size() && line[next].x < degrees) ++next;
    return Lerp(line[next - 1].y, line[next].y, InverseLerp(line[next - 1].x, line[next].x, degrees));
}

/// Hair that lies on the skull and hangs straight below its widest part, in strands of slightly different greys.
Shape Cap(const Hairline& line, float thickness, bool cheap) {
    const int segments = cheap ? 8 : 24, rows = cheap ? 3 : 7;
    const auto point = [](float degrees, float y, float out) {
        const Vec3 radii = kSkullRadii + out;
        // Below the centre `up` is clamped to 0 and `across` stays 1, which is what lets hair hang
        // straight. Above it the points follow the ellipsoid, grown by `out`.
        const float up = Clamp01((y - kSkullCenter.y) / radii.y), across = std::sqrt(1 - up * up);
        return Vec3{std::sin(degrees * kDegToRad) * radii.x * across, y,
                    kSkullCenter.z + std::cos(degrees * kDegToRad) * radii.z * across};
    };
    // The height at which `across` reaches 0, so the whole top ring falls together in one point
    // and closes the cap.
    const float crown = kSkullCenter.y + kSkullRadii.y + thickness;
    std::vector<Ring> rings(rows + 2);
    for (int i = 0; i < segments; ++i) {
        const float degrees = 360.f * static_cast<float>(i) / static_cast<float>(segments);
        // Folds the full circle to 0 to 180, so both sides share one hairline.
        const float edge = HeightAt(line, std::abs(DeltaAngle(0, degrees)));
        // An extra ring inside the skull turns the rim inwards and gives the hair visible
        // thickness. Low edges go in deeper, by 0.035, because the head is narrower there than the
        // hanging hair.
        rings[0].push_back(point(degrees, edge, edge < 1.57f ? -0.035f : -0.012f));
        for (int row = 0; row <= rows; ++row) {
            // The sine sets rows closer together towards the crown, where the surface curves in
            // most.
            const float up = std::sin(kPi / 2 * static_cast<float>(row) / static_cast<float>(rows));
            rings[row + 1].push_back(point(degrees, Lerp(edge, crown, up), thickness * (row == 0 ? 0.7f : 1)));
        }
    }
    return Loft(rings, true, false).Smooth(70).EachCorner([](Corner& corner) {
        // Seven light and dark waves round the head, on top of a grey that brightens from 0.72 at
        // height 1.5 to 0.94 at 1.7.
        const float strands = std::sin(7 * std::atan2(corner.position.x, corner.position.z - kSkullCenter.z));
        corner.color = kWhite.Shaded(Lerp(0.72f, 0.94f, InverseLerp(1.5f, 1.7f, corner.position.y)) + 0.05f * strands);
    });
}

Shape Tuft(Vec3 radii, Vec3 at, Vec3 degrees = {}, int segments = 10) {
    return Sphere(radii, segments).Turn(degrees).Move(at).Paint(kWhite.Shaded(0.95f));
}

/// Calls `place` with directions spread evenly over the scalp.
void OverScalp(int count, float lowest, const std::function<void(Vec3 direction, Vec3 point)>& place) {
    // Turning by the golden angle each time keeps the points from lining up in rows.
    constexpr float kGoldenDegrees = 137.5f;
    for (int i = 0; i < count; ++i) {
        // Equal steps in height cover equal areas of a sphere, hence the even spread. With 74
        // points down to -0.55, `up` runs from about 0.99 to -0.54.
        const float up = Lerp(1, lowest, (static_cast<float>(i) + 0.5f) / static_cast<float>(count));
        const float degrees = kGoldenDegrees * static_cast<float>(i);
        const Vec3 direction = Euler(0, degrees, 0) * Vec3{0, up, std::sqrt(1 - up * up)};
        const Vec3 point = kSkullCenter + direction * (kSkullRadii + 0.006f);
        // Skips points on the face or neck, so `place` may be called fewer than `count` times.
        if (point.y > HeightAt(kShort, std::abs(DeltaAngle(0, degrees))) + 0.012f) place(direction, point);
    }
}

Shape Styled(HairStyle style, bool cheap) {
    const int round = cheap ? 5 : 10;
    // Seeded anew on each call, so a style does not depend on which hair was built before it.
    Random random(7);
    Shape hair;
    switch (style) {
        case HairStyle::Crop: return Cap(kShort, cheap ? 0.018f : 0.012f, cheap);
        case HairStyle::Quiff:
            hair = Tuft({0.082f, 0.04f, 0.085f}, {0.008f, 1.706f, 0.04f}, {-6, 0, -7}, 14);
            hair += Tuft({0.05f, 0.022f, 0.04f}, {0.035f, 1.682f, 0.088f}, {0, 25, -22});
            return hair += Cap(kShort, 0.012f, cheap);
        case HairStyle::Curls:
            OverScalp(74, -0.55f, [&](Vec3, Vec3 point) {
                hair += Sphere(Vec3{random.Range(0.025f, 0.032f)}, 6)
                            .Move(point)
                            .Paint(kWhite.Shaded(random.Range(0.78f, 1.f)));
            });
            // The cap beneath fills the gaps between the curls, through which the scalp would
            // show.
            return hair += Cap(kShort, 0.012f, cheap);
        case HairStyle::Spikes:
            OverScalp(34, 0.4f, [&](Vec3 direction, Vec3 point) {
                // The base lies 0.01 below the anchor point, so no spike floats. The added vector
                // leans them all up and forwards.
                hair += Lathe({{0.028f, -0.01f}, {0, random.Range(0.035f, 0.048f)}}, 5, 80)
                            .Transform(Compose(point, FromToRotation(kUp, direction + Vec3{0, 0.5f, 0.35f})));
            });
            return hair += Cap(kShort, 0.01f, cheap);
        case HairStyle::Knot: return Cap(kDrawnBack, 0.012f, cheap) += Tuft(Vec3{0.042f}, {0, 1.715f, -0.085f});
        case HairStyle::Ponytail:
            hair = Wrap({{1.44f, 0.004f, 0.004f, 0, -0.14f},
                         {1.5f, 0.026f, 0.02f, 0, -0.155f},
                         {1.59f, 0.04f, 0.033f, 0, -0.16f},
                         {1.66f, 0.03f, 0.034f, 0, -0.145f},
                         {1.69f, 0.012f, 0.02f, 0, -0.11f}},
                        round)
                       .Paint(kWhite.Shaded(0.88f));
            return hair += Cap(kDrawnBack, cheap ? 0.018f : 0.013f, cheap);
        case HairStyle::Bob: return Cap(Hanging(1.5f, 1.646f), 0.02f, cheap);
        case HairStyle::Long:
            hair = Wrap({{1.3f, 0.04f, 0.008f, 0, -0.125f},
                         {1.34f, 0.085f, 0.022f, 0, -0.115f},
                         {1.45f, 0.1f, 0.045f, 0, -0.085f},
                         {1.6f, 0.095f, 0.06f, 0, -0.055f}},
                        12)
                       .Paint(kWhite.Shaded(0.76f));
            // The cap ends at 1.455, while the fall of hair behind reaches from 1.3 up to 1.6,
            // beneath it.
            return hair += Cap(Hanging(1.455f, 1.688f), 0.017f, cheap);
        case HairStyle::Buns:
            // The mirror applies to the bun alone, as the call binds tighter than the addition.
            return Cap(kDrawnBack, 0.012f, cheap) += Tuft(Vec3{0.044f}, {0.088f, 1.708f, -0.025f}).AddMirror();
    }
    return hair;
}

}  // namespace

Shape Head(const Person& person) {
    // Kept apart from `head`, which grows, so that every patch is measured on bare skin and not on
    // a nose or an eye.
    const Shape skull = Skull(person);
    Shape head = skull;
    if (person.cheap) {
        // A cheap face is just eyes, brows and mouth. The mouth starts at x = 0, so its mirrored
        // half completes it.
        Shape half = Patch(skull, Oval(kEye, {0.009f, 0.012f}, 5), kInk, 0.003f, 1);
        half += Patch(skull, Bar({0.022f, 1.626f}, {0.06f, 1.626f}, 0.007f), person.brows, 0.003f, 1);
        half +=
            Patch(skull, Bar({0, 1.52f}, {0.022f, 1.526f}, 0.007f), person.skin * Color{0.7f, 0.45f, 0.45f}, 0.003f, 1);
        head += half.AddMirror();
    } else {
        const float nose = person.build == Build::Broad ? 1 : 0.8f;
        head += EyeAndCheek(skull, person).AddMirror();
        // The beard stands 0.003 off the skin, so with one the mouth has to be lifted to 0.005 or
        // it would vanish beneath.
        head += Mouth(skull, person, person.feature == Feature::Beard ? 0.005f : 0.002f);
        head += Wrap({{1.549f, 0.008f, 0.006f, 0, 0.109f},
                      {1.555f, 0.017f * nose, 0.017f * nose, 0, 0.11f},
                      {1.566f, 0.014f * nose, 0.018f * nose, 0, 0.11f},
                      {1.605f, 0.005f, 0.004f, 0, 0.108f}},
                     8)
                    .Paint(person.skin * Color{0.98f, 0.93f, 0.92f});
        head += Sphere({0.009f, 0.024f, 0.016f}, 8)
                    .Turn({0, -20, -8})
                    .Move({0.1f, 1.585f, 0})
                    .Paint(person.skin.Shaded(0.95f))
                    .AddMirror();
        if (person.feature == Feature::Glasses) head += Glasses();
        if (person.feature == Feature::Beard) head += Whiskers(skull, person);
        if (person.feature == Feature::Earrings)
            head += Sphere(Vec3{0.01f}, 6).Move({0.101f, 1.553f, 0.004f}).Paint(Color::Hex(0xffc93c)).AddMirror();
    }
    const float girth = person.build == Build::Broad ? 0.047f : 0.038f;
    // Begins at 1.39, below a top's neck opening at 1.445, and ends at 1.53, inside the head, so
    // neither end is seen.
    Shape neck = Wrap({{1.39f, girth * 1.35f, girth * 1.2f}, {1.45f, girth, girth}, {1.53f, girth, girth}},
                      person.cheap ? 5 : 10);
    // The neck is bound separately because it bends between chest and head, while everything added
    // to `head` so far moves rigidly with it.
    return head.Skin(kHead) += Bind(neck, kHead, {{kChest, 1.46f, 0.05f}}).Paint(person.skin.Shaded(0.9f));
}

Shape Hair(HairStyle style, bool cheap) { return Styled(style, cheap).Skin(kHead); }

}  // namespace ct::art
