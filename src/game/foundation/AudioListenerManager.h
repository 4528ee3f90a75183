#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// Silences the game while it is paused or the sound is switched off. Every scene has one.
class AudioListenerManager : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    static void ReadSetting();

    static inline bool subbedToCallback = false;
    static inline bool soundsEnabled = true;
};

}  // namespace ct
