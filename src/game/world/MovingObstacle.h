#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// Slides or swings its object out of a course and back, over and over. It needs a kinematic body.
class MovingObstacle : public Component {
public:
    Vec3 travel;       ///< m, at the far end of the cycle.
    Vec3 swing;        ///< Degrees about its own axes.
    float period = 7;  ///< s.
    float startPhase = 0;

    /// 0..1: in the way at 0, and farthest from it at 0.5.
    float Phase() const { return Repeat(startPhase + seconds / period, 1); }
    /// Where it is while in the way.
    Vec3 Home() const { return homePosition; }
    void Restart() { seconds = 0; }

    void Fields(FieldList& fields) override { CT_FIELDS(fields, travel, swing, period, startPhase); }
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    Vec3 homePosition;
    Quat homeRotation;
    float seconds = 0;
};

}  // namespace ct
