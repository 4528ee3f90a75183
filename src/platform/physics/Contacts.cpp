/*
 * Turns the solver's contact points into start, stay and end callbacks for pairs of colliders.
 * ReportContacts, which counts time in its own calls and so belongs after each step, merges the
 * points of the manifolds into one Touch per pair, ages the touches, notifies both sides and drops
 * what has ended. The touches outlive a step, which is how a new contact is told from a lasting
 * one.
 */
#include "platform/physics/Space.h"

namespace ct::physics {
namespace {

/// A hit is often solved over two steps, first at one corner and then along the whole side.
constexpr int kStepsOfAHit = 2;
/// Two solids that part for less than this are still in the same contact.
constexpr int kStepsToPart = 6;
constexpr size_t kMostPoints = 8;

/// Two colliders in contact, as the first sees it.
struct Touch {
    Ref<Collider> first, second;
    std::array<ContactPoint, kMostPoints> points;
    size_t pointCount = 0;
    Vec3 impulse;
    Vec3 relativeVelocity;
    int age = 0;  ///< Steps.
    int stepsApart = 0;
    bool touchedNow = false;
};

std::vector<Touch> touches;

Collider* ColliderAt(const btCollisionObject& object, int child) {
    const std::vector<Collider*>& colliders = Solid::Of(object).colliders;
    if (colliders.empty()) return nullptr;
    // An index that fits no child, such as -1, stands for the first collider.
    return colliders[child >= 0 && child < std::ssize(colliders) ? child : 0];
}

Vec3 VelocityBefore(const Collider& collider, Vec3 point) {
    const Ref<RigidBody>& body = collider.Internals().body;
    if (!body) return {};
    const RigidBody::Native& native = body->Internals();
    // The velocity of the body's material at `point`: its own plus what its spin adds there.
    return native.velocityBefore +
           Cross(native.spinBefore, point - FromBullet(native.solver.getCenterOfMassPosition()));
}

void Record(Collider* a, Collider* b, const btManifoldPoint& point) {
    Vec3 normal = FromBullet(point.m_normalWorldOnB);
    // The lower id goes first, so a pair finds its one Touch whichever way round the solver has
    // it. Bullet's normal points from B to A, so it turns with the swap.
    if (a->Internals().id > b->Internals().id) {
        std::swap(a, b);
        normal = -normal;
    }
    const auto found = std::ranges::find_if(
        touches, [&](const Touch& touch) { return touch.first.Pointer() == a && touch.second.Pointer() == b; });
    Touch& touch = found != touches.end() ? *found : touches.emplace_back(Touch{a, b});
    const Vec3 place = FromBullet(point.getPositionWorldOnB());
    // The step's first point clears the points of the step before; later ones add to it.
    if (!std::exchange(touch.touchedNow, true)) {
        touch.pointCount = 0;
        // Kept from the first step of a hit, since by the second the solver has already changed
        // the velocities.
        if (touch.age == 0 || touch.age >= kStepsOfAHit)
            touch.relativeVelocity = VelocityBefore(*b, place) - VelocityBefore(*a, place);
    }
    // Points beyond the eighth are not listed, but their impulse still counts.
    if (touch.pointCount < kMostPoints) touch.points[touch.pointCount++] = {place, normal};
    touch.impulse += normal * point.getAppliedImpulse();
}

void GatherFromSolver() {
    btDispatcher& dispatcher = *Space::AsItIs().Solver().getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Skips points that are still apart and passed on no impulse.
            if (point.getDistance() > 0 && point.getAppliedImpulse() <= 0) continue;
            Collider* a = ColliderAt(*manifold.getBody0(), point.m_index0);
            Collider* b = ColliderAt(*manifold.getBody1(), point.m_index1);
            if (a && b) Record(a, b, point);
        }
    }
}

// Works on a copy, as it turns the touch round for the second side. The references are tested
// again before each side and each component, because a callback may destroy either collider.
void Send(Touch touch, void (Component::*callback)(const Contact&)) {
    for (int side = 0; side < 2 && touch.first && touch.second; ++side) {
        const Contact contact{touch.first, touch.second, std::span(touch.points.data(), touch.pointCount),
                              touch.impulse, touch.relativeVelocity};
        Notify(touch.first, [&](Component& component) {
            if (contact.other) (component.*callback)(contact);
        });
        std::swap(touch.first, touch.second);
        for (ContactPoint& point : touch.points) point.normal = -point.normal;
        touch.impulse = -touch.impulse;
        touch.relativeVelocity = -touch.relativeVelocity;
    }
}

}  // namespace

void ReportContacts() {
    GatherFromSolver();
    for (Touch& touch : touches) {
        const bool touched = std::exchange(touch.touchedNow, false);
        touch.stepsApart = touched ? 0 : touch.stepsApart + 1;
        // A touch made in this step only reaches age 1 and keeps its impulse. The next step makes
        // it 2 and sends the start with the impulse of both, even if the solids have parted by
        // then.
        if (++touch.age < kStepsOfAHit) continue;
        if (touch.age == kStepsOfAHit) {
            Send(touch, &Component::OnContactStart);
        } else if (touched) {
            Send(touch, &Component::OnContactStay);
        } else if (touch.stepsApart == kStepsToPart) {
            // Carries the last points known, with no impulse. Solids that meet again after five
            // steps apart get neither an end nor a new start.
            Send(touch, &Component::OnContactEnd);
        }
        touch.impulse = {};
    }
    // A touch that has lost a collider goes without an end callback.
    std::erase_if(touches, [](const Touch& it) { return !it.first || !it.second || it.stepsApart >= kStepsToPart; });
}

}  // namespace ct::physics
