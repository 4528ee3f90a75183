#pragma once

#include "game/world/Waypoints.h"

namespace ct {

/// One lane that traffic follows, in driving order. Routes do not join: a car loops on its own, or leaves at the end of
/// a `oneWay` one. Cars appear only at its points.
class TrafficRoute : public Waypoints {
public:
    bool dontLoop = false;                 ///< The editor does not draw the closing segment.
    float sideShiftOffset = 0;             ///< m to the left.
    float alignByHeightOffset = 1;         ///< m.
    float intermediatePointsOffset = 100;  ///< m.

    // For authoring.
    void AlignByGround();
    /// Moves the inner points sideways by `sideShiftOffset`.
    void Shift();
    void AddIntermediateWaypoints() { SplitLongSegments(intermediatePointsOffset); }

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnDrawGizmos() override;
};

/// A place where a traffic car may appear.
struct RoutePoints {
    int pointId = 0;
    Ref<TrafficRoute> myRoute;

    Vec3 Point() const { return myRoute->points[pointId]; }
};

}  // namespace ct
