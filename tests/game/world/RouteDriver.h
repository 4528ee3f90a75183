#pragma once

#include "game/vehicle/CarComponents.h"

namespace ct {

class MovingObstacle;

/// Follows a mission's reference route through the game's own inputs, as a careful player would.
class RouteDriver {
public:
    /// `route` lists (x, y, z, km/h); the speed is negative where the car reverses. With `stopAt`, it parks there.
    RouteDriver(Ref<CarComponents> car, const Json& route, std::optional<Vec3> stopAt);
    ~RouteDriver();

    /// Sets this frame's inputs.
    void Drive();
    bool Parked() const { return parked; }
    /// How many of the route's points lie behind.
    size_t Progress() const { return passed; }

private:
    struct Point {
        Vec3 at;
        float speed = 0;  ///< m/s.
    };
    /// A stretch that is driven in one direction.
    struct Leg {
        std::vector<Point> points;
        bool reversing = false;
    };

    static void PlanSpeeds(Leg& leg);
    float Steering(const Leg& leg, Vec3 axle) const;
    float MetresToNextStop(const Leg& leg, Vec3 axle) const;

    Ref<CarComponents> car;
    std::vector<Leg> legs;
    std::vector<Ref<MovingObstacle>> obstacles;
    std::optional<Vec3> stopAt;
    size_t legIndex = 0, pointIndex = 0, passed = 0;
    bool parked = false;
};

}  // namespace ct
