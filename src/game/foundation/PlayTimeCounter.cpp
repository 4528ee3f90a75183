/*
 * Adds a fixed step to the total on each frame, writes it to the save about every 150 frames at
 * the default interval, and writes it once more on quitting.
 */
#include "game/foundation/PlayTimeCounter.h"

#include "game/foundation/SaveManager.h"
#include "game/foundation/SingletonsList.h"

namespace ct {
namespace {

constexpr double kSecondsPerFrame = 0.02;  // However long the frame really was.

}  // namespace

void PlayTimeCounter::Fields(FieldList& fields) {
    CT_FIELDS(fields, saveToPlayerPrefsInterval);
    CT_STATE_FIELDS(fields, playTime, saveTimer);
}

void PlayTimeCounter::OnCreate() { SingletonsList::KeepFirst(*this); }

void PlayTimeCounter::OnStart() {
    playTime = SaveManager::PlayTimeSeconds();
    started = true;
}

void PlayTimeCounter::OnFrame() {
    playTime += kSecondsPerFrame;
    saveTimer += static_cast<float>(kSecondsPerFrame);
    if (saveTimer <= saveToPlayerPrefsInterval) return;
    saveTimer = 0;
    SaveManager::SetPlayTimeSeconds(static_cast<float>(playTime));
}

void PlayTimeCounter::OnQuit() {
    // Without an earlier OnStart the stored total has not been read, and playTime may still be 0,
    // which would overwrite it.
    if (started) SaveManager::SetPlayTimeSeconds(static_cast<float>(playTime));
}

}  // namespace ct
