/*
 * Mixes four looping sounds by throttle, engine speed and damage. FeedInput only stores the latest
 * values; OnFrame moves the volumes and pitches towards what they ask for. OnStart must run before
 * the first OnFrame, which dereferences all four sources.
 */
#include "game/vehicle/EngineSoundController.h"

namespace ct {
namespace {

constexpr float kMinDistance = 15;                                         // m.
constexpr float kVolumeEasing = 10, kBrokenEasing = 8, kPitchEasing = 20;  // Per second.
constexpr float kBrokenFromDamage = 0.7f;
constexpr float kLimiterFromRpmShare = 0.85f;

}  // namespace

void EngineSoundController::Fields(FieldList& fields) {
    CT_FIELDS(fields, onClip, offClip, brokenEngineClip, limiterClip, onMaxVolume, onMinPitch, onMaxPitch, offMaxVolume,
              offMinPitch, offMaxPitch, brokenEngineMaxVolume, brokenEngineMinPitch, brokenEngineMaxPitch,
              limiterMaxVolume, limiterPitch);
}

void EngineSoundController::FeedInput(float rpmRatio, float damage, float gas, bool running) {
    engineRpmRatio = rpmRatio;
    engineDamage = damage;
    gasInput = gas;
    engineRunning = running;
}

void EngineSoundController::OnStart() {
    const auto addLoop = [this](const std::shared_ptr<AudioClip>& clip) -> AudioSource& {
        auto& source = Object().Add<AudioSource>();
        source.clip = clip;
        source.loop = true;
        source.spatialBlend = 1;
        source.minDistance = kMinDistance;
        // The loops start silent, so Play is called just once and OnFrame alone decides what is
        // heard.
        source.volume = source.pitch = 0;
        source.Play();
        return source;
    };
    onThrottle = addLoop(onClip);
    offThrottle = addLoop(offClip);
    broken = addLoop(brokenEngineClip);
    limiter = addLoop(limiterClip);
}

void EngineSoundController::OnFrame() {
    const auto follow = [this](AudioSource& source, float volume, float easing, float lowPitch, float highPitch) {
        const float pitch = Lerp(lowPitch, highPitch, engineRpmRatio);
        // A stopped engine has target 0 for volume and pitch, so it winds down instead of cutting
        // off.
        source.volume = Lerp(source.volume, engineRunning ? volume : 0, Time::Delta() * easing);
        source.pitch = Lerp(source.pitch, engineRunning ? pitch : 0, Time::Delta() * kPitchEasing);
    };
    // The throttle loops crossfade: with the defaults, gas 0.25 asks for 0.25 * 0.6 = 0.15 here
    // and 0.75 * 0.4 = 0.3 below.
    follow(*onThrottle, gasInput * onMaxVolume, kVolumeEasing, onMinPitch, onMaxPitch);
    follow(*offThrottle, (1 - gasInput) * offMaxVolume, kVolumeEasing, offMinPitch, offMaxPitch);
    // Damage 0.85 lies halfway from 0.7 to 1, so the default target is 0.5 * 0.5 = 0.25.
    follow(*broken, brokenEngineMaxVolume * InverseLerp(kBrokenFromDamage, 1, engineDamage), kBrokenEasing,
           brokenEngineMinPitch, brokenEngineMaxPitch);
    limiter->volume = gasInput * InverseLerp(kLimiterFromRpmShare, 1, engineRpmRatio) * limiterMaxVolume;
    limiter->pitch = limiterPitch;
}

}  // namespace ct
