#pragma once

#include "art/base/Generator.h"
#include "art/base/Track.h"

namespace ct::art {

void WriteCarSounds(const Generator& out);
void WriteCharacterSounds(const Generator& out);
void WriteInterfaceSounds(const Generator& out);
void WriteAmbience(const Generator& out);
void WriteMusic(const Generator& out);

/// A note's frequency, with middle C as 60.
inline float Hertz(int note) { return 440 * std::pow(2.f, static_cast<float>(note - 69) / 12); }
/// Rises over `attack`, holds, and falls over the last `release` of `length`.
inline float Gate(float time, float length, float attack, float release) {
    return Clamp01(time / attack) * Clamp01((length - time) / release);
}

/// A phase that follows a changing frequency.
class Oscillator {
public:
    /// In cycles, 0..1.
    float Advance(float hertz) { return phase = Repeat(phase + hertz / Track::kSampleRate, 1); }

private:
    float phase = 0;
};

}  // namespace ct::art
