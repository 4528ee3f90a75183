/*
 * Fades a sound source in from silence, frame by frame, up to its authored volume.
 */
#include "game/world/AmbientSound.h"

#include "platform/audio/Audio.h"
#include "platform/core/Random.h"

namespace ct {
namespace {

constexpr float kFadePerSecond = 0.3f;

}  // namespace

void AmbientSound::Reset() { source = Get<AudioSource>(); }

void AmbientSound::Fields(FieldList& fields) {
    CT_FIELDS(fields, source);
    CT_STATE_FIELDS(fields, targetVolume, vol);
    fields.MenuEntry("Reset", [this] { Reset(); });
}

void AmbientSound::OnStart() {
    if (source->clip) source->SetTime(Random::Shared().Range(0.f, source->clip->Length()));
    // Takes the authored volume and mutes the source in one go, before Play, so the loop does not
    // start at full loudness.
    targetVolume = std::exchange(source->volume, 0.f);
    source->Play();
}

void AmbientSound::OnFrame() {
    // The fade takes about 3.3 s; after that the source's volume is no longer written here.
    if (vol >= 1) return;
    vol = MoveTowards(vol, 1, kFadePerSecond * Time::Delta());
    source->volume = vol * targetVolume;
}

}  // namespace ct
