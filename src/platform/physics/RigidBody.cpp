/*
 * Joins a scene object to a Bullet body. Changes of mass, centre or kind only set `stale`;
 * Assemble then rebuilds shape, mass and registration at the next step, or sooner if a method asks
 * through Settled. Poses run both ways: FollowObject carries the object's pose to the solver, Show
 * carries the solver's pose to the object, and `shown` tells the two apart. Velocities and forces
 * go straight to the solver, without waiting for a rebuild, and wake the body.
 */
#include "platform/physics/Space.h"

namespace ct {

using namespace physics;

namespace {

constexpr float kLightestMass = 0.001f;  // kg.
constexpr float kLongestGlide = 4;       // m; a kinematic body that goes farther in one step was put there.

/// Has the colliders at and below `top` find their body anew.
void RebindColliders(const SceneObject& top) {
    for (const Ref<Collider>& collider : top.GetAllInChildren<Collider>()) collider->OnReparented();
}

/// The body with everything that was written to it or its colliders taken in.
RigidBody::Native& Settled(const RigidBody& body) {
    RigidBody::Native& native = body.Internals();
    if (native.stale) {
        Space::Current();
        native.Assemble();
    }
    native.FollowObject();
    return native;
}

}  // namespace

RigidBody::Native::Native(RigidBody& owner)
    : owner(owner), compound(std::make_unique<btCompoundShape>(false)), solver(1, nullptr, compound.get()) {
    // A void pointer has to be read back as the type that went in, and a base class can lie at
    // another address than the whole object.
    solver.setUserPointer(static_cast<Solid*>(this));
    // Otherwise adding the body to the world would overwrite the gravity that Prepare sets from
    // useGravity.
    solver.setFlags(BT_DISABLE_WORLD_GRAVITY);
    solver.setSleepingThresholds(0.05f, 0.05f);
}

void RigidBody::Native::Place(const Pose& pose) {
    previous = current = pose;
    const btTransform transform = ToBullet(pose * Pose{center});
    // Bullet works out a kinematic body's velocity from its last interpolation transform, so a
    // glide leaves that one alone. Without the limit, a move of 100 m in a step of 0.02 s would
    // count as 5000 m/s.
    const bool glides = owner.kinematic && simulated &&
                        transform.getOrigin().distance(solver.getWorldTransform().getOrigin()) < kLongestGlide;
    solver.setWorldTransform(transform);
    if (!glides) solver.setInterpolationWorldTransform(transform);
    solver.updateInertiaTensor();
    solver.activate(true);
}

void RigidBody::Native::FollowObject() {
    const uint32_t version = owner.Object().PoseVersion();
    if (std::exchange(followedVersion, version) == version && !stale) return;
    const Pose pose = PoseOf(owner.Object());
    // Show may change the version too, so the pose itself decides: without this test an
    // interpolated pose would be taken for a move, and the body would be placed there.
    if (std::exchange(shown, pose) != pose) Place(pose);
}

void RigidBody::Native::Show(const Pose& pose) {
    owner.Object().SetPose(pose.position, pose.rotation);
    // Read back rather than copied from `pose`, as the object may round it, and FollowObject
    // compares exactly.
    shown = PoseOf(owner.Object());
}

void RigidBody::Native::Assemble() {
    FollowObject();
    btDiscreteDynamicsWorld& world = Space::AsItIs().Solver();
    if (std::exchange(simulated, false)) world.removeRigidBody(&solver);
    stale = false;

    localBounds = {};
    for (const Collider* collider : colliders) {
        const Collider::Native& part = collider->Internals();
        localBounds.Add(
            part.shape->LocalBounds().Transformed(Compose(part.poseInBody.position, part.poseInBody.rotation)));
    }
    if (localBounds.Empty()) localBounds = Bounds::FromCenter({}, Vec3{1});
    center = owner.centerOfMass ? *owner.centerOfMass * owner.Object().WorldScale() : localBounds.Center();

    compound = std::make_unique<btCompoundShape>(false);
    shapes.clear();
    for (const Collider* collider : colliders) {
        const Collider::Native& part = collider->Internals();
        // Bullet puts the centre of mass at a body's origin, hence the shift. It does not own
        // child shapes, so `shapes` keeps them alive.
        compound->addChildShape(ToBullet(Pose{-center} * part.poseInBody),
                                &shapes.emplace_back(part.shape)->ForSolver());
    }
    if (colliders.empty()) {
        static btEmptyShape nothing;
        solver.setCollisionShape(&nothing);
    } else {
        solver.setCollisionShape(compound.get());
        // Bullet by default multiplies two frictions, so the roots give the geometric mean: 0.4
        // and 0.9 meet as 0.6.
        solver.setFriction(std::sqrt(colliders[0]->material.friction));
        solver.setRestitution(colliders[0]->material.bounciness);
    }

    const Vec3 squares = localBounds.Size() * localBounds.Size();
    // A solid box's inertia is mass / 12 times these sums: 12 kg at 1 x 2 x 3 m gives (13, 10, 5).
    const Vec3 boxInertia{squares.y + squares.z, squares.x + squares.z, squares.x + squares.y};
    const float moving = owner.kinematic ? 0.f : owner.mass;
    solver.setMassProps(moving, ToBullet(boxInertia * (moving / 12)));
    // Has to follow setMassProps, which marks a body of mass 0 as static.
    solver.setCollisionFlags(owner.kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    // Forced, since setActivationState would not leave DISABLE_DEACTIVATION when a kinematic body
    // becomes free.
    solver.forceActivationState(owner.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    Place(current);
    if (!owner.IsActiveAndEnabled()) return;
    const int group = owner.kinematic ? btBroadphaseProxy::StaticFilter : btBroadphaseProxy::DefaultFilter;
    world.addRigidBody(&solver, group, owner.kinematic ? ~group : btBroadphaseProxy::AllFilter);
    simulated = true;
}

RigidBody::RigidBody() : native(std::make_unique<Native>(*this)) {}
RigidBody::~RigidBody() = default;

void RigidBody::Fields(FieldList& fields) {
    CT_FIELDS(fields, mass, drag, angularDrag, useGravity, continuous, kinematic);
    CT_OPTIONAL_FIELDS(fields, centerOfMass);
}

void RigidBody::OnEnable() {
    Space::AsItIs().Add(*this);
    RebindColliders(Object());
}

void RigidBody::OnDisable() {
    Space::AsItIs().Remove(*this);
    native->solver.clearForces();
    // Loops over a copy, as Remove may take the collider out of the list.
    for (Collider* collider : std::vector(native->colliders)) Space::AsItIs().Remove(*collider);
    RebindColliders(Object());
}

void RigidBody::OnEdited() { native->stale = true; }

float RigidBody::Mass() const { return mass; }

void RigidBody::SetMass(float value) {
    // Written so that NaN, too, ends at the lightest mass.
    mass = value > kLightestMass ? value : kLightestMass;
    native->stale = true;
}

Vec3 RigidBody::CenterOfMass() const { return centerOfMass.value_or(Settled(*this).center / Object().WorldScale()); }

void RigidBody::SetCenterOfMass(Vec3 local) {
    if (!IsFinite(local)) return;
    centerOfMass = local;
    native->stale = true;
}

Vec3 RigidBody::WorldCenterOfMass() const { return Object().TransformPoint(CenterOfMass()); }

bool RigidBody::IsKinematic() const { return kinematic; }

void RigidBody::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) == value) return;
    native->stale = true;
    native->solver.setLinearVelocity({0, 0, 0});
    native->solver.setAngularVelocity({0, 0, 0});
    native->solver.clearForces();
}

