/*
 * Turns the engine state in a synth's fields into a streamed voice, one step per Update. The model
 * is built on the first audible step and renders blocks into the voice's queue; both are dropped
 * when the gain falls to zero or the component is disabled.
 */
#include "platform/audio/EngineSynth.h"

#include "platform/audio/Audio.h"
#include "platform/scene/ActiveList.h"

namespace ct {
namespace {

constexpr float kMinDistance = 7;    // m.
constexpr float kMaxDistance = 120;  // m.
constexpr float kLimiterShare = 0.97f;
constexpr float kLevel = 0.6f;  // Leaves room for tyres and impacts.

}  // namespace

void EngineSynth::Fields(FieldList& fields) {
    CT_FIELDS(fields, voice, rpmLimiter, maxRpm, aggressiveness, pitchMultiplier, spatialBlend, volume);
    CT_STATE_FIELDS(fields, rpm, load, gasPedal, reversing, speedKmh);
}

void EngineSynth::OnEnable() { ActiveList<EngineSynth>::Join(this); }

void EngineSynth::OnDisable() {
    ActiveList<EngineSynth>::Leave(this);
    output.Release();
    model.reset();
}

void EngineSynth::Update() {
    Placement placement =
        emitter.Place(Audio::CurrentEars(), Position(), spatialBlend, kMinDistance, kMaxDistance, true);
    placement.gain *= Clamp01(volume) * Audio::MasterVolume() * kLevel;
    if (placement.gain <= 0) {
        output.Release();
        // The next audible step builds a fresh model, which fades in from silence at the current
        // rpm.
        model.reset();
        return;
    }
    if (!model) model.emplace(voice, static_cast<float>(ct::Voice::kStreamRate));
    // The limiter compares the unscaled rpm: with maxRpm at 7000 it cuts in from 6790.
    const EngineDrive drive{.rpm = rpm * pitchMultiplier,
                            .load = load,
                            .aggressiveness = aggressiveness,
                            .limiting = rpmLimiter && gasPedal && rpm >= maxRpm * kLimiterShare,
                            .reverseKmh = reversing ? speedKmh : 0};
    output.Stream([&](std::span<float> block) { model->Render(block, drive); }, placement);
}

}  // namespace ct
