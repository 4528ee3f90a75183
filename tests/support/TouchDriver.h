#pragma once

#include "game/vehicle/CarComponents.h"
#include "game/vehicle/CarController.h"
#include "game/world/TrafficCar.h"
#include "game/world/TrafficManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Ui.h"
#include "support/RoutePlanner.h"

namespace ct {

/// One finger on the screen, which rests on whichever control it is told to.
class Finger {
public:
    explicit Finger(int id) : id(id) {}
    Finger(const Finger&) = delete;
    ~Finger() {
        if (!held.empty()) InputFeed::TouchUp(id);
    }

    /// For this frame: on the visible, pressable control whose path ends with `/control`, or off the screen for an
    /// empty name. Going from one control to another takes a frame in the air, as a lifted thumb does.
    void Hold(std::string_view control) {
        if (control == held) return;
        if (!held.empty()) {
            InputFeed::TouchUp(id);
            held.clear();
            return;
        }
        const std::string suffix = Format("/{}", control);
        for (const WidgetInfo& widget : Ui::VisibleWidgets()) {
            if (!widget.pressable || !widget.path.ends_with(suffix)) continue;
            InputFeed::TouchDown(id, widget.rect.Center());
            held = control;
            return;
        }
    }

private:
    int id;
    std::string held;
};

/// Drives the player's car along a planned way with two thumbs on the driving screen, one on the steering arrows and
/// one on the pedals. It slows for bends and for what is ahead, and waits before a leg across other lanes until no
/// traffic will come near it.
class TouchDriver {
public:
    static constexpr float kCruiseKmh = 42;

    TouchDriver(Ref<CarComponents> car, const RoutePlanner::Way& planned)
        : car(car), way(planned.points), crossings(planned.crossings) {
        along.push_back(0);
        for (size_t i = 1; i < way.size(); ++i) along.push_back(along.back() + Distance(Flat(i - 1), Flat(i)));
    }

    /// Places this frame's fingers. True once the car stands at the end of the way.
    bool Drive() {
        constexpr float kArrivedMetres = 1.5f, kStillKmh = 0.5f;
        const CarController& controller = *car->carController();
        const Vec3 position = Level(car->Position());
        FollowProgress(position);
        const float left = along.back() - travelled, kmh = controller.speedKmh;
        if (left < kArrivedMetres && kmh < kStillKmh) {
            thumb.Hold({});
            pedal.Hold("Brake");
            return true;
        }
        if (BackOff(kmh, controller)) return false;
        Steer(position, controller);
        const float wanted = WantedKmh(position, kmh);
        constexpr float kBelowKmh = 1.5f, kAboveKmh = 2.5f;
        pedal.Hold(left < kArrivedMetres || kmh > wanted + kAboveKmh ? "Brake" : kmh < wanted - kBelowKmh ? "Gas" : "");
        return false;
    }

    float MetresLeft() const { return along.back() - travelled; }

private:
    /// A car of traffic that stands nose to nose with this one waits for it to move: this one backs off a little, in
    /// reverse, and lets it go. True while it does.
    bool BackOff(float kmh, const CarController& controller) {
        constexpr float kStillKmh = 1, kPatienceSeconds = 3, kBackSeconds = 1.2f;
        if (backing < 0) {
            blocked = kmh < kStillKmh && facesStillTraffic ? blocked + Time::Delta() : 0;
            if (blocked < kPatienceSeconds && !controller.reverse) return false;
            backing = blocked = 0;
        }
        thumb.Hold({});
        const bool backwards = backing < kBackSeconds;
        if (controller.reverse != backwards) {
            pedal.Hold(backwards || kmh < kStillKmh ? "Reverse" : "Brake");  // The lever moves as a finger comes down.
            return true;
        }
        backing += Time::Delta();
        if (backwards) {
            pedal.Hold("Gas");
            return true;
        }
        backing = -1;
        return false;
    }

    static Vec3 Level(Vec3 v) { return {v.x, 0, v.z}; }
    Vec3 Flat(size_t i) const { return Level(way[i]); }

