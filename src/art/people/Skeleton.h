#pragma once

#include "art/base/ModelBuilder.h"

namespace ct::art {

/// The one skeleton of all people. It stands on the origin and faces +z; at rest no joint is turned.
enum Joint : uint8_t {
    kPelvis,
    kSpine,
    kChest,
    kHead,
    kUpperArm,
    kForearm,
    kHand,
    kFingers,
    kThigh,
    kShin,
    kFoot,
    kFirstLeft,  ///< The limbs' joints above are the right ones; the left ones follow in the same order.
};

constexpr int kLimbJoints = kFirstLeft - kUpperArm;
constexpr int kJointCount = kFirstLeft + kLimbJoints;

/// The joint itself for a `side` of 1, and its twin on the left for -1.
constexpr int OnSide(int joint, float side) { return side < 0 && joint >= kUpperArm ? joint + kLimbJoints : joint; }
/// -1 for the pelvis.
int ParentOf(int joint);
Vec3 RestPosition(int joint);
/// Returns the nodes, by joint.
std::vector<int> AddSkeleton(ModelBuilder& builder);

/// Where one joint's hold on the skin passes to the next one down.
struct Handover {
    Joint below;
    float height;  ///< m.
    float spread;  ///< m above and below, over which both have a share.
};

/// Weighs every corner by its height. The handovers are listed from the top down.
Shape& Bind(Shape& shape, Joint top, std::initializer_list<Handover> handovers);
/// A bound shape on the right side together with its twin on the left.
Shape BothSides(const Shape& right);

struct Pose {
    Vec3 pelvisShift;
    std::array<Quat, kJointCount> turns;

    /// `degrees` are meant for the right side, and mirrored for the left.
    void Turn(Joint joint, Vec3 degrees, float side = 1);
    /// Bends an arm or leg so that its end lies at `target`, with its middle joint towards `bendTowards`. Both are in
    /// the figure's space, and mirrored for the left side.
    void Reach(Joint upper, Vec3 target, Vec3 bendTowards, float side);
    /// Turns a joint against the figure, whatever the joints above it do.
    void Aim(Joint joint, Vec3 degrees, float side = 1);
    Mat4 Place(int joint) const;
};

Shape Posed(Shape shape, const Pose& pose);

}  // namespace ct::art
