/*
 * Picks the next track in the list when the menu starts, remembers it in the save and drives its
 * volume along a curve.
 */
#include "game/menu/MenuMusicController.h"

#include "game/foundation/SaveManager.h"
#include "game/menu/SettingsController.h"

namespace ct {
namespace {

constexpr const char* kLastTrackKey = "LastUsedTrackId";

}  // namespace

void MenuMusicController::OnStart() {
    OnSettingsChanged();
    SettingsController::OnSettingsChanged.Subscribe(this, &MenuMusicController::OnSettingsChanged);

    const int last = std::max(SaveManager::GetInt(kLastTrackKey, 0), 0);
    // Of four tracks, 2 is followed by 3, and 3 or more by 0.
    const int next = last < std::ssize(tracks) - 1 ? last + 1 : 0;
    SaveManager::SetInt(kLastTrackKey, next);
    source->clip = tracks.at(next);
    source->volume = 0;
    source->Play();
}

void MenuMusicController::OnFrame() {
    // Runs on while music is off, so switching it on joins the curve midway.
    t += Time::Delta();
    source->volume = musicEnabled ? volumeCurve.Evaluate(t) : 0;
}

void MenuMusicController::OnSettingsChanged() { musicEnabled = SettingsController::MusicEnabled() == 1; }

}  // namespace ct
