/*
 * Defines the skeleton, attaches shapes to it and bends them into poses. Only the middle and
 * right-hand bones are tabulated; left-hand joints are found by mirroring x. A Pose stores one
 * rotation per joint relative to its parent, and Place multiplies them from the pelvis down. Aim
 * and Reach read that chain to solve for rotations, so the joints above must be set before them.
 * Posed applies the result to the weights that Bind gave each corner.
 */
#include "art/people/Skeleton.h"

namespace ct::art {
namespace {

struct Bone {
    std::string_view name;
    int parent;
    Vec3 position;
};

// Positions are in the model's space at rest, not relative to the parent. The order must match the
// Joint values, with parents before their children.
constexpr Bone kBones[kFirstLeft] = {
    {"Pelvis", -1, {0, 0.92f, 0}},
    {"Spine", kPelvis, {0, 1.04f, 0}},
    {"Chest", kSpine, {0, 1.2f, 0}},
    {"Head", kChest, {0, 1.47f, 0}},
    {"UpperArm", kChest, {0.175f, 1.37f, 0}},
    {"Forearm", kUpperArm, {0.235f, 1.09f, -0.01f}},
    {"Hand", kForearm, {0.275f, 0.83f, 0}},
    {"Fingers", kHand, {0.285f, 0.745f, 0}},
    {"Thigh", kPelvis, {0.085f, 0.9f, 0}},
    {"Shin", kThigh, {0.095f, 0.49f, 0.005f}},
    {"Foot", kShin, {0.1f, 0.085f, 0}},
};

float SideOf(int joint) { return joint >= kFirstLeft ? -1.f : 1.f; }
const Bone& BoneOf(int joint) { return kBones[joint >= kFirstLeft ? joint - kLimbJoints : joint]; }
Vec3 Offset(int joint) { return RestPosition(joint) - (joint == kPelvis ? Vec3{} : RestPosition(ParentOf(joint))); }
// Mirroring in x keeps a turn about x and reverses those about y and z: (10, 20, 30) becomes (10,
// -20, -30) on the left.
Quat Mirrored(Vec3 degrees, float side) { return Euler(degrees * Vec3{1, side, side}); }

}  // namespace

// The pelvis has no parent, so callers handle it before asking.
int ParentOf(int joint) { return OnSide(BoneOf(joint).parent, SideOf(joint)); }

Vec3 RestPosition(int joint) { return BoneOf(joint).position * Vec3{SideOf(joint), 1, 1}; }

std::vector<int> AddSkeleton(ModelBuilder& builder) {
    std::vector<int> nodes;
    for (int joint = 0; joint < kJointCount; ++joint) {
        const std::string side = joint < kUpperArm ? "" : joint < kFirstLeft ? "Right" : "Left";
        // The parent's node is looked up by joint number, which works because parents are added
        // first.
        nodes.push_back(builder.Node(side + std::string(BoneOf(joint).name), RestPosition(joint),
                                     joint == kPelvis ? ModelBuilder::kRoot : nodes[ParentOf(joint)]));
    }
    return nodes;
}

Shape& Bind(Shape& shape, Joint top, std::initializer_list<Handover> handovers) {
    return shape.EachCorner([&](Corner& corner) {
        corner.bones = {{top}};
        Joint above = top;
        // Handovers must run from top to bottom without overlapping, since a corner keeps only the
        // last pair of bones. With height 0.49 and spread 0.05, a corner at 0.515 gives the lower
        // bone 0.156 and the upper one 0.844.
        for (const Handover& next : handovers) {
            const float share =
                SmoothStep(0, 1, InverseLerp(next.height + next.spread, next.height - next.spread, corner.position.y));
            if (share > 0) corner.bones = {{next.below, above}, {share, 1 - share, 0, 0}};
            above = next.below;
        }
    });
}

Shape BothSides(const Shape& right) {
    Shape both = right;
    both.Scale({-1, 1, 1}).EachCorner([](Corner& corner) {
        for (uint8_t& joint : corner.bones.joints) joint = static_cast<uint8_t>(OnSide(joint, -1));
    });
    return both += right;
}

void Pose::Turn(Joint joint, Vec3 degrees, float side) { turns[OnSide(joint, side)] = Mirrored(degrees, side); }

void Pose::Aim(Joint joint, Vec3 degrees, float side) {
    const int own = OnSide(joint, side);
    // Undoing the parent's rotation makes `degrees` relative to the whole model.
    turns[own] = Inverse(glm::quat_cast(Place(ParentOf(own)))) * Mirrored(degrees, side);
}

void Pose::Reach(Joint upper, Vec3 target, Vec3 bendTowards, float side) {
    const int first = OnSide(upper, side), second = first + 1, end = first + 2;
    const Vec3 mirror{side, 1, 1};
    // Cleared first, because Place includes the joint's own rotation and would otherwise measure
    // the goal in an already turned frame.
    turns[first] = turns[second] = {};
    const Mat4 toLimb = glm::inverse(Place(first));
    const Vec3 goal = TransformPoint(toLimb, target * mirror), along = Normalized(goal);
    // A target out of reach is approached along its line, stopping 1 mm short of a straight limb.
    // The target must not lie on the upper joint itself, which would make `reach` 0.
    const float a = Length(Offset(second)), b = Length(Offset(end)), reach = std::min(Length(goal), a + b - 1e-3f);
    // The law of cosines places the middle joint. For bones of 0.3 and 0.4 and a reach of 0.5 it
    // is 0.18 along the line and 0.24 to the side.
    const float middleAlong = (a * a - b * b + reach * reach) / (2 * reach);
    const Vec3 aside = Normalized(ProjectOnPlane(Mat3(toLimb) * (bendTowards * mirror), along));
    const Vec3 middle = along * middleAlong + aside * std::sqrt(std::max(a * a - middleAlong * middleAlong, 0.f));
    // Knees point ahead and elbows back; the limb is twisted so that its hinge bends that way.
    const Vec3 hinge = upper == kThigh ? kForward : -kForward;
    turns[first] = LookRotation(middle, aside) * Inverse(LookRotation(Offset(second), hinge));
    turns[second] = FromToRotation(Offset(end), Inverse(turns[first]) * (along * reach - middle));
}

Mat4 Pose::Place(int joint) const {
    if (joint == kPelvis) return Compose(Offset(joint) + pelvisShift, turns[joint]);
    return Place(ParentOf(joint)) * Compose(Offset(joint), turns[joint]);
}

Shape Posed(Shape shape, const Pose& pose) {
    std::array<Mat4, kJointCount> moves;
    // Removing the rest position first makes an unturned, unshifted pose leave the shape as it
    // was.
    for (int joint = 0; joint < kJointCount; ++joint) moves[joint] = pose.Place(joint) * Compose(-RestPosition(joint));
    return shape.EachCorner([&](Corner& corner) {
        const BoneWeights& bones = corner.bones;
        // Two weights are enough, as Bind never fills more.
        const Mat4 move = moves[bones.joints[0]] * bones.weights[0] + moves[bones.joints[1]] * bones.weights[1];
        corner.position = TransformPoint(move, corner.position);
        corner.normal = Normalized(Mat3(move) * corner.normal);
    });
}

}  // namespace ct::art
