/*
 * Offers a lane's points to the traffic manager at start and gives the editor tools to shape them.
 * Without a manager the route registers nowhere and no traffic uses it.
 */
#include "game/world/TrafficRoute.h"

#include "game/world/TrafficManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/Gizmos.h"

namespace ct {
namespace {

constexpr float kAlignReachMetres = 1000;
constexpr float kHeightOverGround = 0.1f;

}  // namespace

void TrafficRoute::AlignByGround() {
    for (Vec3& point : points) {
        // Starting above the point lets the ray find ground that the point has sunk under, up to
        // `alignByHeightOffset`. A point with no ground below it stays where it is.
        const Vec3 above = point + kUp * alignByHeightOffset;
        if (const auto hit = Physics::Raycast(above, kDown, kAlignReachMetres, MaskOf(Layer::kGround)))
            point = hit->point + kUp * kHeightOverGround;
    }
}

void TrafficRoute::Shift() {
    // The end points lack a neighbour on one side to take a direction from, so they stay.
    for (int i = 1; i + 1 < Count(); ++i)
        points[i] += Cross(Normalized(points[i + 1] - points[i - 1]), kUp) * sideShiftOffset;
}

void TrafficRoute::Fields(FieldList& fields) {
    Waypoints::Fields(fields);
    CT_FIELDS(fields, dontLoop, sideShiftOffset, alignByHeightOffset, intermediatePointsOffset);
    fields.Button("AlignByGround", [this] { AlignByGround(); });
    fields.Button("Shift", [this] { Shift(); });
    fields.Button("AddIntermediateWaypoints", [this] { AddIntermediateWaypoints(); });
}

void TrafficRoute::OnStart() {
    if (TrafficManager::Instance) TrafficManager::Instance->RegisterTrafficRoute(*this);
}

void TrafficRoute::OnDrawGizmos() {
    // Five points give five arrows on a loop, and four when the closing segment is left out.
    for (int i = 0; i < Count() - (oneWay || dontLoop ? 1 : 0); ++i)
        Gizmos::DrawArrow(points[i], points[After(i)], color);
}

}  // namespace ct
