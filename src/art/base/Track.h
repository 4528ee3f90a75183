#pragma once

#include <functional>

#include "platform/core/Filter.h"
#include "platform/core/Random.h"
#include "platform/core/SoundData.h"

namespace ct::art {

/// A mono sound being made, by adding signals up. Times are seconds.
class Track {
public:
    static constexpr float kSampleRate = 44100;
    /// The level at a time since the signal's own start; asked once for each sample, in order.
    using Signal = std::function<float(float time)>;

    explicit Track(float seconds) : samples(static_cast<size_t>(seconds * kSampleRate)) {}

    Track& Add(float start, float seconds, const Signal& signal);
    Track& Add(const Signal& signal) { return Add(0, static_cast<float>(samples.size()) / kSampleRate, signal); }
    /// A struck thing: a sine that dies away to a third in `decay`.
    Track& Ping(float start, float hertz, float decay, float level = 1);
    /// A puff of noise around a frequency.
    Track& Burst(float start, float hertz, float resonance, float decay, float level = 1);
    Track& Echo(float delay, float feedback);

    /// With its peak at `peak`, and faded at both ends so that it cannot click.
    SoundData OneShot(float peak = 0.8f) const;
    /// With its last `overlap` folded over its start, so that it repeats without a seam.
    SoundData Loop(float overlap, float peak = 0.7f) const;

    float Noise() { return random.Range(-1.f, 1.f); }

private:
    std::vector<float> samples;
    Random random;
};

inline float Sine(float cycles) { return std::sin(2 * kPi * (cycles - std::floor(cycles))); }
/// A tone with `harmonics` partials, each `rolloff` times as loud as the one before.
float Buzz(float cycles, int harmonics, float rolloff);

}  // namespace ct::art
