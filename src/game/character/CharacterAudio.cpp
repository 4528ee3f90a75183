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
    olderSource = sounds.Add<AudioSource>();
    newerSource = sounds.Add<AudioSource>();
    olderSource->spatialBlend = newerSource->spatialBlend = 1;
    components()->animator()->onEvent.Subscribe(this, [this](const std::string& name) {
        if (name == "Footstep" || name == "Landed") OnFootstep(name == "Landed");
    });
}

void CharacterAudio::OnFootstep(bool landed) {
    constexpr float kLeastGapSeconds = 0.2f;
    if (!olderSource || footstepClips.empty() || Time::Now() - lastFootstepTime < kLeastGapSeconds) return;
    std::swap(olderSource, newerSource);
    newerSource->clip = Random::Shared().Pick(footstepClips);
    newerSource->volume = maxFootstepVolume * (landed ? 1 : components()->charMoveController()->moveVectorMag);
    newerSource->Play();
    lastFootstepTime = Time::Now();
}

}  // namespace ct
