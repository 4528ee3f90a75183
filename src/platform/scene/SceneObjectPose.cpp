/*
 * Works out world poses lazily. Setters change the local pose and mark the subtree as moved, and
 * the next read recomputes the world values from the parent's. World setters convert their value
 * to the parent's space and go through the local ones. Mirroring is kept beside the rotation
 * because a quaternion cannot express it.
 */
#include "platform/scene/Component.h"

namespace ct {
namespace {

/// A rotation as it acts below a parent whose scale is mirrored along some axes. It is its own inverse.
Quat Mirrored(Quat rotation, Vec3 scale) {
    // With only x mirrored the signs are (-1, 1, 1), so w and x stay and y and z are negated.
    const Vec3 sign{Sign(scale.x), Sign(scale.y), Sign(scale.z)};
    return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z, rotation.z * sign.x * sign.y};
}

}  // namespace

// Whatever lies below a moved object is marked too, so the walk stops at one that already is.
void SceneObject::MarkMoved() {
    if (std::exchange(moved, true)) return;
    // Reached only when the flag was clear, so several writes with no read between them send
    // OnMoved once.
    if (poseWatched) Notify(&Component::OnMoved);
    for (SceneObject* child : children) child->MarkMoved();
}

void SceneObject::RefreshPose() const {
    localToWorld = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        // LocalToWorld refreshes the parent first, so its rotation and mirroring can be read
        // directly below. It also ensures that an object up to date has ancestors up to date,
        // which MarkMoved's early stop depends on.
        localToWorld = parent->LocalToWorld() * localToWorld;
        worldRotation = parent->worldRotation * Mirrored(localRotation, parent->mirroring);
    }
    mirroring = glm::sign(localScale) * (parent ? parent->mirroring : Vec3{1});
    moved = false;
    ++poseVersion;
}

Vec3 SceneObject::WorldScale() const {
    const Mat4& matrix = LocalToWorld();
    // worldRotation is current only because LocalToWorld was called first. Projecting each matrix
    // column on its rotated axis keeps the sign, so a local scale of -2 reads as -2.
    const Mat3 axes = glm::mat3_cast(worldRotation);
    return {Dot(axes[0], Vec3(matrix[0])), Dot(axes[1], Vec3(matrix[1])), Dot(axes[2], Vec3(matrix[2]))};
}

void SceneObject::SetLocalPosition(Vec3 value) {
    if (std::exchange(localPosition, value) != value) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat value) {
    if (value == localRotation) return;
    // Keeps repeated products, as in Rotate, from drifting away from unit length.
    localRotation = glm::normalize(value);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) != value) MarkMoved();
}

void SceneObject::SetLocalPose(Vec3 position, Quat rotation) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
}

void SceneObject::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value); }

void SceneObject::SetRotation(Quat value) {
    // Takes off the parent's rotation, then applies Mirrored so that the one in RefreshPose
    // cancels it.
    SetLocalRotation(parent ? Mirrored(Inverse(parent->Rotation()) * value, parent->Refreshed().mirroring) : value);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // Both arguments are computed from the old pose before SetPose writes anything.
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

Mat4 SceneObject::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vec3 SceneObject::InverseTransformVector(Vec3 world) const {
    const Mat3 axes(LocalToWorld());
    // A scale of zero on some axis has no inverse. The zero result makes SetPosition put a child
    // of such an object at its parent's origin.
    return glm::determinant(axes) == 0.f ? Vec3{} : glm::inverse(axes) * world;
}

}  // namespace ct
