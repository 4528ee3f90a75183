/*
 * Plays a random clip from one of two lists.
 */
#include "game/foundation/CashSoundPlayer.h"

#include "game/foundation/SingletonsList.h"
#include "platform/core/Random.h"

namespace ct {

// The member pointer picks the list on the instance, which is made on first use.
void CashSoundPlayer::PlayOneOf(Clips CashSoundPlayer::*clips) {
    CashSoundPlayer& player = MadeOnFirstUse(Instance, "CashSoundPlayer");
    if (player.source->IsPlaying()) return;
    player.source->clip = Random::Shared().Pick(player.*clips);
    player.source->Play();
}

}  // namespace ct
