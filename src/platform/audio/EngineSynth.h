#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// The sound of a running engine, synthesised from its firing order, from its object's place.
class EngineSynth : public Component {
public:
    enum class Voice { InlineFour, InlineSix, VSix, VEight };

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
};

}  // namespace ct
