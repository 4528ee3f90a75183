#pragma once

#include "platform/physics/Collider.h"

namespace ct {

/// A walker's capsule. It moves only when told to, slides along walls, climbs steps, stays on the ground going
/// downhill, and meets triggers as a body does.
class CapsuleMover : public CapsuleCollider {
public:
    void Fields(FieldList& fields) override;

    float stepHeight = 0.35f;     ///< m.
    float slopeLimit = 50;        ///< Degrees.
    bool overlapRecovery = true;  ///< Pushes itself out of what it is found inside.

    void Move(Vec3 displacement);
    /// After the last Move.
    bool IsGrounded() const { return grounded; }
    /// What the last Move really covered, per second.
    Vec3 Velocity() const { return velocity; }

private:
    Vec3 SlideAlongWalls(Vec3 feet, Vec3 step) const;
    Vec3 Walk(Vec3 feet, Vec3 step) const;
    float RiseOrFall(Vec3 feet, float rise);

    bool grounded = false;
    Vec3 velocity;
};

}  // namespace ct
