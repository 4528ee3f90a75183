/*
 * Answers casts and overlaps, switches collisions between pairs off and on, and moves the
 * simulation on by fixed steps. A cast through the space checks and normalizes its arguments in
 * SweepOf, takes candidates from the space and filters them with Matches. BeginSteps, Step and
 * EndSteps have to run in that order: Step leaves a body's `previous` and `current` poses,
 * EndSteps shows a blend of the two, and BeginSteps puts `current` back before the solver goes on.
 */
#include "platform/physics/Space.h"
#include "platform/scene/World.h"

namespace ct::Physics {

using namespace physics;

namespace {

// Lets callers pass an infinite reach, as Pick does: the end of a sweep, origin + direction *
// reach, stays finite.
constexpr float kFarthestCast = 1e5f;  // m.
constexpr float kFastestSpin = 20;     // rad/s.

Ref<Collider> picked;

bool Matches(const Collider& collider, LayerMask layers, Triggers triggers) {
    return (layers & MaskOf(collider.Object().GetLayer())) && (triggers == Triggers::Include || !collider.isTrigger);
}

std::optional<Sweep> SweepOf(Vec3 origin, float radius, Vec3 direction, float reach) {
    // Written as !(x >= 0) so that NaN is refused along with negative numbers; `reach < 0` would
    // let it through.
    if (!IsFinite(origin) || !IsFinite(direction) || direction == Vec3{} || !(reach >= 0) || !(radius >= 0)) return {};
    return Sweep{origin, normalize(Point(direction)), radius, std::min(reach, kFarthestCast)};
}

void Prepare(RigidBody& body) {
    RigidBody::Native& native = body.Internals();
    // Comparing gravity as well sends a sleeping body through the whole preparation once
    // useGravity has been switched.
    native.quietInStep = native.Quiet() && native.solver.getGravity() == ToBullet(body.useGravity ? kGravity : Vec3{});
    if (native.quietInStep) {
        native.velocityBefore = native.spinBefore = {};  // As the solver leaves a sleeping body.
        return;
    }
    if (native.stale) native.Assemble();
    native.FollowObject();
    // Copied after a pose written from outside was taken in and before the solver moves anything;
    // StopAtThinWalls and EndSteps start from it.
    native.previous = native.current;
    btRigidBody& solver = native.solver;
    if (!body.IsKinematic()) {
        // With a step of 0.02 s, drag 0.5 keeps 0.99 of the velocity. From drag 50 on nothing is
        // kept, where an unclamped factor would reverse the motion.
        const auto kept = [](float drag) { return Clamp01(1 - drag * Time::kPhysicsStep); };
        solver.setGravity(ToBullet(body.useGravity ? kGravity : Vec3{}));
        solver.setLinearVelocity(solver.getLinearVelocity() * kept(body.drag));
        solver.setAngularVelocity(ToBullet(ClampLength(body.AngularVelocity() * kept(body.angularDrag), kFastestSpin)));
    }
    native.velocityBefore = body.Velocity();
    native.spinBefore = body.AngularVelocity();
}

/// Holds a fast body back where its core would have passed into something fixed; the next step finds the contact.
void StopAtThinWalls(Space& space, RigidBody::Native& native) {
    const Vec3 size = native.localBounds.Size();
    // A body of 1 x 0.4 x 2 m has a core of radius 0.1 m, and a step shorter than that is not
    // swept.
    const float core = std::min({size.x, size.y, size.z}) / 4;
    const Pose middle{native.localBounds.Center()};
    const Vec3 from = (native.previous * middle).position, path = (native.current * middle).position - from;
    if (native.colliders.empty() || Length(path) < core) return;
    const auto blocks = [&](const Collider& other) {
        return other.Internals().fixed && space.Interact(*native.colliders[0], other);
    };
    const std::optional<CastHit> hit =
        space.Cast({from, Normalized(path), core, Length(path)}, Triggers::Ignore, blocks);
    if (!hit) return;
    // If the path is 1 m long and the core hits after 0.3 m, the body goes back 0.7 m. Its
    // rotation and velocity stay as they are.
    native.current.position -= Normalized(path) * (Length(path) - hit->distance);
    native.solver.setCenterOfMassTransform(ToBullet(native.current * Pose{native.center}));
}

Ref<Collider> Pick(const Ray& ray) {
    const std::optional<CastHit> hit =
        Raycast(ray.origin, ray.direction, kInfinity, MaskOf(Layer::kProp), Triggers::Include);
    return hit ? hit->collider : nullptr;
}

}  // namespace

std::optional<CastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float reach, LayerMask layers,
                                  Triggers triggers) {
    const std::optional<Sweep> sweep = SweepOf(origin, radius, direction, reach);
    if (!sweep) return std::nullopt;
    return Space::Current().Cast(*sweep, triggers,
                                 [&](const Collider& collider) { return Matches(collider, layers, triggers); });
}

std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float reach, LayerMask layers, Triggers triggers) {
    return SphereCast(origin, 0, direction, reach, layers, triggers);
}