    /// The level point that far along the way, and straight on beyond its end.
    Vec3 PointAt(float metres) const {
        const size_t last = way.size() - 1;
        if (metres >= along.back())
            return Flat(last) + Normalized(Flat(last) - Flat(last - 1)) * (metres - along.back());
        const size_t i = std::upper_bound(along.begin(), along.end(), std::max(metres, 0.f)) - along.begin() - 1;
        return Lerp(Flat(i), Flat(i + 1), InverseLerp(along[i], along[i + 1], metres));
    }
    Vec3 HeadingAt(float metres) const {
        constexpr float kSpanMetres = 2;
        return Normalized(PointAt(metres + kSpanMetres) - PointAt(metres - kSpanMetres));
    }

    /// How far along the way the car has come: to the nearest point of the next few legs, never back.
    void FollowProgress(Vec3 position) {
        constexpr size_t kLegsAhead = 8;
        float nearest = kInfinity;
        for (size_t i = leg; i + 1 < way.size() && i < leg + kLegsAhead; ++i) {
            const Vec3 a = Flat(i), b = Flat(i + 1);
            const float t = Clamp01(Dot(position - a, b - a) / std::max(Dot(b - a, b - a), 1e-6f));
            const float away = Distance(position, Lerp(a, b, t));
            if (away >= nearest) continue;
            nearest = away;
            leg = i;
            travelled = std::max(travelled, Lerp(along[i], along[i + 1], t));
        }
    }

    /// Towards a point ahead on the way, with a thumb on an arrow for as long as the wheels have not turned far enough.
    void Steer(Vec3 position, const CarController& controller) {
        constexpr float kAheadMetres = 4, kAheadSeconds = 0.55f, kWheelbaseMetres = 2.6f, kIdle = 0.03f;
        const float aheadMetres = kAheadMetres + kAheadSeconds * std::abs(controller.speedLinear);
        const Vec3 aim = PointAt(travelled + aheadMetres) - position;
        const float bearing = SignedAngle(Level(car->Object().Forward()), aim, kUp) * kDegToRad;
        const float wheelDegrees = std::atan(2 * kWheelbaseMetres * std::sin(bearing) / aheadMetres) * kRadToDeg;
        const float wanted = Clamp(wheelDegrees / std::max(controller.maxSteerAngle, 1.f), -1, 1);
        const float now = controller.smoothSteerInput;
        // Lifting the thumb centres the wheels quickly; holding an arrow turns them slowly.
        if (wanted > kIdle && now < wanted && now > -kIdle)
            thumb.Hold("Arrows/Right");
        else if (wanted < -kIdle && now > wanted && now < kIdle)
            thumb.Hold("Arrows/Left");
        else
            thumb.Hold({});
    }

    /// Slow enough for each bend ahead, for whatever stands in the way, and to stop at the end.
    float WantedKmh(Vec3 position, float kmh) {
        constexpr float kBrakingMps2 = 2.5f, kSideGripMps2 = 2.5f, kLookMetres = 50, kSampleMetres = 2;
        constexpr float kBendSpanMetres = 5, kGapMetres = 5, kCommittedMetres = 1, kDecideMetres = 4;
        constexpr float kStillKmh = 1, kPatienceSeconds = 6;
        const auto stoppableIn = [](float metres, float endMps) {
            return std::sqrt(endMps * endMps + 2 * kBrakingMps2 * std::max(metres, 0.f)) * kKmhPerMetrePerSecond;
        };
        float wanted = std::min(kCruiseKmh, stoppableIn(MetresLeft(), 0));
        for (float ahead = 0; ahead < kLookMetres; ahead += kSampleMetres) {
            const float at = travelled + ahead;
            if (at > along.back()) break;
            const float bend = Angle(HeadingAt(at - kBendSpanMetres), HeadingAt(at + kBendSpanMetres)) * kDegToRad;
            const float radius = 2 * kBendSpanMetres / std::max(bend, 1e-3f);
            wanted = std::min(wanted, stoppableIn(ahead, std::sqrt(kSideGripMps2 * radius)));
        }
        const float mps = kmh / kKmhPerMetrePerSecond;
        const float lookMetres = kGapMetres + 2 + mps * mps / (2 * kBrakingMps2);
        const Vec3 towards = Normalized(PointAt(travelled + lookMetres) - position);
        constexpr LayerMask kInTheWay = MaskOf(Layer::kTraffic, Layer::kRemoteCar, Layer::kPedestrian);
        constexpr float kCastRadius = 0.9f;
        facesStillTraffic = false;
        if (const auto hit = Physics::SphereCast(car->Position() + kUp, kCastRadius, towards, lookMetres, kInTheWay)) {
            wanted = std::min(wanted, stoppableIn(hit->distance - kGapMetres, 0));
            const Ref<TrafficCar> other = hit->collider->Object().GetInParents<TrafficCar>();
            facesStillTraffic = hit->distance < kGapMetres + 1 && other && other->speed < kStillKmh;
        }
        for (const size_t crossing : crossings) {
            const float before = along[crossing] - travelled;
            if (crossing < goneAcross || before < kCommittedMetres) continue;
            // Traffic that stands by the junction for long is waiting for this car.
            if (IsClear(crossing, mps, waited < kPatienceSeconds)) {
                if (before < kDecideMetres) goneAcross = crossing + 1, waited = 0;  // Clear this near, it goes.
                break;
            }
            wanted = std::min(wanted, stoppableIn(before - kCommittedMetres, 0));
            if (kmh < kStillKmh) waited += Time::Delta();
            break;
        }
        return wanted;
    }

