/*
 * Turns a centre line into two walking lines, one for each direction, and registers the route with
 * PedestriansManager, if there is one, so that walkers can appear at its points.
 */
#include "game/world/PedestrianRoute.h"

#include "game/world/PedestriansManager.h"
#include "platform/render/Gizmos.h"

namespace ct {

Vec3 PedestrianRoute::GetPoint(int index, bool reverse) const {
    const Vec3 point = points.at(index);
    // The last point of an open path has no successor, so it takes the direction of the segment
    // that leads to it.
    const Vec3 heading =
        index + 1 < Count() || IsClosed() ? points[After(index)] - point : point - points[Before(index)];
    return point + Cross(kUp, Normalized(heading)) * (reverse ? -width : width);
}

// The new points go to addedWaypoints and not to points, which GetPoint reads.
void PedestrianRoute::AddIntermediateWaypoints() {
    std::ranges::copy(SplitLongSegments(maxWaypointsInterval), std::back_inserter(addedWaypoints));
}

void PedestrianRoute::Fields(FieldList& fields) {
    Waypoints::Fields(fields);
    CT_FIELDS(fields, width, finishedDrawing, addedWaypointSize, addedWaypoints);
    fields.Button("AddIntermediateWaypoints", [this] { AddIntermediateWaypoints(); });
}

void PedestrianRoute::OnStart() {
    if (PedestriansManager::Instance) PedestriansManager::Instance->RegisterRoute(*this);
}

void PedestrianRoute::OnDrawGizmos() {
    // Four points make four segments when closed, but three when open.
    for (int i = 0; i < Count() - (IsClosed() ? 0 : 1); ++i) {
        for (const bool reverse : {false, true})
            Gizmos::DrawLine(GetPoint(i, reverse), GetPoint(After(i), reverse), color);
    }
    for (const Vec3& point : addedWaypoints) Gizmos::DrawSphere(point, addedWaypointSize, color);
}

}  // namespace ct
