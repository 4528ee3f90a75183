#include "platform/physics/Space.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "platform/physics/CapsuleMover.h"
#include "platform/scene/World.h"

namespace ct::physics {
namespace {

constexpr size_t kManyColliders = 300;
constexpr int kTreeBottomLeaves = 16;
constexpr float kTreeSlack = 0.5f;      // m that a collider may move before its place in the tree changes.
constexpr float kShiftInBody = 0.003f;  // m; less than this is rounding.
constexpr float kTurnInBody = 0.2f;     // Degrees.
constexpr float kScaleChange = 0.001f;
constexpr float kVastSize = 400;   // m across.
constexpr double kShortSweep = 2;  // m.
/// How far around a short sweep the leaves are kept for the next ones: a car's wheels lie within this of each other.
constexpr float kNearLeavesAcross = 3, kNearLeavesUp = 1;  // m.
/// How far the broadphase's box of a moving thing reaches ahead of it, as a share of its half size along each axis.
constexpr float kBoxAheadShare = 1;

btDbvtVolume VolumeOf(const Bounds& bounds) { return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)); }

Pose ShapePose(const Collider& collider) {
    return {collider.Object().TransformPoint(Shape::CenterOf(collider)), collider.Rotation()};
}

/// A body that slides over a mesh must not catch on the seams between its triangles.
bool SmoothSeams(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int, const btCollisionObjectWrapper* b,
                 int, int) {
    constexpr float kNearlyAlong = 0.6f;
    for (const btCollisionObjectWrapper* side : {a, b}) {
        if (side->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) continue;
        btVector3 normal;
        static_cast<const btTriangleShape*>(side->getCollisionShape())->calcNormal(normal);
        normal = side->getWorldTransform().getBasis() * normal;
        const float alignment = normal.dot(point.m_normalWorldOnB);
        if (std::abs(alignment) > kNearlyAlong) point.m_normalWorldOnB = normal * Sign(alignment);
    }
    return true;
}

/// The box from `min` to `max` in the world as a shape at `pose` holds it in its own space, and `slack` more.
Bounds InShapeSpace(const Pose& pose, const btVector3& min, const btVector3& max, float slack) {
    const Vec3 middle = FromBullet((min + max) / 2), half = FromBullet(max) - middle;
    // A shape that is not turned, as the town's meshes are not, gives the same box without the turns.
    if (pose.rotation == Quat{}) {
        const Vec3 centre = middle - pose.position, reach = half + slack;
        return {centre - reach, centre + reach};
    }
    const Quat inverse = Inverse(pose.rotation);
    const Mat3 turn = glm::mat3_cast(inverse);
    const Vec3 centre = inverse * (middle - pose.position);
    const Vec3 reach = Mat3(glm::abs(turn[0]), glm::abs(turn[1]), glm::abs(turn[2])) * half + slack;
    return {centre - reach, centre + reach};
}

