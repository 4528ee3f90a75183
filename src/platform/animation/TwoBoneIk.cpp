#include "platform/animation/Animator.h"

#include "platform/scene/ActiveList.h"

namespace ct {
namespace {

/// Turns `bone` so that `tip`, which lies below it, points at `goal`.
void Aim(SceneObject& bone, const SceneObject& tip, Vec3 goal) {
    const Vec3 joint = bone.Position();
    bone.SetRotation(glm::normalize(FromToRotation(tip.Position() - joint, goal - joint) * bone.Rotation()));
}

}  // namespace

void TwoBoneIk::Fields(FieldList& fields) {
    CT_FIELDS(fields, upper, lower, hand);
    CT_OPTIONAL_FIELDS(fields, target, pole);
}

void TwoBoneIk::OnEnable() { ActiveList<TwoBoneIk>::Join(this); }
void TwoBoneIk::OnDisable() { ActiveList<TwoBoneIk>::Leave(this); }

void TwoBoneIk::Reach(Ref<SceneObject> newTarget, Ref<SceneObject> newPole) {
    target = newTarget;
    pole = newPole;
    SetEnabled(true);
}

void TwoBoneIk::Align() {
    constexpr float kSlack = 1e-3f;  // m; an arm that is quite straight has no side to bend to.
    if (!target || !upper || !lower || !hand) return;
    const Vec3 shoulder = upper->Position(), toTarget = target->Position() - shoulder;
    const float a = Distance(shoulder, lower->Position()), b = Distance(lower->Position(), hand->Position());
    const float reach = Clamp(Length(toTarget), std::abs(a - b) + kSlack, a + b - kSlack);
    const Vec3 along = Normalized(toTarget);
    const Vec3 aside = Normalized(ProjectOnPlane((pole ? pole : lower)->Position() - shoulder, along));
    const float elbowAlong = (a * a - b * b + reach * reach) / (2 * reach);
    const float elbowAside = std::sqrt(std::max(a * a - elbowAlong * elbowAlong, 0.f));

    // From the rest pose each time, or the twist would creep as the target circles.
    upper->SetLocalRotation({});
    lower->SetLocalRotation({});
    Aim(*upper, *lower, shoulder + along * elbowAlong + aside * elbowAside);
    Aim(*lower, *hand, shoulder + along * reach);
}

}  // namespace ct
