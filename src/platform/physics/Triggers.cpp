#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/Space.h"

namespace ct::physics {
namespace {

/// Two colliders that overlap, of which at least one is a trigger.
struct Overlap {
    std::pair<uint64_t, uint64_t> ids;
    Ref<Collider> first, second;
};

std::vector<Overlap> overlaps, overlapsBefore;  // Sorted by their ids.

bool ConvexShapesMeet(const btConvexShape& a, const Pose& poseOfA, const btConvexShape& b) {
    btGjkEpaSolver2::sResults results;
    const bool apart =
        btGjkEpaSolver2::Distance(&a, ToBullet(poseOfA), &b, btTransform::getIdentity(), {1, 0, 0}, results);
    return !apart || results.distance < a.getMargin() + b.getMargin();
}

bool Meet(const Collider::Native& a, const Collider::Native& b) {
    if (!a.shape->IsConvex()) return b.shape->IsConvex() && Meet(b, a);
    // The common case, and the one that must never flicker: something well inside a large volume.
    if (a.shape->Contains(a.pose.ToLocal(b.bounds.Center())) && b.shape->IsConvex()) return true;
    if (b.shape->Contains(b.pose.ToLocal(a.bounds.Center()))) return true;

    const auto& convex = static_cast<const btConvexShape&>(a.shape->ForSolver());
    const Pose inB = b.pose.Inverted() * a.pose;
    if (b.shape->IsConvex())
        return ConvexShapesMeet(convex, inB, static_cast<const btConvexShape&>(b.shape->ForSolver()));
    const Bounds near = a.shape->LocalBounds().Transformed(Compose(inB.position, inB.rotation));
    bool met = false;
    b.shape->EachTriangle({near.Center(), near.Center()}, near.Size() / 2.f, [&](const Triangle& triangle) {
        btTriangleShape face(ToBullet(Vec3(triangle.a)), ToBullet(Vec3(triangle.b)), ToBullet(Vec3(triangle.c)));
        face.setMargin(0);
        met = met || ConvexShapesMeet(convex, inB, face);
    });
    return met;
}

void FindOverlaps(Space& space) {
    for (Collider* roamer : space.Roamers()) {
        Collider::Native& own = roamer->Internals();
        // Such as a resting prop, which is one of the many roamers that stay where no trigger is.
        if (!roamer->isTrigger && own.aloneAmongTriggers == space.TriggersVersion()) continue;
        bool met = false;
        const auto meet = [&](Collider& collider) {
            const Collider::Native& other = collider.Internals();

            if (other.roams && other.id <= own.id) return;  // That one finds this pair.
            if (own.body && own.body == other.body) return;
            if (space.Interact(*roamer, collider) && Meet(own, other)) {
                overlaps.push_back({std::minmax(own.id, other.id), roamer, collider});
                met = true;
            }
        };
        if (roamer->isTrigger) {
            space.EachNear(own.bounds, meet);
        } else {
            space.EachTriggerNear(own.bounds, meet);
            own.aloneAmongTriggers = met ? 0 : space.TriggersVersion();
        }
    }
    std::ranges::sort(overlaps, {}, &Overlap::ids);
}

/// A collider that was switched off or destroyed hears and causes nothing more, not even an exit.
void Send(const Overlap& overlap, void (Component::*callback)(Collider&)) {
    const auto alive = [](const Ref<Collider>& collider) { return collider && collider->IsActiveAndEnabled(); };
    const auto tell = [&](const Ref<Collider>& own, const Ref<Collider>& other) {
        Notify(own, [&](Component& component) {
            if (alive(own) && alive(other)) (component.*callback)(*other);
        });
    };
    tell(overlap.first, overlap.second);
    tell(overlap.second, overlap.first);
}

bool Holds(const std::vector<Overlap>& list, const Overlap& overlap) {
    return std::ranges::binary_search(list, overlap.ids, {}, &Overlap::ids);
}

}  // namespace

void ReportTriggers() {
    std::swap(overlaps, overlapsBefore);
    overlaps.clear();
    FindOverlaps(Space::Current());
    for (const Overlap& overlap : overlapsBefore) {
        if (!Holds(overlaps, overlap)) Send(overlap, &Component::OnTriggerExit);
    }
    for (const Overlap& overlap : overlaps) {
        if (!Holds(overlapsBefore, overlap)) Send(overlap, &Component::OnTriggerEnter);
        Send(overlap, &Component::OnTriggerStay);
    }
}

}  // namespace ct::physics
