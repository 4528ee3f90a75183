#pragma once

#include "platform/audio/Audio.h"

namespace ct {

/// The sounds of the wallet. One that comes while another plays is dropped.
class CashSoundPlayer : public Component {
public:
    using Clips = std::vector<std::shared_ptr<AudioClip>>;

    static inline Ref<CashSoundPlayer> Instance;
    Ref<AudioSource> source;
    Clips getMoneyClips, spendMoneyClips;

    static void PlayGetCashSound() { PlayOneOf(&CashSoundPlayer::getMoneyClips); }
    static void PlaySpendCashSound() { PlayOneOf(&CashSoundPlayer::spendMoneyClips); }

    void Fields(FieldList& fields) override { CT_FIELDS(fields, source, getMoneyClips, spendMoneyClips); }

private:
    static void PlayOneOf(Clips CashSoundPlayer::*clips);
};

}  // namespace ct
