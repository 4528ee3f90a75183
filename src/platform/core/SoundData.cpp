/*
 * Converts sounds between float samples and 16-bit PCM WAV. HeaderFor is the one definition of a
 * valid header: WriteWav writes what it returns, and DecodeWav accepts a file only if its header
 * equals the one computed from its own channels, rate and size. Files with extra chunks, another
 * encoding or a wrong length are therefore refused.
 */
#include "platform/core/SoundData.h"

#include <bit>
#include <cstring>

#include "platform/core/Log.h"

namespace ct {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read and written as they lie in memory.");

constexpr float kFullScale = 32767;

/// The plain 44-byte form, which is the only one that the generators write.
struct WavHeader {
    // The fields follow the file's order and are naturally aligned, so the struct has no padding
    // and is copied to and from the bytes whole. Adding or reordering a field changes the format.
    char riff[4] = {'R', 'I', 'F', 'F'};
    uint32_t riffBytes = 0;
    char waveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    uint32_t formatBytes = 16;
    uint16_t encoding = 1;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t bytesPerFrame = 0;
    uint16_t bitsPerSample = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    uint32_t dataBytes = 0;

    bool operator==(const WavHeader&) const = default;
};

WavHeader HeaderFor(int channels, int sampleRate, size_t dataBytes) {
    // The RIFF size leaves out its own first 8 bytes: 100 mono samples make 200 data bytes and a
    // RIFF size of 236.
    return {.riffBytes = static_cast<uint32_t>(sizeof(WavHeader) - 8 + dataBytes),
            .channels = static_cast<uint16_t>(channels),
            .sampleRate = static_cast<uint32_t>(sampleRate),
            .bytesPerSecond = static_cast<uint32_t>(sampleRate) * channels * 2,
            .bytesPerFrame = static_cast<uint16_t>(channels * 2),
            .dataBytes = static_cast<uint32_t>(dataBytes)};
}

}  // namespace

bool WriteWav(const Path& file, const SoundData& sound) {
    const WavHeader header = HeaderFor(sound.channels, sound.sampleRate, sound.samples.size() * 2);
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    for (const float sample : sound.samples) {
        // Without the clamp a sample of 1.2 would become 39320, which does not fit 16 bits. The
        // lowest level written is -32767, so -1 and 1 both read back exactly.
        const auto level = static_cast<int16_t>(RoundToInt(Clamp(sample, -1, 1) * kFullScale));
        bytes.append(reinterpret_cast<const char*>(&level), sizeof level);
    }
    if (WriteFile(file, bytes)) return true;
    Log::Error("Cannot write the sound {}", file.string());
    return false;
}

std::optional<SoundData> DecodeWav(std::string_view bytes) {
    WavHeader header;
    // Input shorter than a header leaves the default of 0 channels, which the next check refuses
    // before the size subtraction could wrap below zero.
    if (bytes.size() >= sizeof header) std::memcpy(&header, bytes.data(), sizeof header);
    SoundData sound{static_cast<int>(header.sampleRate), header.channels};
    if (sound.channels < 1 || sound.sampleRate < 1 ||
        header != HeaderFor(sound.channels, sound.sampleRate, bytes.size() - sizeof header))
        return std::nullopt;
    sound.samples.resize(header.dataBytes / 2);
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        int16_t level = 0;
        // Copied rather than read through a cast pointer, since the bytes may not be aligned for
        // 16-bit access.
        std::memcpy(&level, bytes.data() + sizeof header + i * 2, sizeof level);
        sound.samples[i] = level / kFullScale;
    }
    return sound;
}

std::optional<SoundData> ReadWav(const Path& file) {
    std::optional<SoundData> sound = DecodeWav(ReadFile(file).value_or(""));
    if (!sound) Log::Error("Cannot read the sound {}", file.string());
    return sound;
}

}  // namespace ct
