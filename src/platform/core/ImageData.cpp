#include "platform/core/ImageData.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

#include "platform/core/Log.h"

namespace ct {

// A PNG's rows run from the top down.

bool WritePng(const Path& file, const ImageData& image) {
    std::string bytes;
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<char*>(data), size);
    };
    const bool written = !image.pixels.empty() &&
                         stbi_write_png_to_func(append, &bytes, image.width, image.height, 4,
                                                &image.At(0, image.height - 1), -4 * image.width) &&
                         WriteFile(file, bytes);
    if (!written) Log::Error("Cannot write the picture {}", file.string());
    return written;
}

std::optional<ImageData> ReadPng(const Path& file) {
    std::optional<ImageData> image = DecodePng(ReadFile(file).value_or(""));
    if (!image) Log::Error("Cannot read the picture {}", file.string());
    return image;
}

std::optional<glm::ivec2> PngSize(std::string_view bytes) {
    glm::ivec2 size{0};
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &size.x,
                               &size.y, nullptr))
        return std::nullopt;
    return size;
}

std::optional<ImageData> DecodePng(std::string_view bytes) {
    int width = 0, height = 0;
    stbi_uc* rows = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, nullptr, 4);
    if (!rows) return std::nullopt;
    ImageData image(width, height);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<void*>(&image.At(0, height - 1 - y)), rows + y * rowBytes, rowBytes);
    stbi_image_free(rows);
    return image;
}

ImageData HalfSize(const ImageData& image) {
    ImageData half(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
    // Bilinear samples at the centres of the smaller pixels: on even sides, the mean of a square of four.
    struct Tap {
        int low, high;
        float weight;  ///< Of `high`.
    };
    const auto taps = [](int from, int to) {
        std::vector<Tap> list(static_cast<size_t>(to));
        for (int i = 0; i < to; ++i) {
            const float at = (static_cast<float>(i) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f;
            const int low = static_cast<int>(std::floor(at));
            list[i] = {std::clamp(low, 0, from - 1), std::clamp(low + 1, 0, from - 1), at - static_cast<float>(low)};
        }
        return list;
    };
    const std::vector<Tap> columns = taps(image.width, half.width), rows = taps(image.height, half.height);
    for (int y = 0; y < half.height; ++y) {
        const Tap row = rows[y];
        for (int x = 0; x < half.width; ++x) {
            const Tap column = columns[x];
            const Color32 corners[4] = {image.At(column.low, row.low), image.At(column.high, row.low),
                                        image.At(column.low, row.high), image.At(column.high, row.high)};
            const float weights[4] = {(1 - column.weight) * (1 - row.weight), column.weight * (1 - row.weight),
                                      (1 - column.weight) * row.weight, column.weight * row.weight};
            for (uint8_t Color32::*const channel : {&Color32::r, &Color32::g, &Color32::b, &Color32::a}) {
                float sum = 0;
                for (int corner = 0; corner < 4; ++corner) sum += weights[corner] * corners[corner].*channel;
                half.At(x, y).*channel = static_cast<uint8_t>(std::lround(sum));
            }
        }
    }
    return half;
}

}  // namespace ct
