#include "platform/physics/Islands.h"

#include <algorithm>

namespace ct::physics {

void Islands::Number(const btCollisionObjectArray& objects) {
    bodies.clear();
    numberOf.assign(objects.size(), -1);
    for (int i = 0; i < objects.size(); ++i) {
        btCollisionObject& object = *objects[i];
        if (object.isStaticOrKinematicObject()) {
            object.setIslandTag(-1);    // As Bullet marks them in every step; a fixed or kinematic body never becomes
            object.setCompanionId(-2);  // one of the others while it is in the world.
            continue;
        }
        numberOf[i] = static_cast<int>(bodies.size());
        bodies.push_back(&object);
    }
    parents.resize(bodies.size());
    slots.resize(bodies.size());
    for (std::vector<uint32_t>* marks : {&reached, &wanted, &taken}) marks->assign(bodies.size(), 0);
    numbered = true;
}

int Islands::Root(int body) {
    if (std::exchange(reached[body], generation) != generation) return parents[body] = body;
    while (parents[body] != body) body = parents[body] = parents[parents[body]];
    return body;
}

void Islands::Take(int body) {
    if (std::exchange(taken[body], generation) != generation) chosen.push_back(body);
}

void Islands::Find(btCollisionWorld& world, btUnionFind& islands) {
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    if (!numbered || static_cast<size_t>(objects.size()) != numberOf.size()) Number(objects);
    ++generation;

    // Islands can change only around a body that is awake, or one in a contact, which a kinematic body wakes.
    starts.clear();
    for (int body = 0; body < static_cast<int>(bodies.size()); ++body) {
        if (bodies[body]->getActivationState() != ISLAND_SLEEPING) starts.push_back(body);
    }
    btDispatcher& dispatcher = *world.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (const btCollisionObject* side : {manifold.getBody0(), manifold.getBody1()}) {
            if (const int body = NumberOf(*side); body >= 0) starts.push_back(body);
        }
    }
    if (!std::exchange(joinsTold, false)) {
        BeginJoins();
        btOverlappingPairCache& pairs = *world.getPairCache();
        const btBroadphasePair* pair = pairs.getOverlappingPairArrayPtr();
        for (int i = 0, count = pairs.getNumOverlappingPairs(); i < count; ++i) {
            const auto& a = *static_cast<const btCollisionObject*>(pair[i].m_pProxy0->m_clientObject);
            const auto& b = *static_cast<const btCollisionObject*>(pair[i].m_pProxy1->m_clientObject);
            if (a.mergesSimulationIslands() && b.mergesSimulationIslands()) Join(a, b);
        }
    }
    joins.clear();
    for (const auto& [a, b] : joined) joins.emplace_back(NumberOf(*a), NumberOf(*b));

    // Every body joined, however indirectly, to one of those, by a union of any kind: only who is joined matters here.
    for (const auto& [a, b] : joins) {
        const int rootOfA = Root(a), rootOfB = Root(b);
        if (rootOfA != rootOfB) parents[rootOfA] = rootOfB;
    }
    for (const int body : starts) wanted[Root(body)] = generation;
    chosen.clear();
    for (const int body : starts) Take(body);
    for (const auto& [a, b] : joins) {
        if (wanted[Root(a)] == generation) Take(a), Take(b);
    }
    std::ranges::sort(chosen);

    // Bullet's own union of them, joined in the same order: the same bodies become the islands' roots, and their
    // numbers among the chosen keep the order of their numbers among all.
    islands.reset(static_cast<int>(chosen.size()));
    for (int slot = 0; slot < static_cast<int>(chosen.size()); ++slot) slots[chosen[slot]] = slot;
    for (const auto& [a, b] : joins) {
        if (taken[a] == generation) islands.unite(slots[a], slots[b]);
    }
    for (int slot = 0; slot < static_cast<int>(chosen.size()); ++slot) {
        btCollisionObject& body = *bodies[chosen[slot]];
        body.setIslandTag(islands.find(slot));
        body.setCompanionId(-1);
        body.setHitFraction(1);
        islands.getElement(slot).m_sz = body.getWorldArrayIndex();
    }
}

}  // namespace ct::physics
