#pragma once

#include <optional>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Files.h"

namespace ct {

/// A picture in memory, with straight alpha. Rows run from the bottom up.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    ImageData() = default;
    ImageData(int width, int height, Color32 fill = {})
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}
    Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Color32& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

/// A failure is logged with the file's name.
[[nodiscard]] bool WritePng(const Path& file, const ImageData& image);
std::optional<ImageData> ReadPng(const Path& file);
/// The size of the PNG in `bytes`, read from its header alone; nothing if they hold no PNG.
std::optional<glm::ivec2> PngSize(std::string_view bytes);
/// Logs nothing, so that it may run on any thread.
std::optional<ImageData> DecodePng(std::string_view bytes);

}  // namespace ct
