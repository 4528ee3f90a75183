/*
 * Loads and shares clips, and on each Audio::Update moves the enabled sources' sounds on. Each
 * playback keeps its own clock, and its voice follows that: a voice is held while the sound is
 * loud enough and given back when it is not, so that a sound which returns joins in at the right
 * second. A null clip marks a playback as over. A disabled source has left the active list and
 * gets no steps.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/EngineSynth.h"
#include "platform/scene/ActiveList.h"
#include "platform/scene/AssetCache.h"

namespace ct {
namespace {

constexpr float kInaudible = 0.001f;

float masterVolume = 1;

AssetCache<AudioClip>& Clips() {
    static AssetCache<AudioClip> clips;
    return clips;
}

/// The sounds that the next scene will want first.
ReadingAhead<SoundData>& SoundsAhead() {
    static ReadingAhead<SoundData> sounds;
    return sounds;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    return Clips().Load("Sounds", path, ".wav", [&](const Path& file) {
        std::optional<SoundData> sound = SoundsAhead().Take(path);
        if (!sound) sound = ReadWav(file);
        return sound ? std::make_shared<AudioClip>(*sound) : nullptr;
    });
}

void AudioClip::ReadAhead(std::string_view path) {
    if (Clips().Held(path)) return;
    const std::optional<Path> file = Resources::File(Format("Sounds/{}.wav", path));
    if (!file) return;  // Load says what is missing.
    SoundsAhead().Start(path, [file = *file] { return DecodeWav(ReadFile(file).value_or("")); });
}

void AudioSource::Fields(FieldList& fields) {
    CT_OPTIONAL_FIELDS(fields, clip);
    CT_FIELDS(fields, loop, playOnEnable, mute, doppler, volume, pitch, spatialBlend, minDistance, maxDistance);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    // Without the release, a voice that is already on would keep its old clip and place, since
    // Voice::Play sets those only when it starts. A clip still held means a restart from 0; with
    // none, a time set beforehand stays as the starting point.
    main.voice.Release();
    if (main.clip) main.time = 0;
    main.clip = clip;
}

void AudioSource::Stop() {
    main.voice.Release();
    main.clip = nullptr;
    main.time = 0;
    shots.clear();
}

void AudioSource::SetTime(float seconds) {
    main.voice.Release();
    main.time = std::max(seconds, 0.f);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
    if (shot && IsActiveAndEnabled()) shots.push_back({.clip = shot, .volumeScale = volumeScale});
}

void AudioSource::OnEnable() {
    ActiveList<AudioSource>::Join(this);
    // Switching an object off and on again in one go is how colliders are hidden from a query; it must not be heard.
    if (playOnEnable || (wasLooping && disabledInFrame == Time::FrameCount())) Play();
}

void AudioSource::OnDisable() {
    ActiveList<AudioSource>::Leave(this);
    // Has to be read before Stop, which clears both clip and time. The time is put back for a
    // loop, so that one switched off at 2.5 s and on again in the same frame goes on from 2.5 s.
    wasLooping = loop && main.clip;
    disabledInFrame = Time::FrameCount();
    const float time = main.time;
    Stop();
    if (wasLooping) main.time = time;
}

void AudioSource::Update() {
    if (!IsPlaying()) return;
    Placement placement =
        emitter.Place(Audio::CurrentEars(), Position(), spatialBlend, minDistance, maxDistance, doppler);
    // Mute only takes the gain to zero: Advance then gives up the voice but still counts the time.
    placement.gain *= mute ? 0 : Clamp01(volume) * masterVolume;
    placement.pitch *= pitch;

    main.looping = loop;
    if (main.clip) Advance(main, placement);
    for (Playback& shot : shots) Advance(shot, placement);
    std::erase_if(shots, [](const Playback& shot) { return !shot.clip; });
}

void AudioSource::Advance(Playback& playback, const Placement& placement) {
    // A loop 2.5 s long whose time has reached 2.6 s goes on at 0.1 s, a valid offset should its
    // voice have to start again.
    if (playback.looping) playback.time = Repeat(playback.time, playback.clip->Length());
    if (!playback.looping && playback.time >= playback.clip->Length()) {
        playback.voice.Release();
        playback.clip = nullptr;
        playback.time = 0;
        return;
    }
    Placement own = placement;
    own.gain *= playback.volumeScale;
    if (own.gain > kInaudible) {
        playback.voice.Play(playback.clip->Buffer(), playback.looping, playback.time, own);
    } else {
        playback.voice.Release();
    }
    // The pitch includes the Doppler shift, so the clock keeps pace with what is heard: at pitch
    // 2, a step of 0.02 s moves it 0.04 s. A negative pitch holds it still.
    playback.time += Time::RealDelta() * std::max(placement.pitch, 0.f);
}

void AudioListener::OnEnable() { ActiveList<AudioListener>::Join(this); }
void AudioListener::OnDisable() { ActiveList<AudioListener>::Leave(this); }

float Audio::MasterVolume() { return masterVolume; }
void Audio::SetMasterVolume(float volume) { masterVolume = Clamp01(volume); }

Ears Audio::CurrentEars() {
    const std::vector<AudioListener*>& listeners = ActiveList<AudioListener>::All();
    return listeners.empty() ? Ears{} : Ears{listeners.back()->Position(), listeners.back()->Rotation()};
}

void Audio::OpenDevice() {
    if (!SoundDevice::Open()) Log::Info("No sound device: the game runs silent");
}

void Audio::Update() {
    SoundDevice::Update();
    for (AudioSource* source : ActiveList<AudioSource>::All()) source->Update();
    // Sources step even without a device, so that their sounds still come to an end; synths have
    // no such clock to keep.
    if (!SoundDevice::IsOpen()) return;
    for (EngineSynth* synth : ActiveList<EngineSynth>::All()) synth->Update();
}

void Audio::Shutdown() { SoundDevice::Close(); }

}  // namespace ct
