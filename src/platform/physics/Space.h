#pragma once

#include "platform/physics/Bullet.h"
#include "platform/physics/Islands.h"
#include "platform/physics/Physics.h"

namespace ct::physics {

/// Every collider and body that is awake. Colliders report their changes, and are brought up to date when the space is
/// next asked something. Bullet only solves the bodies' motion; queries and triggers use a tree of our own.
class Space {
public:
    /// Up to date with every pose written so far.
    static Space& Current();
    /// For reporting a change.
    static Space& AsItIs();

    void Changed(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    /// By their layers and ignored pairs.
    bool Interact(const Collider& a, const Collider& b) const;
    /// The colliders whose bounds meet `bounds`.
    void EachNear(const Bounds& bounds, Visitor<Collider&> visit);
    void EachTriggerNear(const Bounds& bounds, Visitor<Collider&> visit) { EachNear(triggers, bounds, visit); }
    /// Those of them that are not triggers, in the same order, but for a fixed mesh none of whose triangles lies near:
    /// for what looks for the surfaces around a place, as a walker for walls.
    void EachSolidNear(const Bounds& bounds, Visitor<Collider&> visit);
    std::optional<CastHit> Cast(const Sweep& whole, Triggers triggers, ColliderFilter accept);
    /// At least those that the sweep could meet.
    void EachAlong(const Sweep& sweep, Triggers triggers, Visitor<Collider&> visit);

    btDiscreteDynamicsWorld& Solver() { return world; }
    const std::vector<RigidBody*>& Bodies() const { return bodies; }
    /// Colliders of bodies, walkers, and triggers that have moved.
    const std::vector<Collider*>& Roamers() const { return roamers; }

    std::array<LayerMask, Layer::kCount> ignoredLayers{};

    /// Goes up whenever a trigger comes, goes or moves, or which colliders interact changes: a roamer that has not
    /// moved since it met no trigger meets none in the same version either.
    uint64_t TriggersVersion() const { return triggersVersion; }
    void TriggersChanged() { ++triggersVersion; }

private:
    void EachNear(const btDbvt& tree, const Bounds& bounds, Visitor<Collider&> visit);
    /// The near leaves, kept anew unless they hold all that lies around `volume`.
    const std::vector<const btDbvtNode*>& LeavesAround(const btDbvtVolume& volume);

    /// Does not predict the motion of what sleeps, such as a city's hundreds of lamp posts, nor put it into islands;
    /// and predicts no contacts, as no body sweeps its motion through Bullet.
    class SolverWorld : public btDiscreteDynamicsWorld {
    public:
        SolverWorld(Islands& islands, btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                    btConstraintSolver* constraints, btCollisionConfiguration* configuration)
            : btDiscreteDynamicsWorld(dispatcher, broadphase, constraints, configuration), islands(islands) {}
        void predictUnconstraintMotion(btScalar seconds) override;
        void createPredictiveContacts(btScalar seconds) override;
        void calculateSimulationIslands() override;
        /// Bodies keep no motion state: the space reads their transforms after a step.
        void synchronizeMotionStates() override {}
        void addCollisionObject(btCollisionObject* object, int group, int mask) override;
        void removeCollisionObject(btCollisionObject* object) override;
        void addRigidBody(btRigidBody* body) override;
        void addRigidBody(btRigidBody* body, int group, int mask) override;
        void removeRigidBody(btRigidBody* body) override;

    private:
        Islands& islands;
    };

    class Dispatcher : public btCollisionDispatcher {
    public:
        Dispatcher(Islands& islands, btCollisionConfiguration* configuration)
            : btCollisionDispatcher(configuration), islands(islands) {}
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
        /// Goes through the pairs in Bullet's own order, passing over those of two sleepers without a call for each,
        /// and tells the islands those that join two.
        void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                       btDispatcher* dispatcher) override;

    private:
        Islands& islands;
    };

    Space();
    void Insert(Collider& collider);
    void Move(Collider& collider);
    void SetRoaming(Collider& collider);

    /// Bullet keeps pools of 4,096 contact manifolds and pair algorithms by default, about 4 MB written at start. A
    /// busy street holds about seventy manifolds and 1,600 pairs; beyond its pools Bullet takes from the heap.
    static btDefaultCollisionConstructionInfo PoolSizes();

    btDefaultCollisionConfiguration configuration{PoolSizes()};
    Islands islands;
    Dispatcher dispatcher{islands, &configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraints;
    SolverWorld world{islands, &dispatcher, &broadphase, &constraints, &configuration};
    /// Triggers are few and looked for by everything that roams, so they have a tree apart. So do the few colliders
    /// as wide as a map, such as its ground: among the others they would widen every box above them.
    btDbvt solids, vast, triggers;
    btAlignedObjectArray<const btDbvtNode*> treeStack;
    /// Goes up whenever a leaf comes, goes or changes its box in any of the trees, a tree is rebuilt, or a fixed mesh
    /// moves.
    uint64_t treesVersion = 1;
    /// The leaves of `solids` and `vast` around the last short sweep or search that found none kept, in the order of a
    /// search through the trees: a car's four wheels look for the ground one after another, with nothing moved in
    /// between, and the last three of them take their leaves from here instead of searching the trees from the top, as
    /// a walker's look at the ground takes those of its search for walls. A fixed mesh none of whose triangles lies
    /// around is left out, as the town's ground of the kinds that a road is not.
    struct NearLeaves {
        btDbvtVolume around;
        uint64_t version = 0;
        std::vector<const btDbvtNode*> leaves;
    } nearLeaves;
    std::vector<Ref<Collider>> pending;
    std::vector<RigidBody*> bodies;
    std::vector<Collider*> roamers;
    uint64_t triggersVersion = 1;
};

/// Against one collider that is in the space.
std::optional<CastHit> CastAt(const Collider& collider, const Sweep& sweep);
/// Each part of the collider's surface within `radius` of `segment`, in the world.
void EachGap(const Collider& collider, const Segment& segment, double radius, Visitor<const Gap&> visit);
/// Calls the components beside a collider, and those beside its body.
void Notify(const Ref<Collider>& collider, Visitor<Component&> call);

void ReportContacts();
void ReportTriggers();

}  // namespace ct::physics