Vec3 RigidBody::Velocity() const { return FromBullet(native->solver.getLinearVelocity()); }
Vec3 RigidBody::AngularVelocity() const { return FromBullet(native->solver.getAngularVelocity()); }

void RigidBody::SetVelocity(Vec3 value) {
    if (!IsFinite(value)) return;
    native->solver.setLinearVelocity(ToBullet(value));
    native->solver.activate();
}

void RigidBody::SetAngularVelocity(Vec3 value) {
    if (!IsFinite(value)) return;
    native->solver.setAngularVelocity(ToBullet(value));
    native->solver.activate();
}

Vec3 RigidBody::PointVelocity(Vec3 worldPoint) const {
    const btRigidBody& solver = Settled(*this).solver;
    return FromBullet(solver.getVelocityInLocalPoint(ToBullet(worldPoint) - solver.getCenterOfMassPosition()));
}

void RigidBody::AddForce(Vec3 newtons) {
    if (kinematic || !IsFinite(newtons)) return;
    native->solver.applyCentralForce(ToBullet(newtons));
    native->solver.activate();
}

void RigidBody::AddTorque(Vec3 newtonMetres) {
    if (kinematic || !IsFinite(newtonMetres)) return;
    native->solver.applyTorque(ToBullet(newtonMetres));
    native->solver.activate();
}

void RigidBody::AddForceAtPosition(Vec3 newtons, Vec3 worldPoint) {
    // Ten newtons up, 2 m along x from the centre of mass, give cross((2, 0, 0), (0, 10, 0)) = (0,
    // 0, 20).
    AddTorque(Cross(worldPoint - FromBullet(Settled(*this).solver.getCenterOfMassPosition()), newtons));
    AddForce(newtons);
}

void RigidBody::Sleep() {
    // Pending changes are settled first; left for the next step, they would reach Place, which
    // wakes the body.
    btRigidBody& solver = Settled(*this).solver;
    solver.setLinearVelocity({0, 0, 0});
    solver.setAngularVelocity({0, 0, 0});
    solver.setActivationState(ISLAND_SLEEPING);
}

void RigidBody::AddImpulse(Vec3 newtonSeconds) {
    if (!kinematic) SetVelocity(Velocity() + newtonSeconds / mass);
}

}  // namespace ct
