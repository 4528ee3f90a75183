/*
 * Converts between PNG bytes and bottom-up pictures of four bytes per pixel, with the stb
 * libraries doing the coding. Both directions reverse the order of the rows. The functions that
 * take a path move the whole file as one string and log failures, while those that take bytes just
 * return nothing.
 */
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
    // The pixels are checked first because At has nothing to refer to in an empty picture. The
    // picture's last row is the file's first, and the negative stride walks back from there.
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
    // The last argument expands pixels to four channels, so a row is width * 4 bytes even for a
    // grey picture.
    stbi_uc* rows = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, nullptr, 4);
    if (!rows) return std::nullopt;
    ImageData image(width, height);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    // With a height of 3, file rows 0, 1 and 2 land in picture rows 2, 1 and 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<void*>(&image.At(0, height - 1 - y)), rows + y * rowBytes, rowBytes);
    stbi_image_free(rows);
    return image;
}

}  // namespace ct
