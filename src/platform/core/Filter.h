#pragma once

#include "platform/core/Math.h"

namespace ct {

/// A resonant two-pole filter for sound, one sample at a time. It can be retuned while it runs.
class Filter {
public:
    Filter() = default;
    Filter(float hertz, float resonance, float sampleRate) { Tune(hertz, resonance, sampleRate); }

    /// A resonance of 0.7 has no peak; higher ones ring.
    void Tune(float hertz, float resonance, float sampleRate) {
        gain = std::tan(kPi * std::min(hertz / sampleRate, 0.45f));
        damping = 1 / resonance;
    }

    float LowPass(float sample) { return Step(sample).y; }
    /// Passes its own frequency at full level.
    float BandPass(float sample) { return Step(sample).x * damping; }
    float HighPass(float sample) {
        const Vec2 out = Step(sample);
        return sample - out.x * damping - out.y;
    }

private:
    /// The band and low outputs of a state-variable filter with trapezoidal integrators.
    Vec2 Step(float sample) {
        const float band = (state.x + gain * (sample - state.y)) / (1 + gain * (gain + damping));
        const Vec2 out{band, state.y + gain * band};
        state = 2.f * out - state;
        return out;
    }

    float gain = 0;
    float damping = 1;
    Vec2 state;
};

}  // namespace ct
