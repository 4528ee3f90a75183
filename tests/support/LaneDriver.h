#pragma once

#include "game/vehicle/CarController.h"
#include "game/world/TrafficCar.h"
#include "game/world/TrafficManager.h"
#include "platform/input/VirtualInput.h"
#include "platform/physics/Physics.h"

namespace ct {

/// Drives the player's car round one of traffic's lanes through the game's own inputs, keeping its distance.
class LaneDriver {
public:
    /// The lane with a point nearest to `place`, from that point on.
    LaneDriver(Ref<CarComponents> car, Vec3 place) : car(car) {
        const auto away = [&](const RoutePoints& it) { return Distance(it.Point(), place); };
        const RoutePoints start = std::ranges::min(TrafficManager::Instance->routePoints, {}, away);
        lane = start.myRoute;
        next = lane->After(start.pointId);
    }
    ~LaneDriver() {
        VirtualInput::SetAxis("Horizontal", 0);
        VirtualInput::SetAxis("Vertical", 0);
    }

    /// The pose on the lane from which it means to go on.
    Vec3 LastPoint() const { return lane->points[lane->Before(next)]; }
    Quat Heading() const { return LookRotation(ProjectOnPlane(lane->points[next] - LastPoint(), kUp)); }

    /// Sets this frame's inputs.
    void Drive(float kmh = 45) {
        constexpr float kCornerKmh = 17, kFullLockDegrees = 32, kLookAheadMetres = 18;
        const SceneObject& body = car->Object();
        const float speed = car->carController()->speedKmh;
        if (Distance(body.Position(), lane->points[next]) < 4 + speed / 20) next = lane->After(next), ++pointsPassed;
        const Vec3 way = ProjectOnPlane(lane->points[next] - body.Position(), kUp);
        const float bearing = SignedAngle(ProjectOnPlane(body.Forward(), kUp), way, kUp);
        const float turn = Angle(way, lane->points[lane->After(next)] - lane->points[next]) + std::abs(bearing);
        float wanted = Lerp(kmh, kCornerKmh, InverseLerp(4, 16, turn) * InverseLerp(40, 15, Length(way)));
        if (Physics::SphereCast(body.Position() + kUp, 0.8f, body.Forward(), kLookAheadMetres, MaskOf(Layer::kTraffic)))
            wanted = -5;
        VirtualInput::SetAxis("Horizontal", Clamp(bearing / kFullLockDegrees, -1, 1));
        VirtualInput::SetAxis("Vertical", Clamp((wanted - speed) / 6, -1, 1));
    }

    int pointsPassed = 0;

private:
    Ref<CarComponents> car;
    Ref<TrafficRoute> lane;
    int next = 0;
};

}  // namespace ct
