#pragma once

#include "platform/audio/Audio.h"

namespace ct {

/// An engine sound mixed from four recorded loops, for an object that is no player car.
class EngineSoundController : public Component {
public:
    std::shared_ptr<AudioClip> onClip, offClip, brokenEngineClip, limiterClip;
    float onMaxVolume = 0.6f, onMinPitch = 0.6f, onMaxPitch = 2;
    float offMaxVolume = 0.4f, offMinPitch = 0.6f, offMaxPitch = 2;
    float brokenEngineMaxVolume = 0.5f, brokenEngineMinPitch = 0.8f, brokenEngineMaxPitch = 1.6f;
    float limiterMaxVolume = 0.4f, limiterPitch = 1;

    void FeedInput(float rpmRatio, float damage, float gas, bool running);

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<AudioSource> onThrottle, offThrottle, broken, limiter;
    float engineRpmRatio = 0;
    float engineDamage = 0;
    float gasInput = 0;
    bool engineRunning = false;
};

}  // namespace ct
