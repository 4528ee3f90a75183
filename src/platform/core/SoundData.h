#pragma once

#include <optional>
#include <vector>

#include "platform/core/Files.h"

namespace ct {

/// A sound in memory.
struct SoundData {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples;  ///< -1..1, the channels interleaved.

    float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate * channels); }
};

/// 16-bit WAV. A failure is logged with the file's name.
[[nodiscard]] bool WriteWav(const Path& file, const SoundData& sound);
std::optional<SoundData> ReadWav(const Path& file);
/// The same from a file's bytes, with nothing logged, as on another thread.
std::optional<SoundData> DecodeWav(std::string_view bytes);

}  // namespace ct