/// Whether a body that is awake may touch a fixed mesh whose bounds its own overlap, or would change what the solver
/// keeps of the pair: as a car over the ground or beside a row of walls, the body is almost always clear of every
/// triangle, which the mesh's grid tells more quickly than the solver's search through its tree. Only a pair that holds
/// no contact, and each of whose parts already has its place in the pair and lies well within the mesh's bounds, may be
/// passed over, so that nothing is made, freed or reordered for it, as the solver itself would do nothing.
bool MayTouch(const btBroadphasePair& pair, const btCollisionObject& body, const btCollisionObject& mesh) {
    // m. The solver's own bounds of a fixed mesh lie within this of those that the broadphase holds, and a body's box
    // there holds all of its parts and the distance at which contacts are kept; this is a little more.
    constexpr float kSlack = 0.05f;
    static btManifoldArray manifolds;
    if (!pair.m_algorithm || body.getCollisionShape()->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return true;
    const btBroadphaseProxy &near = *body.getBroadphaseHandle(), &surfaceBox = *mesh.getBroadphaseHandle();
    const btVector3 slack(kSlack, kSlack, kSlack);
    const auto within = [](const btVector3& a, const btVector3& b) {
        return a.x() <= b.x() && a.y() <= b.y() && a.z() <= b.z();
    };
    if (!within(surfaceBox.m_aabbMin + slack, near.m_aabbMin) || !within(near.m_aabbMax, surfaceBox.m_aabbMax - slack))
        return true;
    manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    if (manifolds.size() != static_cast<const btCompoundShape*>(body.getCollisionShape())->getNumChildShapes())
        return true;
    for (int i = 0; i < manifolds.size(); ++i) {
        if (manifolds[i]->getNumContacts() > 0) return true;
    }
    const Collider::Native& surface = Solid::Of(mesh).colliders.front()->Internals();
    return surface.shape->MayMeet(InShapeSpace(surface.pose, near.m_aabbMin, near.m_aabbMax, kSlack));
}

/// Whether no sweep that lies within `around` can meet the collider: a fixed mesh, such as the town's ground of one
/// kind, none of whose triangles lies there. Such a mesh stretches over the whole town, and lies around every wheel.
bool OutOfReach(const Collider& collider, const btDbvtVolume& around) {
    constexpr float kSlack = 0.01f;  // m, for rounding.
    const Collider::Native& native = collider.Internals();
    if (!native.fixed || !native.shape || native.shape->IsConvex()) return false;
    return !native.shape->MayMeet(InShapeSpace(native.pose, around.Mins(), around.Maxs(), kSlack));
}

/// A pair of which at least one is awake. Kept out of the callback below, which then needs no stack of its own.
[[gnu::noinline]] void NearAwake(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                 const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const auto isMesh = [](const btCollisionObject* it) {
        return it->isStaticObject() && it->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
    };
    if (isMesh(b) && !isMesh(a) && !MayTouch(pair, *a, *b)) return;
    if (isMesh(a) && !isMesh(b) && !MayTouch(pair, *b, *a)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

/// Most pairs that the broadphase keeps are of a resting prop and what it stands on, and both sleep: they are passed
/// over here, before the dispatcher's own checks, which would only come to the same answer. This is called for every
/// pair in every step, and so does no more than that itself.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // The most common pair, asleep on both sides, is told at once.
    if (a->getActivationState() == ISLAND_SLEEPING && b->getActivationState() == ISLAND_SLEEPING) return;
    if (a->isActive() || b->isActive()) NearAwake(pair, dispatcher, info);
}

struct LeafRelay : btDbvt::ICollide {
    explicit LeafRelay(Visitor<Collider&> visit) : visit(visit) {}
    void Process(const btDbvtNode* leaf) override { visit(*static_cast<Collider*>(leaf->data)); }
    Visitor<Collider&> visit;
};

}  // namespace

btDefaultCollisionConstructionInfo Space::PoolSizes() {
    constexpr int kPooledManifolds = 256, kPooledAlgorithms = 2048;
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = kPooledManifolds;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = kPooledAlgorithms;
    return sizes;
}

Space::Space() {
    world.setGravity({0, 0, 0});  // Each body has its own.
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_erp2 = 0.5f;  // A fast car ends a step deep in a wall, and must come out quickly.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = -0.005f;
    gContactAddedCallback = SmoothSeams;
    dispatcher.setNearCallback(NearCallback);
    // A car goes farther in a step than the broadphase's slack around its box, and a walker in a few frames, so each
    // such move put its box anew into the broadphase's tree, which then searched both of its trees around it. Its box
    // there reaches ahead along its motion by half its own size, so that it is put anew only every few steps.
    broadphase.setVelocityPrediction(kBoxAheadShare);
}

Space& Space::AsItIs() {
    static Space& space = *new Space;
    return space;
}

Space& Space::Current() {
    Space& space = AsItIs();
    for (size_t i = 0; i < space.pending.size(); ++i) {
        Collider* collider = space.pending[i].Pointer();
        if (!collider) continue;
        Collider::Native& native = collider->Internals();
        if (collider->IsActiveAndEnabled()) {
            const bool rebuild = native.stale || Distance(collider->Object().WorldScale(), native.scale) > kScaleChange;
            rebuild ? space.Insert(*collider) : space.Move(*collider);
        }
        native.pending = false;
    }
    // A whole scene, put in one collider after another, makes lopsided trees.
    if (space.pending.size() > kManyColliders) {
        for (btDbvt* tree : {&space.solids, &space.vast, &space.triggers}) tree->optimizeTopDown(kTreeBottomLeaves);
        ++space.treesVersion;
    }
    space.pending.clear();
    return space;
}

void Space::Changed(Collider& collider) {
    if (std::exchange(collider.Internals().pending, true)) return;
    pending.emplace_back(collider);
    if (!collider.Internals().leaf) Shape::Prepare(collider, collider.Object().WorldScale());
}

void Space::Insert(Collider& collider) {
    Remove(collider);
    Collider::Native& native = collider.Internals();
    if (collider.isTrigger) TriggersChanged();
    native.stale = false;
    native.scale = collider.Object().WorldScale();
    native.shape = Shape::Of(collider, native.scale);
    if (!native.shape) return;
    native.pose = ShapePose(collider);
    native.bounds = native.shape->LocalBounds().Transformed(Compose(native.pose.position, native.pose.rotation));
    const Vec3 size = native.bounds.Size();
    native.tree = collider.isTrigger ? &triggers : std::max(size.x, size.z) > kVastSize ? &vast : &solids;
    native.leaf = native.tree->insert(VolumeOf(native.bounds), &collider);
    ++treesVersion;

    // A walker stays a thing of its own, even while it stands below a car in the hierarchy.
    const bool walks = dynamic_cast<CapsuleMover*>(&collider) != nullptr;
    native.body = walks ? nullptr : collider.AttachedBody();
    if (native.body || walks) SetRoaming(collider);
    if (collider.isTrigger) return;

    if (native.body) {
        native.poseInBody = PoseOf(native.body->Object()).Inverted() * native.pose;
        native.body->Internals().colliders.push_back(&collider);
        native.body->Internals().stale = true;
        return;
    }
    native.alone.colliders = {&collider};
    native.fixed = std::make_unique<btCollisionObject>();
    btCollisionObject& fixed = *native.fixed;
    fixed.setUserPointer(&native.alone);
    fixed.setCollisionShape(&native.shape->ForSolver());
    fixed.setWorldTransform(ToBullet(native.pose));
    fixed.setFriction(std::sqrt(collider.material.friction));  // The solver multiplies those of the two sides.
    fixed.setRestitution(1);
    fixed.setActivationState(ISLAND_SLEEPING);
    if (!native.shape->IsConvex())
        fixed.setCollisionFlags(fixed.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    world.addCollisionObject(&fixed, btBroadphaseProxy::StaticFilter, ~btBroadphaseProxy::StaticFilter);
}

void Space::Move(Collider& collider) {
    Collider::Native& native = collider.Internals();
    const Pose pose = ShapePose(collider);
    if (!native.leaf || pose == native.pose) return;
    // As a speed camera's ball that keeps turning to the player: it meets nothing new, so it need not look.
    const bool turnedInPlace = native.shape->IsBall() && pose.position == native.pose.position;
    native.pose = pose;
    native.aloneAmongTriggers = 0;
    if (collider.isTrigger && !turnedInPlace) TriggersChanged();
    native.bounds = native.shape->LocalBounds().Transformed(Compose(pose.position, pose.rotation));
    btDbvtVolume volume = VolumeOf(native.bounds);
    // The near leaves leave out a fixed mesh that has no triangle near, which may change without a change to its leaf.
    if (native.tree->update(native.leaf, volume, kTreeSlack) || (native.fixed && !native.shape->IsConvex()))
        ++treesVersion;

    if (collider.isTrigger) {
        if (!turnedInPlace) SetRoaming(collider);
    } else if (native.fixed) {
        native.fixed->setWorldTransform(ToBullet(pose));
        world.updateSingleAabb(native.fixed.get());
    } else if (native.body && &native.body->Object() != &collider.Object()) {
        const Pose inBody = PoseOf(native.body->Object()).Inverted() * pose;
        if (Distance(inBody.position, native.poseInBody.position) < kShiftInBody &&
            Angle(inBody.rotation, native.poseInBody.rotation) < kTurnInBody)
            return;
        native.poseInBody = inBody;
        native.body->Internals().stale = true;
    }
}

void Space::SetRoaming(Collider& collider) {
    if (!std::exchange(collider.Internals().roams, true)) roamers.push_back(&collider);
}

void Space::Remove(Collider& collider) {
    Collider::Native& native = collider.Internals();
    native.stale = true;
    native.aloneAmongTriggers = 0;
    if (native.leaf && collider.isTrigger) TriggersChanged();
    if (native.leaf) {
        native.tree->remove(std::exchange(native.leaf, nullptr));
        ++treesVersion;
    }
    if (std::exchange(native.roams, false)) std::erase(roamers, &collider);
    if (native.fixed) world.removeCollisionObject(native.fixed.get());
    native.fixed.reset();
    if (native.body && std::erase(native.body->Internals().colliders, &collider) > 0)
        native.body->Internals().stale = true;
    native.body = nullptr;
}

void Space::Add(RigidBody& body) {
    bodies.push_back(&body);
    body.Internals().stale = true;
}

void Space::Remove(RigidBody& body) {
    std::erase(bodies, &body);
    if (std::exchange(body.Internals().simulated, false)) world.removeRigidBody(&body.Internals().solver);
}

bool Space::Interact(const Collider& a, const Collider& b) const {
    if (ignoredLayers[a.Object().GetLayer()] & MaskOf(b.Object().GetLayer())) return false;
    return std::ranges::none_of(a.Internals().ignored, [&](const Ref<Collider>& it) { return it.Pointer() == &b; });
}

void Space::SolverWorld::predictUnconstraintMotion(btScalar seconds) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (!body.isActive() || body.isStaticOrKinematicObject()) continue;
        body.applyDamping(seconds);
        body.predictIntegratedTransform(seconds, body.getInterpolationWorldTransform());
    }
}

