#pragma once

#include "platform/audio/EngineModel.h"
#include "platform/audio/Voice.h"
#include "platform/scene/Component.h"

namespace ct {

/// The sound of a running engine, synthesised from its firing order, from its object's place.
class EngineSynth : public Component {
public:
    using Voice = EngineLayout;

    void Fields(FieldList& fields) override;
    bool IsFacility() const override { return true; }

    // Set once.
    Voice voice = Voice::InlineFour;
    bool rpmLimiter = true;
    float maxRpm = 7000;
    float aggressiveness = 0.5f;  ///< 0..1.
    float pitchMultiplier = 1;
    float spatialBlend = 1;

    // Fed each frame.
    float volume = 1;
    float rpm = 0;
    float load = 0;  ///< 0..1.
    bool gasPedal = false;
    bool reversing = false;
    float speedKmh = 0;

    void OnEnable() override;
    void OnDisable() override;
    /// The facility's step.
    void Update();

private:
    std::optional<EngineModel> model;
    Emitter emitter;
    ct::Voice output;
};

}  // namespace ct
