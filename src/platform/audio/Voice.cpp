#include "platform/audio/Voice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include "platform/core/Time.h"

namespace ct {
namespace {

constexpr float kSpeedOfSound = 343;    // m/s.
constexpr float kFastestMover = 90;     // m/s; anything faster was put there, and did not travel.
constexpr float kDopplerSmoothing = 6;  // Per second.
constexpr float kFadeFromShare = 0.7f;  // Of the greatest distance.
constexpr int kStreamBlockSamples = 1024;
constexpr int kStreamBlocks = 5;  // 116 ms: enough to bridge a slow frame.

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;

void Upload(ALuint buffer, std::span<const float> samples, int channels, int sampleRate) {
    static std::vector<int16_t> pcm;
    pcm.resize(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(),
                   [](float sample) { return static_cast<int16_t>(Clamp(sample, -1, 1) * 32767); });
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), sampleRate);
}

ALint SourceValue(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

/// A source let go while it still sounded: silenced, and stopped only once the mixer has faded it down, since a sound
/// cut off in the middle of a wave clicks. The mixer takes up a new gain at the start of a block and eases into it
/// over that block, so two further steps of the source's place in its clip mean the fade is over.
struct FadingSource {
    ALuint source = 0;
    std::vector<unsigned> streamBuffers;
    ALint lastOffset = 0;  ///< Samples into what it plays, when last looked at.
    int mixedBlocks = 0;   ///< Since it was let go.
    std::chrono::steady_clock::time_point giveUpAt;
};
constexpr int kBlocksToFade = 2;
constexpr std::chrono::milliseconds kLongestFade{500};  // Should the device stall.
std::vector<FadingSource> fadingSources;
std::vector<ALuint> orphanedBuffers;  ///< Of clips that are gone while a fading source still plays them.

bool Fading(ALuint buffer) {
    return std::ranges::any_of(fadingSources, [&](const FadingSource& fading) {
        return SourceValue(fading.source, AL_BUFFER) == static_cast<ALint>(buffer);
    });
}

void StopNow(const FadingSource& fading) {
    alSourceStop(fading.source);
    alDeleteSources(1, &fading.source);
    alDeleteBuffers(static_cast<ALsizei>(fading.streamBuffers.size()), fading.streamBuffers.data());
}

/// Stops the fading sources for which `due` holds.
template <typename Test>
void StopFading(Test due) {
    std::erase_if(fadingSources, [&](FadingSource& fading) {
        if (!due(fading)) return false;
        StopNow(fading);
        return true;
    });
    std::erase_if(orphanedBuffers, [](ALuint buffer) {
        if (Fading(buffer)) return false;
        alDeleteBuffers(1, &buffer);
        return true;
    });
}

}  // namespace

Placement Emitter::Place(const Ears& ears, Vec3 position, float blend, float minDistance, float maxDistance,
                         bool doppler) {
    if (blend <= 0) return {};
    const Vec3 offset = Inverse(ears.rotation) * (position - ears.position);
    const float distance = Length(offset);
    if (lastDistance >= 0 && Time::Delta() > 0) {
        const float speed = (distance - lastDistance) / Time::Delta();
        if (std::abs(speed) < kFastestMover)
            recedingSpeed = Lerp(recedingSpeed, speed, kDopplerSmoothing * Time::Delta());
    }
    lastDistance = distance;

    const float spread = distance <= minDistance ? 1 : minDistance / distance;
    const float fade = InverseLerp(maxDistance, maxDistance * kFadeFromShare, distance);
    // A source at arm's length would jump from ear to ear as the camera turns.
    const float sidedness = blend * Clamp01(distance / 4);
    return {.gain = Lerp(1.f, spread * fade, blend),
            .pitch = doppler ? kSpeedOfSound / (kSpeedOfSound + recedingSpeed * blend) : 1,
            .direction = Lerp(kForward, Normalized(offset), sidedness)};
}

namespace {

/// Keeps the standard error stream shut while it lives. The sound libraries report each backend that they try and
/// cannot open there, a dozen lines on a machine without a sound card; the game says it once, in its own log.
class QuietStandardError {
public:
    QuietStandardError() : saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved < 0 || nowhere < 0) {
            if (nowhere >= 0) close(nowhere);
            return;
        }
        std::fflush(stderr);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietStandardError() {
        if (saved < 0) return;
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved;
};

}  // namespace