void Space::SolverWorld::createPredictiveContacts(btScalar) {
    // A fast body is held back at thin walls after the step instead, so none has a threshold for swept motion, from
    // which alone Bullet predicts contacts; it would only set each body's hit fraction, which it sets again before
    // reading it.
    releasePredictiveContacts();
}

void Space::SolverWorld::calculateSimulationIslands() {
    // Joints and predicted contacts join islands too, which only Bullet's own pass takes in; the game uses neither.
    const bool plain = m_constraints.size() == 0 && m_predictiveManifolds.size() == 0 &&
                       m_islandManager->getSplitIslands() && !getDispatchInfo().m_deterministicOverlappingPairs;
    if (plain) return islands.Find(*this, m_islandManager->getUnionFind());
    islands.ForgetJoins();
    btDiscreteDynamicsWorld::calculateSimulationIslands();
}

void Space::SolverWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
    islands.Renumber();
}

void Space::SolverWorld::removeCollisionObject(btCollisionObject* object) {
    btDiscreteDynamicsWorld::removeCollisionObject(object);
    islands.Renumber();
}

void Space::SolverWorld::addRigidBody(btRigidBody* body) {
    btDiscreteDynamicsWorld::addRigidBody(body);
    islands.Renumber();
}

void Space::SolverWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    islands.Renumber();
}

