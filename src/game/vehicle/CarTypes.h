#pragma once

/// The car enumerations. Saved records and network messages hold them as these integers.
namespace ct {

enum class EngineState { Off, On, Starting };
enum class EngineType { i4, i6, V6, V8 };
enum class DriveType { FWD, RWD, AWD };
enum class TireType { Road, Sport, Drag, Drift, Offroad };
enum class Side { Front, Rear };
/// The side of the steering wheel.
enum class SideLat { Left, Right };
enum class TurnlightMode { Left, Right, Both };
enum class HeadlightsState { Off, Close, Far };
enum class ShadowType { Projector, Mesh, None };
enum class BodyMaterial { Metallic, Pearl, Satin };

/// Every per-wheel list is in the order front left, front right, rear left, rear right.
constexpr int kWheelCount = 4;
constexpr bool IsFrontWheel(int wheel) { return wheel < 2; }
constexpr bool IsLeftWheel(int wheel) { return wheel % 2 == 0; }

constexpr float kKmhPerMetrePerSecond = 3.6f;

}  // namespace ct
