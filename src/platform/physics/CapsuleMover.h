#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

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
    /// What the ground probe found below the feet where a walk ended, when it reached as deep as the fall looks.
    struct Probe {
        bool done = false;
        std::optional<CastHit> hit;
    };

    Vec3 SlideAlongWalls(Vec3 feet, Vec3 step) const;
    /// `depth` is how far below the feet the fall will look for the ground, if that is known before the walk.
    Vec3 Walk(Vec3 feet, Vec3 step, std::optional<float> depth, Probe& below) const;
    float RiseOrFall(Vec3 feet, float rise, const Probe& below);
    /// How far below the feet a fall by `rise`, which is not upwards, looks for the ground.
    float Drop(float rise) const;

    bool grounded = false;
    Vec3 velocity;
};

}  // namespace ct
