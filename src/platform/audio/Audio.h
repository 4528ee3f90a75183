#pragma once

#include "platform/core/SoundData.h"
#include "platform/scene/Component.h"

namespace ct {

class AudioClip : public Asset {
public:
    /// "Sounds/<path>.wav", read once and shared. Null when there is none.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    static std::shared_ptr<AudioClip> Restore(const Json& description) { return Load(description.String()); }

    float Length() const;  ///< Seconds.
};

/// Plays clips from its object's place. Its fields may be written at any time. It keeps time, and so knows whether it
/// is playing, also without a sound device.
class AudioSource : public Component {
public:
    void Fields(FieldList& fields) override;
    bool IsFacility() const override { return true; }

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnEnable = false;
    float volume = 1;
    float pitch = 1;
    float spatialBlend = 0;  ///< 0 is heard everywhere alike, 1 from its place.
    float minDistance = 3;   ///< m; at full volume within it.
    float maxDistance = 80;  ///< m; silent beyond it.

    void Play();
    void Stop();
    bool IsPlaying() const;
    /// Over whatever else it plays.
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1);
};

/// The ears: the one that was enabled last counts.
class AudioListener : public Component {
public:
    bool IsFacility() const override { return true; }
};

namespace Audio {

float MasterVolume();
void SetMasterVolume(float volume);

// The engine's steps.

/// Without a device the game runs silent, with one log line. Windowless runs do not call it.
void OpenDevice();
void Update();
void Shutdown();

}  // namespace Audio
}  // namespace ct
