#pragma once

#include <functional>
#include <span>
#include "platform/core/Math.h"
#include "platform/core/SoundData.h"

namespace ct {

struct Ears {
    Vec3 position;
    Quat rotation;
};

/// How a sound reaches the ears.
struct Placement {
    float gain = 1;
    float pitch = 1;
    Vec3 direction = kForward;  ///< In the ears' space.
};

/// A sound's place in the world, which remembers how fast it nears the ears.
class Emitter {
public:
    /// `blend` is 0 for a sound that is heard alike everywhere. Distances are metres.
    Placement Place(const Ears& ears, Vec3 position, float blend, float minDistance, float maxDistance, bool doppler);

private:
    float lastDistance = -1;
    float recedingSpeed = 0;  ///< m/s, smoothed.
};

/// The sound device. Everything below does nothing while it is closed.
namespace SoundDevice {

bool Open();
void Close();
bool IsOpen();
/// Each frame: lets go of the voices whose sound has faded out.
void Update();

}  // namespace SoundDevice

/// A clip's samples, on the device.
class SoundBuffer {
public:
    explicit SoundBuffer(const SoundData& sound);
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;
    ~SoundBuffer();

private:
    friend class Voice;

    unsigned id = 0;
};

/// One of the device's limited channels, taken when it first plays and given back by Release.
class Voice {
public:
    static constexpr int kStreamRate = 44100;

    Voice() = default;
    Voice(Voice&& other) noexcept { *this = std::move(other); }
    Voice& operator=(Voice&& other) noexcept;
    ~Voice() { Release(); }

    /// Starts the buffer `time` seconds in, unless it is already on.
    void Play(const SoundBuffer& buffer, bool loop, float time, const Placement& placement);
    /// Keeps a short queue filled with mono samples from `render`.
    void Stream(const std::function<void(std::span<float>)>& render, const Placement& placement);
    /// A sound that is still playing fades out over a few milliseconds first, so that it does not click.
    void Release();

private:
    bool Acquire();
    void Apply(const Placement& placement) const;

    unsigned source = 0;
    std::vector<unsigned> streamBuffers;
};

}  // namespace ct
