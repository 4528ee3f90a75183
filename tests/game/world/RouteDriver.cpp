/*
 * Drives a car along a given route through the virtual pedal and steering axes. The constructor
 * cuts the route into legs of one direction and lowers their speeds to what bends and braking
 * allow. Drive then has to be called again and again: it moves on along the points, stops at the
 * end of a leg, changes direction and goes on to the next. The axes are shared by the whole game,
 * and the destructor sets them back to zero.
 */
#include "game/world/RouteDriver.h"

#include "game/vehicle/CarController.h"
#include "game/world/MovingObstacle.h"
#include "platform/input/VirtualInput.h"
#include "platform/scene/World.h"

namespace ct {
namespace {

constexpr float kCornering = 6.5f, kBraking = 5, kGentleBraking = 1.5f;  // m/s².
constexpr float kWaitBeforeObstacle = 5;                                 // m.
constexpr Vec2 kPhaseToGo{0.17f, 0.42f};

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

RouteDriver::RouteDriver(Ref<CarComponents> car, const Json& route, std::optional<Vec3> stopAt)
    : car(car), obstacles(World::FindAll<MovingObstacle>()), stopAt(std::move(stopAt)) {
    for (const Json& entry : route) {
        const float kmh = entry[3].Float();
        // A negative speed means reversing, and each change of sign opens a new leg: 30, 30, -8,
        // -8, 20 gives three. The points keep the speed without its sign, in m/s.
        if (legs.empty() || legs.back().reversing != (kmh < 0)) legs.push_back({{}, kmh < 0});
        legs.back().points.push_back(
            {{entry[size_t{0}].Float(), entry[1].Float(), entry[2].Float()}, std::abs(kmh) / kKmhPerMetrePerSecond});
    }
    std::ranges::for_each(legs, PlanSpeeds);
}

RouteDriver::~RouteDriver() {
    VirtualInput::SetAxis("Horizontal", 0);
    VirtualInput::SetAxis("Vertical", 0);
}

void RouteDriver::PlanSpeeds(Leg& leg) {
    constexpr int kSpan = 4;
    std::vector<Point>& points = leg.points;
    // Runs from back to front because each speed depends on the final speed of the next point.
    for (int i = std::ssize(points) - 2; i >= 0; --i) {
        if (i >= kSpan && i + kSpan < std::ssize(points)) {
            const Vec3 before = Flat(points[i].at - points[i - kSpan].at),
                       after = Flat(points[i + kSpan].at - points[i].at);
            // Radius is length over turning angle: 4 m with a turn of 0.4 rad gives 10 m, and so
            // at most about 8.1 m/s. The lower bound keeps a straight from dividing by zero.
            const float radius = Length(before) / std::max(Angle(before, after) * kDegToRad, 1e-4f);
            points[i].speed = std::min(points[i].speed, std::sqrt(kCornering * radius));
        }
        const float room = Distance(points[i].at, points[i + 1].at);
        // The highest speed from which the car can still brake to the next one: 5 m/s in 2 m
        // allows about 6.7 m/s.
        points[i].speed =
            std::min(points[i].speed, std::sqrt(points[i + 1].speed * points[i + 1].speed + 2 * kBraking * room));
    }
}

/// Pure pursuit from the rear axle, of a point that runs on straight past the leg's end.
float RouteDriver::Steering(const Leg& leg, Vec3 axle) const {
    const CarController& controller = *car->carController();
    const float reach = 2.2f + 0.42f * std::abs(controller.speedLinear);
    size_t ahead = pointIndex;
    while (ahead + 1 < leg.points.size() && Length(Flat(leg.points[ahead].at - axle)) < reach) ++ahead;
    // Needs a leg of at least two points.
    const Vec3 onward = Normalized(leg.points.back().at - leg.points[leg.points.size() - 2].at);
    const Vec3 target =
        leg.points[ahead].at + (ahead + 1 == leg.points.size()
                                    ? onward * std::max(reach - Dot(leg.points[ahead].at - axle, onward), 0.f)
                                    : Vec3{});
    const Vec3 local = Flat(car->Object().InverseTransformDirection(Flat(target - axle)));
    const float wheelbase = Distance(controller.wheels[0].wc->Position(), controller.wheels[2].wc->Position());
    // The steering angle of the circle through axle and target: wheelbase 2.5, 1 m aside and 5 m
    // away give about 11 degrees. It holds for a target behind the car too, so reversing needs no
    // change of sign.
    const float degrees = std::atan(2 * wheelbase * local.x / LengthSquared(local)) * kRadToDeg;
    const float lock = Lerp(controller.maxSteerAngle, controller.wheels[0].wc->perfectSlipAngle,
                            controller.speedLinear * kKmhPerMetrePerSecond / controller.steerLimitMaxSpeed);
    return Clamp(degrees * (1 + 0.04f * std::max(controller.speedLinear, 0.f)) / lock, -1, 1);
}

float RouteDriver::MetresToNextStop(const Leg& leg, Vec3 axle) const {
    const Vec3 travel = car->Object().Forward() * (leg.reversing ? -1.f : 1.f);
    const bool last = &leg == &legs.back();
    float metres = kInfinity;
    if (leg.points.size() - pointIndex < 16) {
        const Vec3 way = last && stopAt ? *stopAt - car->Position() : leg.points.back().at - axle;
        // Near the stop the distance is signed, so it turns negative once the car has passed the
        // point. A last leg without a place to stop at leaves it infinite.
        if (!last || stopAt) metres = Length(Flat(way)) > 3 ? Length(Flat(way)) : Dot(way, travel);
    }
    for (const Ref<MovingObstacle>& obstacle : obstacles) {
        const Vec3 local = car->Object().InverseTransformPoint(obstacle->Home());
        const bool open = obstacle->Phase() > kPhaseToGo.x && obstacle->Phase() < kPhaseToGo.y;
        const float room = local.z - kWaitBeforeObstacle, speed = car->carController()->speedLinear;
        // A car too fast to stop in time drives on: at 10 m/s it needs about 4.7 m of room,
        // reckoned with braking at 9 m/s².
        const bool canStop = room > -0.8f && speed * speed < 2 * 9 * std::max(room + 0.8f, 0.f) + 1;
        if (!open && canStop && std::abs(local.x) < 4) metres = std::min(metres, room * 2.5f);
    }
    return metres;
}

void RouteDriver::Drive() {
    const CarController& controller = *car->carController();
    const Leg& leg = legs[legIndex];
    const Vec3 axle = (controller.wheels[2].wc->Position() + controller.wheels[3].wc->Position()) / 2.f;
    const auto away = [&](size_t i) { return Length(Flat(leg.points[i].at - axle)); };
    // Moves on while the next point is at least as near as this one, and never back.
    for (; pointIndex + 1 < leg.points.size() && away(pointIndex + 1) <= away(pointIndex); ++pointIndex) ++passed;

    VirtualInput::Release("AutomaticGearChangeDirection");
    // Releasing on each call and pressing on every fourth frame gives a fresh press until the
    // direction matches.
    if (controller.reverse != leg.reversing && Time::FrameCount() % 4 == 0)
        VirtualInput::Press("AutomaticGearChangeDirection");

    const float speed = std::abs(controller.speedLinear), room = MetresToNextStop(leg, axle);
    const size_t soon = std::min(pointIndex + 1 + static_cast<size_t>(speed * 0.25f), leg.points.size() - 1);
    const bool loose = controller.wheels[0].surfaceTypeId >= 0;
    const float wanted =
        std::min(leg.points[soon].speed * (loose ? 0.82f : 1), std::sqrt(2 * kGentleBraking * std::max(room, 0.f)));
    const bool stopping = room < 0.08f || controller.reverse != leg.reversing;
    const float shortfall = wanted - speed;
    // At the wanted speed the throttle stays at 0.45 and fades to 0.03 at 0.6 m/s too fast; beyond
    // that the car brakes, at 1 m/s too fast with half force.
    VirtualInput::SetAxis("Vertical", stopping            ? -1
                                      : shortfall > -0.6f ? Clamp01(0.45f + shortfall * 0.7f)
                                                          : Clamp(shortfall * 0.5f, -1, 0));
    VirtualInput::SetAxis("Horizontal", Steering(leg, axle));

    // The count of points left keeps a halt before an obstacle from passing for the end of the
    // leg.
    if (room >= 0.08f || speed > 0.1f || leg.points.size() - pointIndex > 7) return;
    parked = &leg == &legs.back();
    if (!parked) ++legIndex, pointIndex = 0;
}

}  // namespace ct