    /// Whether no car of traffic will come near the leg across other lanes while this car takes it.
    bool IsClear(size_t crossing, float mps, bool countStill) const {
        constexpr float kNearMetres = 80, kMissMetres = 4.5f, kBeyondMetres = 8, kSampleMetres = 2;
        constexpr float kLeastMps = 5, kSpareSeconds = 2, kSampleSeconds = 0.25f, kStillMps = 0.5f;
        constexpr float kPickUpMps2 = 1.5f, kTrafficMps = 13, kMostSeconds = 6;
        const float from = along[crossing], to = along[crossing + 1] + kBeyondMetres;
        const float seconds = std::min((to - travelled) / std::max(mps, kLeastMps) + kSpareSeconds, kMostSeconds);
        std::vector<Vec3> across;
        for (float at = from; at <= to; at += kSampleMetres) across.push_back(PointAt(at));
        const Vec3 here = Level(car->Position()), forward = Level(car->Object().Forward());
        for (const Ref<TrafficCar>& other : TrafficManager::Instance->activeCars) {
            if (!other) continue;
            const Vec3 offset = Level(other->Position()) - here;
            if (Length(offset) > kNearMetres) continue;
            const bool behind = Dot(offset, forward) < 0 && Angle(Level(other->Object().Forward()), forward) < 45;
            if (behind) continue;  // It waits for this car.
            const float speed = Length(Level(other->rb->Velocity()));
            if (!countStill && speed < kStillMps) continue;
            for (float t = 0; t <= seconds; t += kSampleSeconds) {
                // It may speed up, as far as traffic goes.
                const Vec3 there = Ahead(*other, std::min(speed * t + kPickUpMps2 * t * t / 2, kTrafficMps * t));
                if (std::ranges::any_of(across, [&](Vec3 point) { return Distance(point, there) < kMissMetres; }))
                    return false;
            }
        }
        return true;
    }

    /// Where a car of traffic will be after `metres` more along its lane.
    static Vec3 Ahead(const TrafficCar& other, float metres) {
        const TrafficRoute& lane = *other.route;
        Vec3 at = Level(other.Position());
        for (int point = other.currentRoutePoint, legs = 0; legs < lane.Count(); point = lane.After(point), ++legs) {
            const Vec3 next = Level(lane.points[point]);
            const float leg = Distance(at, next);
            if (leg >= metres) return MoveTowards(at, next, metres);
            metres -= leg;
            at = next;
        }
        return at;
    }

    Ref<CarComponents> car;
    std::vector<Vec3> way;
    std::vector<size_t> crossings;
    std::vector<float> along;  ///< m from the start to each point.
    size_t leg = 0;            ///< The part of the way that the car is on.
    float waited = 0;          ///< s standing before the next leg across other lanes.
    size_t goneAcross = 0;     ///< The legs across other lanes before this one are taken.
    bool facesStillTraffic = false;
    float blocked = 0;    ///< s standing with traffic that stands just ahead.
    float backing = -1;   ///< s into backing off, while it does.
    float travelled = 0;  ///< m.
    Finger pedal{7}, thumb{8};
};

}  // namespace ct
