#pragma once

#include <cstdint>

/// The one clock: game time, real time and the date. Times are seconds.
namespace ct::Time {

constexpr float kPhysicsStep = 0.02f;
constexpr int kHighestFrameRate = 60;

/// Game time since the start of the run; inside a physics step, that step's time.
float Now();
/// The game time that this frame covers; inside a physics step, kPhysicsStep.
float Delta();
/// As Delta, but not scaled.
float RealDelta();
/// Real time since the start of the run.
double Real();
int FrameCount();
float Scale();
/// At 0, frames go on with a Delta of 0.
void SetScale(float scale);
/// The device's date, in milliseconds since 1970.
int64_t UtcMilliseconds();

// For the engine's loop and for tests.

/// From now on real time and the date move only with frames, 1/60 s each, starting at the given date.
void Simulate(int64_t utcMilliseconds);
bool IsSimulated();
/// Moves the date without moving any other time.
void SetDate(int64_t utcMilliseconds);
void BeginFrame();
/// Starts the next physics step that this frame owes; false when none is left.
bool BeginPhysicsStep();
bool InPhysicsStep();
/// How far the frame lies past the last physics step, 0..1 of a step.
float PhysicsStepFraction();

}  // namespace ct::Time
