/*
 * Keeps game time, real time and the date. BeginFrame measures a frame and adds its capped, scaled
 * length to game time. BeginPhysicsStep is then to be called until it returns false: each true
 * call counts one step, during which Now and Delta report that step, and the final false call
 * switches them back to the frame.
 */
#include "platform/core/Time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <utility>

namespace ct::Time {
namespace {

using std::chrono::steady_clock;
using std::chrono::system_clock;

constexpr double kStepSeconds = 0.02;
/// A slower frame slows the game down instead, which bounds the physics steps that it owes.
constexpr double kLongestFrameSeconds = 0.1;

const steady_clock::time_point processStart = steady_clock::now();

// The date is also read by the built-in server's thread.
std::atomic<bool> simulated = false;
std::atomic<double> simulatedReal = 0;
std::atomic<int64_t> dateOffsetMilliseconds = 0;

double frameStartReal = 0;
double gameTime = 0;
int64_t physicsSteps = 0;
float delta = 0;
float realDelta = 0;
float timeScale = 1;
int frameCount = 0;
bool inPhysicsStep = false;

int64_t DateWithoutOffset() {
    if (simulated) return std::llround(simulatedReal * 1000);
    return std::chrono::duration_cast<std::chrono::milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Multiplied from a whole count, not summed, so rounding errors do not pile up over a long run.
double PhysicsTime() { return static_cast<double>(physicsSteps) * kStepSeconds; }

}  // namespace

float Now() { return static_cast<float>(inPhysicsStep ? PhysicsTime() : gameTime); }
float Delta() { return inPhysicsStep ? kPhysicsStep : delta; }
float RealDelta() { return realDelta; }
int FrameCount() { return frameCount; }
float Scale() { return timeScale; }
void SetScale(float scale) { timeScale = std::max(scale, 0.f); }

double Real() {
    return simulated ? simulatedReal.load() : std::chrono::duration<double>(steady_clock::now() - processStart).count();
}

int64_t UtcMilliseconds() { return DateWithoutOffset() + dateOffsetMilliseconds; }
// Only the distance to the running clock is stored, so the date keeps moving after it is set.
void SetDate(int64_t utcMilliseconds) { dateOffsetMilliseconds = utcMilliseconds - DateWithoutOffset(); }

void Simulate(int64_t utcMilliseconds) {
    // Comes first, because SetDate measures its offset from whichever clock is in use.
    simulated = true;
    SetDate(utcMilliseconds);
}

bool IsSimulated() { return simulated; }

void BeginFrame() {
    double elapsed = 1.0 / kHighestFrameRate;
    if (simulated) {
        simulatedReal = simulatedReal + elapsed;
    } else {
        const double now = Real();
        // The first frame counts from the start of the process, as frameStartReal begins at 0.
        elapsed = now - std::exchange(frameStartReal, now);
    }
    // A frame of 0.25 s at scale 0.5 is cut to 0.1 and gives a delta of 0.05, while realDelta
    // stays 0.25.
    const double scaled = std::min(elapsed, kLongestFrameSeconds) * timeScale;
    realDelta = static_cast<float>(elapsed);
    delta = static_cast<float>(scaled);
    gameTime += scaled;
    ++frameCount;
}

bool BeginPhysicsStep() {
    constexpr double kRounding = 1e-7;
    // Summed frame lengths can fall a hair short of a step's end; the allowance keeps that step
    // from slipping to the next frame. At game time 0.05, two steps run and the third, ending at
    // 0.06, waits.
    inPhysicsStep = PhysicsTime() + kStepSeconds <= gameTime + kRounding;
    if (inPhysicsStep) ++physicsSteps;
    return inPhysicsStep;
}

bool InPhysicsStep() { return inPhysicsStep; }
float PhysicsStepFraction() {
    // The allowance can put physics slightly ahead of game time, which the clamp turns into 0.
    return static_cast<float>(std::clamp((gameTime - PhysicsTime()) / kStepSeconds, 0.0, 1.0));
}

}  // namespace ct::Time
