/*
 * Turns a car's design into two smooth skins by lofting rings of points. The body's rings are
 * cross-sections that follow each other from tail to nose, and the cabin's are floor plans stacked
 * from the shoulder to the roof's middle line. Within a skin, point i of a ring belongs with point
 * i of the next, so its rings must keep one count and one order of points. Both skins end in
 * SmoothHalf, and the small measuring functions are shared so that body and cabin meet.
 */
#include "art/cars/Shell.h"

#include "art/cars/Carving.h"

namespace ct::art {
namespace {

constexpr float kRingSpacing = 0.17f;
constexpr float kPillarRadius = 0.075f;
constexpr float kRoofCamber = 0.055f;  // From the roof's edge up to its middle.
constexpr float kRearBowShare = 0.5f;

float Bump(float distance, float reach) { return SmoothStep(1, 0, std::abs(distance) / reach); }

/// From the middle of the floor round the right flank to the middle of the top.
Ring Section(const CarDesign& design, float z, float sideInset = 0, float edgeInset = 0) {
    const float half = BodyHalfWidth(design, z) - sideInset;
    const float low = Underside(design, z) + edgeInset * 0.3f, high = design.Belt(z) - edgeInset;
    const auto flank = [&](float tuck, float rise) {
        return Vec3{half - tuck * design.tuck, Lerp(low, high, rise), z};
    };
    // The cabin's foot in CabinPlan repeats this formula with 0.025 for 0.02, so it stands 5 mm
    // inside the shoulder where the body is narrowest. Change the two together.
    const float shoulder = half - 0.02f - 0.075f * design.tuck;
    const auto top = [&](float share) {
        // The eighth power gains most of the 18 mm close to the shoulder, which rounds that edge:
        // 10 mm are reached at a share of 0.9. The crown is a plain parabola over the whole width.
        return Vec3{shoulder * share, high + design.crown * (1 - share * share) + 0.018f * (1 - std::pow(share, 8.f)),
                    z};
    };
    return {{0, low, z},
            {half - 0.1f, low, z},
            flank(0.035f, 0.02f),
            flank(0.02f, 0.13f),
            flank(0.028f, 0.25f),
            flank(0.008f, 0.48f),
            flank(0, 0.7f),
            flank(0.002f, 0.77f),
            flank(0.028f, 0.86f),
            flank(0.052f, 0.95f),
            top(1),
            top(0.9f),
            top(0.68f),
            top(0.36f),
            top(0)};
}

/// Round the corner, and then across the end's face to the centre line.
std::vector<Ring> EndRings(const CarDesign& design, const EndDesign& end) {
    constexpr int kCornerSteps = 5, kFaceSteps = 4;
    std::vector<Ring> rings;
    // Step 0 is left out because LoftBody already puts a plain section where the corner begins.
    // The angle runs to 90 degrees, where `behind` is 0 and the side has come in by the whole
    // corner.
    for (int step = 1; step <= kCornerSteps; ++step) {
        const float angle = kPi / 2 * step / kCornerSteps, behind = end.corner * (1 - std::sin(angle));
        // 0 until the ring is within `edge` of the end, then 1 at the end itself, which makes the
        // inset a quarter circle too. `edge` is a divisor and must be above zero.
        const float intoEdge = 1 - Clamp01(behind / end.edge);
        rings.push_back(Section(design, end.z - Sign(end.z) * behind, end.corner * (1 - std::cos(angle)),
                                end.edge * (1 - std::sqrt(1 - intoEdge * intoEdge))));
    }
    // A copy, because adding rings can move the vector's storage. The rings made from it shrink to
    // 0.75, 0.5, 0.25 and 0 of its width, and the last one closes the end on the centre line.
    const Ring face = rings.back();
    for (int step = kFaceSteps - 1; step >= 0; --step) {
        Ring& ring = rings.emplace_back(face);
        for (auto& point : ring) point.x *= static_cast<float>(step) / kFaceSteps;
    }
    return rings;
}

/// Bows an end seen from above, and leans it back above and below the bumper.
void Sculpt(const CarDesign& design, Vec3& point) {
    const EndDesign& end = point.z > 0 ? design.front : design.rear;
    const float weight = Bump(end.z - point.z, 0.9f), across = point.x / design.HalfWidth();
    const float rise = InverseLerp(Underside(design, end.z), design.Belt(end.z), point.y);
    // Between 0.3 and 0.42 of the height neither term acts, so that band stays foremost. At a rise
    // of 0.71 `above` is 0.5, and the end leans back by 0.35 of the rake.
    const float above = InverseLerp(0.42f, 1, rise), below = InverseLerp(0.3f, 0, rise);
    point.z -= Sign(end.z) * weight *
               (end.bow * across * across + end.rake * above * std::sqrt(above) + 0.05f * below * below);
}

/// The two halves are smoothed together, so that no seam shows down the middle.
Shape SmoothHalf(const std::vector<Ring>& rings) {
    Shape whole = Loft(rings, false, false).AddMirror();
    // Rings start and end at x = 0, so no face straddles the middle and the cut by x is exact.
    return FaceOutward(whole).Smooth(50).Take([](const Face& face) { return face.Middle().x > 0; });
}

}  // namespace

float Underside(const CarDesign& design, float z) {
    const EndDesign& end = z > 0 ? design.front : design.rear;
    // Level between the axles, then rising towards the end. With axles at 1.3, an end at 2.1 and a
    // chin of 0.1, the floor at z = 1.7 is 5 cm higher.
    return design.clearance + end.chin * InverseLerp(design.wheelbase / 2, std::abs(end.z), std::abs(z));
}

float BodyHalfWidth(const CarDesign& design, float z) {
    return design.HalfWidth() - design.haunches * (1 - Bump(std::abs(z) - design.wheelbase / 2, 1.1f));
}

Shape LoftBody(const CarDesign& design) {
    std::vector<Ring> rings = EndRings(design, design.rear);
    // EndRings works from the flank towards the end, so the rear's rings are reversed to let z
    // grow through the whole list.
    std::ranges::reverse(rings);
    const float from = design.rear.z + design.rear.corner, to = design.front.z - design.front.corner;
    const int steps = RoundToInt((to - from) / kRingSpacing);
    for (int step = 0; step <= steps; ++step)
        rings.push_back(Section(design, Lerp(from, to, static_cast<float>(step) / steps)));
    std::ranges::copy(EndRings(design, design.front), std::back_inserter(rings));
    for (Ring& ring : rings) {
        for (Vec3& point : ring) Sculpt(design, point);
    }
    return SmoothHalf(rings);
}

Color Headliner(const CarDesign& design) { return Lerp(Color::Hex(0xd9cdb5), design.interior, 0.2f); }

float RoofEdge(const CarDesign& design, float z) {
    const CabinDesign& cabin = design.cabin;
    const float along = 2 * InverseLerp(cabin.roofRear, cabin.roofFront, z) - 1;
    return cabin.roof - kRoofCamber - cabin.roofArch * along * along;
}

Outline CabinPlan(const CarDesign& design, float rise) {
    constexpr int kScreenSteps = 4, kSideSteps = 8;
    const CabinDesign& cabin = design.cabin;
    const float swell = 0.09f * rise * (1 - rise), bow = cabin.bow * Lerp(1, 0.55f, rise);
    const float foot = design.HalfWidth() - design.haunches - 0.025f - 0.075f * design.tuck;
    const float half = Lerp(foot, design.HalfWidth() * cabin.roofWidth, rise) + swell;
    const auto end = [&](float z, float direction, float endBow) {
        Outline points;
        for (int step = 0; step <= kScreenSteps; ++step) {
            const float share = static_cast<float>(step) / kScreenSteps;
            points.emplace_back((half - kPillarRadius) * share, z - direction * endBow * share * share);
        }
        points.emplace_back(half - kPillarRadius * 0.28f, z - direction * (endBow + kPillarRadius * 0.55f));
        points.emplace_back(half, z - direction * (endBow + kPillarRadius * 1.4f));
        return points;
    };
    Outline plan = end(Lerp(cabin.cowl, cabin.roofFront, rise) + swell, 1, bow);
    const Outline rear = end(Lerp(cabin.deck, cabin.roofRear, rise) - swell, -1, bow * kRearBowShare);
    // The last of the front's seven points, at index 6, which SideStart relies on through
    // kFirstOfSide. Another kScreenSteps would shift it.
    const Vec2 sideFront = plan.back();
    for (int step = 1; step < kSideSteps; ++step)
        plan.push_back(Lerp(sideFront, rear.back(), static_cast<float>(step) / kSideSteps));
    plan.insert(plan.end(), rear.rbegin(), rear.rend());
    return plan;
}

Vec2 SideStart(const CarDesign& design, float rise) {
    constexpr size_t kFirstOfSide = 6;
    const float z = CabinPlan(design, rise)[kFirstOfSide].y;
    return {z, Lerp(design.Belt(CabinPlan(design, 0)[kFirstOfSide].y), RoofEdge(design, z), rise)};
}

Shape LoftCabin(const CarDesign& design) {
    constexpr float kSunk = 0.012f;
    const Outline foot = CabinPlan(design, 0), eaves = CabinPlan(design, 1);
    std::vector<Ring> rings;
    for (const float rise : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
        Ring& ring = rings.emplace_back();
        for (const Vec2& point : CabinPlan(design, rise)) {
            const size_t i = ring.size();
            // Height runs straight from the belt at this point's foot to the roof's edge at its
            // eaves. The foot is sunk 12 mm into the body so that no gap shows.
            ring.emplace_back(point.x, Lerp(design.Belt(foot[i].y) - kSunk, RoofEdge(design, eaves[i].y), rise),
                              point.y);
        }
    }
    const float middle = (design.cabin.roofFront + design.cabin.roofRear) / 2;
    for (const Vec3& step :
         {Vec3{0.965f, 0.96f, 0.42f}, Vec3{0.86f, 0.87f, 0.7f}, Vec3{0.5f, 0.6f, 0.93f}, Vec3{0, 0.4f, 1}}) {
        Ring& ring = rings.emplace_back();
        for (const Vec2& point : eaves) {
            // A long roof rounds over within the same distance as a short one.
            const float reach = std::min(std::abs(point.y - middle), 0.7f);
            // A point 1 m from the middle has a reach of 0.7, so at the last step, where step.y is
            // 0.4, it moves in by 0.42 to 0.58.
            const float z = point.y - Sign(point.y - middle) * reach * (1 - step.y);
            ring.emplace_back(point.x * step.x, RoofEdge(design, z) + kRoofCamber * step.z, z);
        }
    }
    return SmoothHalf(rings);
}

}  // namespace ct::art