void Space::SolverWorld::removeRigidBody(btRigidBody* body) {
    btDiscreteDynamicsWorld::removeRigidBody(body);
    islands.Renumber();
}

bool Space::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    if (!btCollisionDispatcher::needsCollision(a, b)) return false;
    for (const Collider* first : Solid::Of(*a).colliders) {
        for (const Collider* second : Solid::Of(*b).colliders) {
            if (AsItIs().Interact(*first, *second)) return true;
        }
    }
    return false;
}

void Space::Dispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                                  btDispatcher* dispatcher) {
    // Bullet calls the near callback through two others for each of about 1,500 pairs in every step, most of them of a
    // resting prop and what it stands on; sorted pairs and another callback take its own way.
    if (info.m_deterministicOverlappingPairs || getNearCallback() != NearCallback)
        return btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
    btBroadphasePairArray& all = pairs->getOverlappingPairArray();
    islands.BeginJoins();
    for (int i = 0; i < all.size(); ++i) {
        const btBroadphasePair& pair = all[i];
        const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if (a.mergesSimulationIslands() && b.mergesSimulationIslands()) islands.Join(a, b);
        if (a.getActivationState() == ISLAND_SLEEPING && b.getActivationState() == ISLAND_SLEEPING) continue;
        if (a.isActive() || b.isActive()) NearAwake(all[i], *this, info);
    }
    islands.EndJoins();
}

void Space::EachNear(const Bounds& bounds, Visitor<Collider&> visit) {
    for (const btDbvt* tree : {&solids, &vast, &triggers}) EachNear(*tree, bounds, visit);
}

void Space::EachNear(const btDbvt& tree, const Bounds& bounds, Visitor<Collider&> visit) {
    const auto near = [&](Collider& collider) {
        if (collider.Internals().bounds.Intersects(bounds)) visit(collider);
    };
    LeafRelay relay(near);
    tree.collideTVNoStackAlloc(tree.m_root, VolumeOf(bounds), treeStack, relay);
}

const std::vector<const btDbvtNode*>& Space::LeavesAround(const btDbvtVolume& volume) {
    // A leaf that a search for the volume would reach lies in a tree's order among those around it, and those that it
    // would not reach are those whose own boxes miss it, as each box in a tree holds those below it.
    if (nearLeaves.version != treesVersion || !nearLeaves.around.Contain(volume)) {
        nearLeaves.version = treesVersion;
        nearLeaves.around = volume;
        nearLeaves.around.Expand({kNearLeavesAcross, kNearLeavesUp, kNearLeavesAcross});
        nearLeaves.leaves.clear();
        struct Keep : btDbvt::ICollide {
            explicit Keep(NearLeaves& near) : near(near) {}
            void Process(const btDbvtNode* leaf) override {
                if (!OutOfReach(*static_cast<Collider*>(leaf->data), near.around)) near.leaves.push_back(leaf);
            }
            NearLeaves& near;
        } keep(nearLeaves);
        for (const btDbvt* tree : {&solids, &vast})
            tree->collideTVNoStackAlloc(tree->m_root, nearLeaves.around, treeStack, keep);
    }
    return nearLeaves.leaves;
}

