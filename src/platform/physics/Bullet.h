#pragma once

// Private to this folder's sources: nothing outside it sees the solver.

#include <btBulletDynamicsCommon.h>

#include "platform/physics/RigidBody.h"
#include "platform/physics/Shape.h"

namespace ct {
namespace physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(const Pose& pose) {
    const Quat q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), glm::normalize(Quat(q.w(), q.x(), q.y(), q.z()))};
}

/// What the solver moves or collides as one: a body, or a collider without one. Its colliders are in the order of the
/// solver's child shapes.
struct Solid {
    std::vector<Collider*> colliders;

    static Solid& Of(const btCollisionObject& object) { return *static_cast<Solid*>(object.getUserPointer()); }
};

}  // namespace physics

struct Collider::Native {
    uint64_t id = 0;  ///< In order of making, so that events come in the same order in every run.
    std::shared_ptr<physics::Shape> shape;
    Vec3 scale;          ///< For which `shape` was made.
    physics::Pose pose;  ///< Of the shape, in the world.
    physics::Pose poseInBody;
    Bounds bounds;
    btDbvt* tree = nullptr;      ///< The one that holds the leaf.
    btDbvtNode* leaf = nullptr;  ///< Set while it is in the world.
    Ref<RigidBody> body;
    std::unique_ptr<btCollisionObject> fixed;  ///< For a solid collider without a body.
    physics::Solid alone;
    std::vector<Ref<Collider>> ignored;
    bool roams = false;  ///< It looks for triggers in every step.
    /// The triggers' version in which this roamer, not a trigger, last met none; 0 once it has moved since.
    uint64_t aloneAmongTriggers = 0;
    bool pending = false;
    bool stale = true;  ///< More than its pose has changed.
};

struct RigidBody::Native : physics::Solid {
    explicit Native(RigidBody& owner);

    /// Takes over a pose that the game wrote to the object.
    void FollowObject();
    void Show(const physics::Pose& pose);
    /// Puts the colliders' shapes together about the centre of mass.
    void Assemble();
    void Place(const physics::Pose& pose);

    RigidBody& owner;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<std::shared_ptr<physics::Shape>> shapes;  ///< Kept alive for `compound`.
    btRigidBody solver;
    Bounds localBounds;
    Vec3 center;                      ///< Of mass, in the object's rotation but without its scale.
    physics::Pose previous, current;  ///< The object's true pose before and after the last step.
    physics::Pose shown;              ///< What the object held when it was last written here.
    Vec3 velocityBefore, spinBefore;  ///< Going into the last step.
    uint32_t followedVersion = 0;     ///< Of the object's pose, when it was last looked at.
    bool simulated = false;
    bool stale = true;
    bool resting = false;      ///< Asleep after the last step, and shown where it lies.
    bool quietInStep = false;  ///< Quiet as the last step began, so that the step left it alone.

    /// Resting still: nothing has woken, moved or changed it since, so a step has nothing to do for it.
    bool Quiet() const {
        return resting && !stale && !owner.kinematic && !solver.isActive() &&
               owner.Object().PoseVersion() == followedVersion;
    }
};

}  // namespace ct
