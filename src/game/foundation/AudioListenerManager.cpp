/*
 * Sets the master volume every frame from the time scale and the stored sound setting.
 */
#include "game/foundation/AudioListenerManager.h"

#include "game/menu/SettingsController.h"
#include "platform/audio/Audio.h"

namespace ct {

void AudioListenerManager::OnStart() {
    // The subscription belongs to the process, so the static flag keeps later scenes from adding
    // another.
    if (!std::exchange(subbedToCallback, true)) SettingsController::OnSettingsChanged.Subscribe(Process(), ReadSetting);
    ReadSetting();
}

void AudioListenerManager::ReadSetting() { soundsEnabled = SettingsController::MusicEnabled() == 1; }
void AudioListenerManager::OnFrame() { Audio::SetMasterVolume(Time::Scale() != 0 && soundsEnabled ? 1 : 0); }

}  // namespace ct