void Space::EachSolidNear(const Bounds& bounds, Visitor<Collider&> visit) {
    const btDbvtVolume volume = VolumeOf(bounds);
    for (const btDbvtNode* leaf : LeavesAround(volume)) {
        Collider& collider = *static_cast<Collider*>(leaf->data);
        if (Intersect(leaf->volume, volume) && collider.Internals().bounds.Intersects(bounds)) visit(collider);
    }
}

void Space::EachAlong(const Sweep& sweep, Triggers withTriggers, Visitor<Collider&> visit) {
    // The box around a short sweep, such as a wheel's or a walker's look at the ground, is about as tight as the sweep
    // itself, and cheaper to test against the tree; the leaves come in the same order either way.
    if (sweep.reach <= kShortSweep) {
        const Vec3 from(sweep.origin), to(sweep.origin + sweep.direction * sweep.reach);
        const Vec3 extent(sweep.radius + kShiftInBody);
        const btDbvtVolume volume = VolumeOf({glm::min(from, to) - extent, glm::max(from, to) + extent});
        for (const btDbvtNode* leaf : LeavesAround(volume)) {
            if (Intersect(leaf->volume, volume)) visit(*static_cast<Collider*>(leaf->data));
        }
        if (withTriggers == Triggers::Include) {
            LeafRelay relay(visit);
            triggers.collideTVNoStackAlloc(triggers.m_root, volume, treeStack, relay);
        }
        return;
    }
    const btVector3 from = ToBullet(Vec3(sweep.origin)), extent = ToBullet(Vec3(sweep.radius + kShiftInBody));
    btVector3 inverse;
    unsigned signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        inverse[axis] = std::abs(sweep.direction[axis]) < 1e-12 ? BT_LARGE_FLOAT : 1 / sweep.direction[axis];
        signs[axis] = inverse[axis] < 0;
    }
    LeafRelay relay(visit);
    for (const btDbvt* tree : {&solids, &vast, &triggers}) {
        if (tree == &triggers && withTriggers == Triggers::Ignore) break;
        tree->rayTestInternal(tree->m_root, from, from, inverse, signs, sweep.reach, -extent, extent, treeStack, relay);
    }
}

std::optional<CastHit> Space::Cast(const Sweep& whole, Triggers triggers, ColliderFilter accept) {
    Sweep sweep = whole;
    std::optional<CastHit> nearest;
    EachAlong(whole, triggers, [&](Collider& collider) {
        if (!accept(collider)) return;
        if (const std::optional<CastHit> hit = CastAt(collider, sweep)) {
            nearest = hit;
            sweep.reach = hit->distance;
        }
    });
    return nearest;
}

std::optional<CastHit> CastAt(const Collider& collider, const Sweep& sweep) {
    const Collider::Native& native = collider.Internals();
    const glm::dquat rotation(native.pose.rotation);
    const std::optional<SweepHit> hit =
        native.shape->Cast({native.pose.ToLocal(sweep.origin), normalize(conjugate(rotation) * sweep.direction),
                            sweep.radius, sweep.reach});
    if (!hit) return std::nullopt;
    const Point normal = rotation * hit->normal;
    return CastHit{sweep.origin + sweep.direction * hit->distance - normal * sweep.radius, normal,
                   static_cast<float>(hit->distance), const_cast<Collider&>(collider)};
}

void EachGap(const Collider& collider, const Segment& segment, double radius, Visitor<const Gap&> visit) {
    const Pose& pose = collider.Internals().pose;
    collider.Internals().shape->EachGap({pose.ToLocal(segment.from), pose.ToLocal(segment.to)}, radius,
                                        [&](const Gap& gap) {
                                            visit({pose.ToWorld(gap.onFirst), pose.ToWorld(gap.onSecond)});
                                        });
}

void Notify(const Ref<Collider>& collider, Visitor<Component&> call) {
    if (!collider) return;
    SceneObject& object = collider->Object();
    const Ref<RigidBody> body = collider->Internals().body;
    World::Send(object, call);
    if (body && &body->Object() != &object) World::Send(body->Object(), call);
}

}  // namespace ct::physics
