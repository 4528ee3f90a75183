#pragma once

#include "platform/audio/Voice.h"
#include "platform/core/SoundData.h"
#include "platform/scene/Component.h"

namespace ct {

class AudioClip : public Asset {
public:
    /// "Sounds/<path>.wav", read once and shared. Null when there is none.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    /// Starts reading "Sounds/<path>.wav" on another thread, for a Load before the next scene has been built, which
    /// then waits only for what is left of the reading. A sound that is loaded already is not read again.
    static void ReadAhead(std::string_view path);
    static std::shared_ptr<AudioClip> Restore(const Json& description) { return Load(description.String()); }

    explicit AudioClip(const SoundData& sound) : seconds(sound.Seconds()), buffer(sound) {}

    float Length() const { return seconds; }
    const SoundBuffer& Buffer() const { return buffer; }

private:
    float seconds;
    SoundBuffer buffer;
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
    bool mute = false;
    bool doppler = true;
    float volume = 1;
    float pitch = 1;
    float spatialBlend = 0;  ///< 0 is heard everywhere alike, 1 from its place.
    float minDistance = 3;   ///< m; at full volume within it.
    float maxDistance = 80;  ///< m; silent beyond it.

    void Play();
    void Stop();
    bool IsPlaying() const { return main.clip != nullptr || !shots.empty(); }
    /// Seconds into the clip.
    float Time() const { return main.time; }
    /// Jumps to that many seconds into the clip; before Play, it says where that begins.
    void SetTime(float seconds);
    /// Over whatever else it plays.
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1);

    void OnEnable() override;
    void OnDisable() override;
    /// The facility's step.
    void Update();

private:
    struct Playback {
        std::shared_ptr<AudioClip> clip;  ///< None when it is over.
        float time = 0;                   ///< s into the clip.
        float volumeScale = 1;
        bool looping = false;
        Voice voice;  ///< Held only while it can be heard.
    };

    void Advance(Playback& playback, const Placement& placement);

    Playback main;
    std::vector<Playback> shots;
    Emitter emitter;
    int disabledInFrame = -1;
    bool wasLooping = false;  ///< When it was last disabled.
};

/// The ears: the one that was enabled last counts.
class AudioListener : public Component {
public:
    bool IsFacility() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;
};

namespace Audio {

float MasterVolume();
void SetMasterVolume(float volume);

/// Where the sounds are heard from: the listener, or without one the origin.
Ears CurrentEars();

// The engine's steps.

/// Without a device the game runs silent, with one log line. Windowless runs do not call it.
void OpenDevice();
void Update();
void Shutdown();

}  // namespace Audio
}  // namespace ct
