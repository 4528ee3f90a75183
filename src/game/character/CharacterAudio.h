#pragma once

#include "game/character/CharacterComponents.h"

namespace ct {

class AudioClip;
class AudioSource;

/// Plays the footsteps that the animations ask for, in a map.
class CharacterAudio : public CharacterPart {
public:
    std::vector<std::shared_ptr<AudioClip>> footstepClips;
    float maxFootstepVolume = 0.6f;

    void OnFootstep(bool landed);

    void Fields(FieldList& fields) override;
    void OnStart() override;

private:
    /// Two, so that a step need not cut the one before it short.
    Ref<AudioSource> footstepSource0, footstepSource1;
    float lastFootstepTime = -kInfinity;
};

}  // namespace ct
