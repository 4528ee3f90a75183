#pragma once

// Private to this folder's sources.

#include <BulletCollision/CollisionDispatch/btUnionFind.h>
#include <btBulletDynamicsCommon.h>

#include <utility>
#include <vector>

namespace ct::physics {

/// The solver's islands, the groups of bodies that touch one another and so are solved together, made only of the
/// bodies that can change in a step: those awake, those that share a contact with anything, which a kinematic body may
/// wake, and the bodies that join them. Bullet numbers every body and sorts them all into islands in every step, where
/// a city's hundreds of props, each asleep on its own, are islands that nothing happens to. The islands made here are
/// those that Bullet would make of the same bodies, under numbers in the same order, so that the solver goes through
/// them and their contacts in the same order.
class Islands {
public:
    /// Has the bodies numbered anew before the next step, as when one comes into the world or leaves it.
    void Renumber() { numbered = false; }
    /// A pass over all of the broadphase's pairs in its order, as the dispatcher's in each step, tells those that join
    /// islands here, so that they need not be looked for again.
    void BeginJoins() { joined.clear(); }
    void Join(const btCollisionObject& a, const btCollisionObject& b) { joined.emplace_back(&a, &b); }
    void EndJoins() { joinsTold = true; }
    /// For a step in which Bullet makes the islands itself.
    void ForgetJoins() { joinsTold = false; }
    /// Puts each body's island into the manager's union of them, for a world without joints or predicted contacts.
    void Find(btCollisionWorld& world, btUnionFind& islands);

private:
    void Number(const btCollisionObjectArray& objects);
    /// In the numbering of the bodies that are neither fixed nor kinematic, as Bullet's: -1 for the others.
    int NumberOf(const btCollisionObject& object) const { return numberOf[object.getWorldArrayIndex()]; }
    /// Of the group that `body` is in, among those that the joins make in this step.
    int Root(int body);
    void Take(int body);

    bool numbered = false;
    std::vector<btCollisionObject*> bodies;  ///< By number.
    std::vector<int> numberOf;               ///< By place in the world's list.
    std::vector<std::pair<const btCollisionObject*, const btCollisionObject*>> joined;
    bool joinsTold = false;                  ///< Since the last step.
    std::vector<std::pair<int, int>> joins;  ///< The pairs that join islands, in the broadphase's order.
    std::vector<int> starts;                 ///< The bodies awake or in a contact.
    std::vector<int> chosen;                 ///< The bodies whose islands are made, by number.
    std::vector<int> parents;                ///< Towards the root of each body's group, by number.
    std::vector<int> slots;                  ///< Of each chosen body in the union of islands, by number.
    /// The step in which each body was reached by a join or a start, became the root of a group that a start is in,
    /// and was chosen.
    std::vector<uint32_t> reached, wanted, taken;
    uint32_t generation = 0;
};

}  // namespace ct::physics
