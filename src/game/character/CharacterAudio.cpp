/*
 * Turns the animator's "Footstep" and "Landed" events into sound. OnStart makes two sources on a
 * child object and subscribes to the events, in a gameplay scene only. Both events end in
 * OnFootstep, which picks a source, a clip and a volume.
 */
#include "game/character/CharacterAudio.h"

#include "game/character/CharacterMovementController.h"
#include "game/foundation/GameData.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/Random.h"

namespace ct {

void CharacterAudio::Fields(FieldList& fields) { CT_FIELDS(fields, footstepClips, maxFootstepVolume); }

void CharacterAudio::OnStart() {
    if (!GameData::IsGameplayScene()) return;
    SceneObject& sounds = Object().AddChild("Sounds");
    footstepSource0 = sounds.Add<AudioSource>();
    footstepSource1 = sounds.Add<AudioSource>();
    footstepSource0->spatialBlend = footstepSource1->spatialBlend = 1;
    components()->animator()->onEvent.Subscribe(this, [this](const std::string& name) {
        if (name == "Footstep" || name == "Landed") OnFootstep(name == "Landed");
    });
}

void CharacterAudio::OnFootstep(bool landed) {
    constexpr float kLeastGapSeconds = 0.2f;
    // Without a first source, sound was not set up here. An event within 0.2 s of the last sound
    // is dropped, such as a step right after a landing.
    if (!footstepSource0 || footstepClips.empty() || Time::Now() - lastFootstepTime < kLeastGapSeconds) return;
    // A free source, or else the one whose step is nearer its end.
    AudioSource& source = !footstepSource0->IsPlaying()                       ? *footstepSource0
                          : !footstepSource1->IsPlaying()                     ? *footstepSource1
                          : footstepSource0->Time() > footstepSource1->Time() ? *footstepSource0
                                                                              : *footstepSource1;
    source.clip = Random::Shared().Pick(footstepClips);
    // A landing is at full volume even when standing, where moveVectorMag is 0 and would silence
    // it.
    source.volume = maxFootstepVolume * (landed ? 1 : components()->charMoveController()->moveVectorMag);
    source.Play();
    lastFootstepTime = Time::Now();
}

}  // namespace ct