std::optional<CastHit> Raycast(const Collider& collider, const Ray& ray, float reach) {
    // The space it returns is not needed here; the call is made for its effect, before the
    // collider's internals are read.
    Space::Current();
    const std::optional<Sweep> sweep = SweepOf(ray.origin, 0, ray.direction, reach);
    return sweep && collider.Internals().leaf ? CastAt(collider, *sweep) : std::nullopt;
}

std::vector<CastHit> RaycastAll(Vec3 origin, Vec3 direction, float reach, LayerMask layers, Triggers triggers) {
    std::vector<CastHit> hits;
    const std::optional<Sweep> sweep = SweepOf(origin, 0, direction, reach);
    if (!sweep) return hits;
    Space::Current().EachAlong(*sweep, triggers, [&](Collider& collider) {
        if (!Matches(collider, layers, triggers)) return;
        if (const std::optional<CastHit> hit = CastAt(collider, *sweep)) hits.push_back(*hit);
    });
    std::ranges::sort(hits, {}, &CastHit::distance);
    return hits;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    std::vector<Ref<Collider>> found;
    Space::Current().EachNear(Bounds::FromCenter(center, Vec3{2 * radius}), [&](Collider& collider) {
        if (!Matches(collider, layers, triggers)) return;
        // Finds a centre deep inside a solid: in the middle of a 10 m box, a sphere of radius 1 m
        // is 5 m from the nearest face, so EachGap would report nothing.
        bool touches = collider.Internals().shape->Contains(collider.Internals().pose.ToLocal(center));
        if (!touches) EachGap(collider, {center, center}, radius, [&](const Gap&) { touches = true; });
        if (touches) found.emplace_back(collider);
    });
    return found;
}

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    for (const auto& [own, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        Collider::Native& native = own->Internals();
        // Erasing first keeps the other collider from being listed twice, and clears out
        // references to colliders that are gone.
        std::erase_if(native.ignored,
                      [other = other](const Ref<Collider>& it) { return !it || it.Pointer() == other; });
        if (ignore) native.ignored.emplace_back(other);
        if (native.body) native.body->Internals().stale = true;  // Drops the contacts that the two already have.
    }
    Space::AsItIs().TriggersChanged();
}

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    Space::AsItIs().TriggersChanged();
    auto& ignored = Space::AsItIs().ignoredLayers;
    for (const auto& [own, other] : {std::pair{layerA, layerB}, std::pair{layerB, layerA}})
        ignored.at(own) = ignore ? ignored.at(own) | MaskOf(other) : ignored.at(own) & ~MaskOf(other);
}

void BeginSteps() {
    for (RigidBody* body : Space::AsItIs().Bodies()) {
        RigidBody::Native& native = body->Internals();
        if (native.Quiet()) continue;  // Most of a city's bodies are props that stand where they were put.
        // Comes first, so that a pose written since the last frame becomes `current` instead of
        // being overwritten by Show.
        native.FollowObject();
        if (native.shown != native.current) native.Show(native.current);
    }
}

void Step() {
    if (World::IsEditing()) return;
    Space& space = Space::Current();
    for (RigidBody* body : space.Bodies()) Prepare(*body);
    // With 0 substeps allowed, Bullet advances once by exactly the given time; interpolation is
    // left to EndSteps.
    if (!space.Bodies().empty()) space.Solver().stepSimulation(Time::kPhysicsStep, 0);
    for (RigidBody* body : space.Bodies()) {
        RigidBody::Native& native = body->Internals();
        // One that was quiet and that nothing woke rests where it did, as most of a city's bodies do.
        if (native.quietInStep && !native.solver.isActive()) continue;
        native.resting = !body->IsKinematic() && !native.solver.isActive() && native.previous == native.current &&
                         native.shown == native.current;
        if (body->IsKinematic() || !native.solver.isActive()) continue;
        native.current = FromBullet(native.solver.getWorldTransform()) * Pose{-native.center};
        if (body->continuous) StopAtThinWalls(space, native);
        native.Show(native.current);
    }
    // Sent after the loop, so that whoever is told finds the bodies at their poses after the step.
    ReportContacts();
    ReportTriggers();
}

void EndSteps() {
    const float fraction = Time::PhysicsStepFraction();
    for (RigidBody* body : Space::AsItIs().Bodies()) {
        RigidBody::Native& native = body->Internals();
        if (native.Quiet()) continue;
        // A pose written during the steps makes `previous` and `current` equal, so the body jumps
        // there without being blended across the gap.
        native.FollowObject();
        if (native.previous == native.current) continue;
        native.Show({Lerp(native.previous.position, native.current.position, fraction),
                     Lerp(native.previous.rotation, native.current.rotation, fraction)});
    }
}

void PickBegan(const Ray& ray) { picked = Pick(ray); }

void PickEnded(const Ray& ray) {
    const Ref<Collider> began = std::exchange(picked, nullptr);
    // Without the first test, a touch that began and ended on nothing would compare null with null
    // and pass.
    if (began && began == Pick(ray)) Notify(began, [](Component& component) { component.OnTapped(); });
}

}  // namespace ct::Physics