bool SoundDevice::Open() {
    if (IsOpen()) return true;
    setenv("ALSOFT_LOGLEVEL", "0", 0);  // A player's own setting wins.
    {
        const QuietStandardError quiet;
        device = alcOpenDevice(nullptr);
    }
    context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) {
        Close();
        return false;
    }
    alDistanceModel(AL_NONE);  // Emitter has already worked it out.
    return true;
}

void SoundDevice::Close() {
    StopFading([](FadingSource&) { return true; });
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device) alcCloseDevice(std::exchange(device, nullptr));
}

bool SoundDevice::IsOpen() { return context != nullptr; }

SoundBuffer::SoundBuffer(const SoundData& sound) {
    if (!SoundDevice::IsOpen()) return;
    alGenBuffers(1, &id);
    Upload(id, sound.samples, sound.channels, sound.sampleRate);
}

SoundBuffer::~SoundBuffer() {
    if (id == 0 || !SoundDevice::IsOpen()) return;
    if (Fading(id))
        orphanedBuffers.push_back(id);  // A buffer that a source plays cannot be deleted yet.
    else
        alDeleteBuffers(1, &id);
}

void SoundDevice::Update() {
    if (fadingSources.empty()) return;
    const auto now = std::chrono::steady_clock::now();
    StopFading([now](FadingSource& fading) {
        if (SourceValue(fading.source, AL_SOURCE_STATE) != AL_PLAYING || now >= fading.giveUpAt) return true;
        const ALint offset = SourceValue(fading.source, AL_SAMPLE_OFFSET);
        if (offset != fading.lastOffset) ++fading.mixedBlocks;
        fading.lastOffset = offset;
        return fading.mixedBlocks >= kBlocksToFade;
    });
}

Voice& Voice::operator=(Voice&& other) noexcept {
    Release();
    source = std::exchange(other.source, 0);
    streamBuffers.swap(other.streamBuffers);
    return *this;
}

bool Voice::Acquire() {
    if (!SoundDevice::IsOpen()) return false;
    alGenSources(1, &source);  // Leaves it 0 when all are taken; the sound then joins in as soon as one is free.
    if (source != 0) alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    return source != 0;
}

void Voice::Release() {
    if (source != 0 && SoundDevice::IsOpen() && SourceValue(source, AL_SOURCE_STATE) == AL_PLAYING) {
        alSourcef(source, AL_GAIN, 0);
        fadingSources.push_back({.source = source,
                                 .streamBuffers = std::move(streamBuffers),
                                 .lastOffset = SourceValue(source, AL_SAMPLE_OFFSET),
                                 .giveUpAt = std::chrono::steady_clock::now() + kLongestFade});
    } else if (source != 0 && SoundDevice::IsOpen()) {
        alSourceStop(source);
        alDeleteSources(1, &source);
        alDeleteBuffers(static_cast<ALsizei>(streamBuffers.size()), streamBuffers.data());
    }
    source = 0;
    streamBuffers.clear();
}

void Voice::Apply(const Placement& placement) const {
    constexpr float kLowestPitch = 0.01f;
    alSourcef(source, AL_GAIN, placement.gain);
    alSourcef(source, AL_PITCH, std::max(placement.pitch, kLowestPitch));
    alSource3f(source, AL_POSITION, placement.direction.x, placement.direction.y, -placement.direction.z);
}

void Voice::Play(const SoundBuffer& buffer, bool loop, float time, const Placement& placement) {
    const bool starting = source == 0;
    if (starting && !Acquire()) return;
    Apply(placement);
    alSourcei(source, AL_LOOPING, loop);
    if (!starting) return;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer.id));
    alSourcef(source, AL_SEC_OFFSET, time);
    alSourcePlay(source);
}

void Voice::Stream(const std::function<void(std::span<float>)>& render, const Placement& placement) {
    if (source == 0 && !Acquire()) return;
    Apply(placement);
    const auto queue = [&](ALuint buffer) {
        std::array<float, kStreamBlockSamples> block;
        render(block);
        Upload(buffer, block, 1, kStreamRate);
        alSourceQueueBuffers(source, 1, &buffer);
    };
    if (streamBuffers.empty()) {
        streamBuffers.resize(kStreamBlocks);
        alGenBuffers(kStreamBlocks, streamBuffers.data());
        for (const ALuint buffer : streamBuffers) queue(buffer);
    }
    for (ALint played = SourceValue(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        queue(buffer);
    }
    if (SourceValue(source, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source);
}

}  // namespace ct
