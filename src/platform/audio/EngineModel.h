#pragma once

#include <array>
#include <span>
#include <vector>
#include "platform/core/Filter.h"
#include "platform/core/Random.h"

namespace ct {

enum class EngineLayout { InlineFour, InlineSix, VSix, VEight };

/// What an engine is doing.
struct EngineDrive {
    float rpm = 0;
    float load = 0;            ///< 0..1.
    float aggressiveness = 0;  ///< 0..1: a freer exhaust, which rasps and pops.
    bool limiting = false;     ///< The limiter cuts the ignition in bursts.
    float reverseKmh = 0;      ///< Makes the reverse gear whine.
};

/// Makes the samples of a four-stroke engine. Each cylinder in its turn sends a pulse down its bank's exhaust pipe,
/// and the pipes ring: the firing order and the pipes' lengths are what tells the layouts apart.
class EngineModel {
public:
    EngineModel(EngineLayout layout, float sampleRate);

    /// Goes on from the last call, gliding to `drive`. Samples stay within -1..1.
    void Render(std::span<float> samples, const EngineDrive& drive);

    struct Design;

private:
    /// A pipe that is open at its far end, and so sends each pulse back inverted.
    struct Pipe {
        std::vector<float> line;
        size_t head = 0;
        float echo = 0;
        float pulse = 0;

        float Step(float input, float reflection);
    };

    void Fire(const EngineDrive& drive);

    const Design& design;
    float sampleRate;
    std::array<Pipe, 2> pipes;
    Filter muffler, body, intake, rumbleCut;
    Random random;
    size_t cylinder = 0;
    float untilFiring = 0;  ///< In even firing intervals.
    float rpm = 0, load = 0;
    float limiterPhase = 0, whinePhase = 0, whine = 0;
    float fadeIn = 0;
};

}  // namespace ct
