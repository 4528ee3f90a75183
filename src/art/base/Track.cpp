/*
 * Adds signals into one buffer of samples and turns the result into a sound. Ping and Burst shape
 * their signals with a common envelope and go through Add; Echo works on what the buffer holds
 * when it is called, so its place in the chain matters. OneShot and Loop work on copies and leave
 * the track as it was.
 */
#include "art/base/Track.h"

namespace ct::art {
namespace {

constexpr float kAttackSeconds = 0.002f;
// After 7 decays the level is e^-7, about 0.0009, so cutting the signal there goes unheard.
constexpr float kDecaysUntilSilent = 7;

size_t Samples(float seconds) { return static_cast<size_t>(seconds * Track::kSampleRate); }
float Envelope(float time, float decay) { return Clamp01(time / kAttackSeconds) * std::exp(-time / decay); }

SoundData Levelled(std::vector<float> samples, float peak) {
    // Starts just above zero so that silence does not divide by zero.
    float loudest = 1e-9f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : samples) sample *= peak / loudest;
    return {static_cast<int>(Track::kSampleRate), 1, std::move(samples)};
}

}  // namespace

Track& Track::Add(float start, float seconds, const Signal& signal) {
    // What reaches past the track's end is cut off, and the signal is not asked for it. `start`
    // must not be negative.
    for (size_t i = 0; i < Samples(seconds) && Samples(start) + i < samples.size(); ++i)
        samples[Samples(start) + i] += signal(static_cast<float>(i) / kSampleRate);
    return *this;
}

Track& Track::Ping(float start, float hertz, float decay, float level) {
    return Add(start, decay * kDecaysUntilSilent,
               [=](float time) { return Sine(hertz * time) * Envelope(time, decay) * level; });
}

Track& Track::Burst(float start, float hertz, float resonance, float decay, float level) {
    Filter filter(hertz, resonance, kSampleRate);
    // At a resonance of 1 this gives 3.3 for 441 Hz but 1.05 for 4410 Hz.
    const float evenLoudness =
        std::sqrt(kSampleRate * resonance / hertz) / 3;  // A narrow band holds little of the noise.
    // The filter carries its state from sample to sample, so it is captured by reference, and the
    // samples must be asked for in order.
    return Add(start, decay * kDecaysUntilSilent,
               [&](float time) { return filter.BandPass(Noise()) * Envelope(time, decay) * level * evenLoudness; });
}

Track& Track::Echo(float delay, float feedback) {
    // Reads samples that already hold earlier echoes, so echoes repeat: a feedback of 0.5 gives
    // 0.5, then 0.25. At 1 or more they never die away.
    for (size_t i = Samples(delay); i < samples.size(); ++i) samples[i] += samples[i - Samples(delay)] * feedback;
    return *this;
}

SoundData Track::OneShot(float peak) const {
    constexpr float kFadeOutSeconds = 0.02f;
    std::vector<float> faded = samples;
    for (size_t i = 0; i < faded.size(); ++i) {
        // Fades before levelling, so that the peak is measured on what is left.
        faded[i] *= Clamp01(static_cast<float>(i) / (kAttackSeconds * kSampleRate)) *
                    Clamp01(static_cast<float>(faded.size() - 1 - i) / (kFadeOutSeconds * kSampleRate));
    }
    return Levelled(std::move(faded), peak);
}

SoundData Track::Loop(float overlap, float peak) const {
    const size_t shared = Samples(overlap), length = samples.size() - shared;
    std::vector<float> looped(samples.begin(), samples.begin() + static_cast<long>(length));
    // The first sample is the one that followed the loop's last in the track, which hides the
    // seam; the mix then passes to the track's own start. A 5 s track with an overlap of 1 s loops
    // after 4 s. The overlap may be at most half the track.
    for (size_t i = 0; i < shared; ++i)
        looped[i] = SmoothStep(samples[length + i], samples[i], static_cast<float>(i) / static_cast<float>(shared));
    return Levelled(std::move(looped), peak);
}

float Buzz(float cycles, int harmonics, float rolloff) {
    float sum = 0, level = 1;
    // The sum is not levelled: 3 harmonics with a rolloff of 0.5 can approach 1.75.
    for (int harmonic = 1; harmonic <= harmonics; ++harmonic, level *= rolloff)
        sum += Sine(cycles * static_cast<float>(harmonic)) * level;
    return sum;
}

}  // namespace ct::art
