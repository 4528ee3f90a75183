#pragma once

#include "game/world/Waypoints.h"

namespace ct {

/// The centre line of a footpath. People walk it both ways, each on their right, and turn back at the ends of a
/// `oneWay` one. They appear only at its points.
class PedestrianRoute : public Waypoints {
public:
    static constexpr float maxWaypointsInterval = 40;  ///< m.

    float width = 1;               ///< m from the centre line to each walking line.
    bool finishedDrawing = false;  ///< The last point leads to the first, unless the path is `oneWay`.
    float addedWaypointSize = 1.5f;
    std::vector<Vec3> addedWaypoints;  ///< Marked in the editor.

    /// Where a walker passes that point; `reverse` is against the points' order.
    Vec3 GetPoint(int index, bool reverse) const;
    /// For authoring: halves segments that are too long.
    void AddIntermediateWaypoints();

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnDrawGizmos() override;

private:
    bool IsClosed() const { return finishedDrawing && !oneWay; }
};

/// A place where a pedestrian may appear.
struct PedestrianRoutePoint {
    int pointId = 0;
    Ref<PedestrianRoute> myRoute;

    Vec3 Point() const { return myRoute->points[pointId]; }
};

}  // namespace ct
