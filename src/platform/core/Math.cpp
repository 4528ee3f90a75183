/*
 * Does the arithmetic behind movement, angles, rotations, noise and boxes. Float and vector
 * versions share the templates in the unnamed namespace, and the angle versions reduce to the
 * plain ones by aiming at the current angle plus DeltaAngle, the shortest turn. The rotation
 * builders lean on one another: LookRotation falls back on FromToRotation, which falls back on
 * AngleAxis. No state is kept between calls; a damped motion lives in the velocity that its caller
 * passes by reference.
 */
#include "platform/core/Math.h"

namespace ct {
namespace {

// Casting a float that int cannot hold is undefined, hence the clamp. It runs in double because
// float cannot represent 2147483647 and would round the limit up to 2147483648, one too many. 1e10
// gives 2147483647.
int Saturate(float whole) {
    if (std::isnan(whole)) return 0;
    return static_cast<int>(
        std::clamp<double>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <class Vector>
Vector Shortened(Vector v, float maxLength) {
    // The test for a positive length matters when `maxLength` is negative: a zero vector would
    // then divide by zero.
    const float length = glm::length(v);
    return length > maxLength && length > 0.f ? v * (maxLength / length) : v;
}

template <class Vector>
Vector StepTowards(Vector current, Vector target, float maxStep) {
    // Testing for zero distance keeps a negative `maxStep` from dividing by zero. Otherwise such a
    // step moves away from the target.
    const float distance = glm::length(target - current);
    return distance == 0.f || distance <= maxStep ? target : current + (target - current) * (maxStep / distance);
}

/// The exact solution of a critically damped spring over one step, stopped at the target.
template <class Value>
Value Damp(Value current, Value target, Value& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0.f) return current;
    smoothTime = std::max(smoothTime, 1e-4f);
    const float rate = 2.f / smoothTime;
    const float decay = std::exp(-rate * deltaTime);
    // Shortening the offset limits how hard the spring pulls, and so its speed. `current - offset`
    // below then stands in for the target; with an infinite `maxSpeed` it is the target.
    const Value offset = Shortened(current - target, maxSpeed * smoothTime);
    const Value drift = (velocity + rate * offset) * deltaTime;
    // From 0 to 10 at rest, with a smooth time of 1 and a step of 0.5: rate is 2, decay 0.368,
    // offset -10 and drift -10, so next is 10 - 20 * 0.368 = 2.64 and the velocity becomes 7.36.
    const Value next = current - offset + (offset + drift) * decay;
    velocity = (velocity - rate * drift) * decay;
    // The product turns positive once `next` lies beyond the target. The value then stops there,
    // and its velocity is cleared so that the next call does not carry it past.
    if (glm::dot(target - current, next - target) <= 0.f) return next;
    velocity = Value(0.f);
    return target;
}

// Hashes the cell's corner to one of eight unit directions and returns the dot product with the
// offset from that corner. The unsigned casts let negative cells wrap in a defined way. The top
// three bits choose the direction, and the sine is the cosine six entries on: direction 2 gives
// cosine 0 and sine 1.
float NoiseSlope(int cellX, int cellY, float x, float y) {
    uint32_t hash = static_cast<uint32_t>(cellX) * 0x9E3779B1u ^ static_cast<uint32_t>(cellY) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du + 0x68E31DA4u;
    hash = (hash ^ hash >> 13) * 0x297A2D39u;
    constexpr float kDiagonal = 0.70710678f;
    constexpr float kCosines[] = {1, kDiagonal, 0, -kDiagonal, -1, -kDiagonal, 0, kDiagonal};
    const uint32_t direction = hash >> 29;
    return kCosines[direction] * x + kCosines[(direction + 6) % 8] * y;
}

}  // namespace

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3.f - 2.f * t));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) { return StepTowards(current, target, maxStep); }
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) { return StepTowards(current, target, maxStep); }

// The tolerance is relative, so nothing but zero itself is approximately zero.
bool Approximately(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b)); }
int RoundToInt(float value) { return Saturate(std::nearbyint(value)); }
int FloorToInt(float value) { return Saturate(std::floor(value)); }
int CeilToInt(float value) { return Saturate(std::ceil(value)); }

// Floor makes negatives wrap upwards: -90 in 360 gives 270. Rounding can still yield `length`
// itself for a tiny negative value, and the clamp stops it going further. A zero `length` gives
// NaN.
float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0.f, length); }
// With length 3, a value of 4 gives 3 - |4 - 3| = 2, on the way back down.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2.f) - length); }

// From 350 to 10 is 20, from 10 to 350 is -20, and a half turn comes out as 180.
float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360.f);
    return turn > 180.f ? turn - 360.f : turn;
}
// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }
float MoveTowardsAngle(float current, float target, float maxStep) {
    return MoveTowards(current, current + DeltaAngle(current, target), maxStep);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return Damp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return Damp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return Damp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vec2 Normalized(Vec2 v) { return Vec2(Normalized(Vec3(v, 0.f))); }
Vec2 ClampLength(Vec2 v, float maxLength) { return Shortened(v, maxLength); }
Vec3 ClampLength(Vec3 v, float maxLength) { return Shortened(v, maxLength); }

Vec3 Project(Vec3 v, Vec3 onto) {
    const float squared = LengthSquared(onto);
    return squared > 0.f ? onto * (Dot(v, onto) / squared) : Vec3{};
}
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

float Angle(Vec2 a, Vec2 b) { return Angle(Vec3(a, 0.f), Vec3(b, 0.f)); }
float Angle(Vec3 a, Vec3 b) {
    if (LengthSquared(a) * LengthSquared(b) < 1e-30f) return 0.f;
    // atan2 stays accurate near 0 and 180, where an arccosine loses digits, and the vectors need
    // no normalising because their lengths scale both arguments alike.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg;
}
float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // q and -q are the same rotation; the absolute value of w picks the shorter way, so the result
    // is within 0..180.
    return 2.f * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
}
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The third column is the turned forward axis, and `level` is the cosine of pitch. When it
    // vanishes only yaw and roll combined can be known: pitch 90, yaw 50, roll 20 reads back as
    // 90, 30, 0.
    const double level = std::hypot(m[2].x, m[2].z);
    const bool vertical = level < 1e-5;  // Yaw and roll then turn about one axis; yaw takes it all.
    const glm::dvec3 radians{std::atan2(-m[2].y, level),
                             vertical ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z),
                             vertical ? 0.0 : std::atan2(m[0].y, m[1].y)};
    Vec3 degrees = glm::degrees(radians);
    constexpr float kRoundingNoise = 1e-4f;  // Must read as 0, not as 360.
    for (int i = 0; i < 3; ++i)
        degrees[i] = degrees[i] < -kRoundingNoise ? degrees[i] + 360.f : std::max(0.f, degrees[i]);
    return degrees;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3{} ? Quat{} : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{}) return {};
    const Vec3 right = Normalized(Cross(up, forward));
    // No right axis exists when `up` is parallel to `forward` or zero.
    if (right == Vec3{}) return FromToRotation(kForward, forward);
    return glm::normalize(glm::quat_cast(Mat3{right, Cross(forward, right), forward}));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from), to = Normalized(to);
    const float cosine = Dot(from, to);
    // For opposite vectors both parts of the quaternion below vanish, so it makes a half turn
    // about a perpendicular axis instead. kUp replaces kRight where `from` runs close to x.
    if (cosine < -0.999999f) return AngleAxis(180.f, Cross(from, std::abs(from.x) < 0.9f ? kRight : kUp));
    // One plus the cosine, with the cross product, is the half-angle quaternion up to scale, so
    // normalising finishes it without trigonometry.
    return glm::normalize(Quat{1.f + cosine, Cross(from, to)});
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0.f ? to : Slerp(from, to, maxDegrees / angle);
}

float PerlinNoise(float x, float y) {
    const int cellX = FloorToInt(x), cellY = FloorToInt(y);
    x -= std::floor(x), y -= std::floor(y);
    // The curve's first and second derivatives are zero at 0 and 1, so neighbouring cells join
    // without a crease.
    const auto ease = [](float t) { return t * t * t * (t * (t * 6.f - 15.f) + 10.f); };
    const float low = Lerp(NoiseSlope(cellX, cellY, x, y), NoiseSlope(cellX + 1, cellY, x - 1, y), ease(x));
    const float high =
        Lerp(NoiseSlope(cellX, cellY + 1, x, y - 1), NoiseSlope(cellX + 1, cellY + 1, x - 1, y - 1), ease(x));
    return 0.5f + 0.7f * Lerp(low, high, ease(y));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (Empty()) return {};
    // Absolute axes add up the furthest reach of the corners: a unit cube turned 45 degrees about
    // y becomes 1.414 wide and deep.
    const Mat3 reach{glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2]))};
    return FromCenter(TransformPoint(matrix, Center()), reach * Size());
}

}  // namespace ct
