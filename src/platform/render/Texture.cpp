/*
 * Turns pictures into OpenGL ES textures as late as possible: creating or loading one only stores
 * pixels or starts a decoding on another thread, and the first Bind makes the device's texture.
 * Bind then takes the decoded levels into `waiting`, uploads them and lets them go. The finest
 * levels may be left out, at decoding or at upload, and a later Bind that wants them reads the
 * file again into a new texture. Uploading and restoring act on whatever is bound to the active
 * unit, so they run only after a bind. Render textures differ in needing the device as soon as
 * they are created.
 */
#include "platform/render/Texture.h"

#include <GLES3/gl3.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/app/Window.h"
#include "platform/core/Background.h"
#include "platform/core/Log.h"
#include "platform/render/Gl.h"
#include "platform/render/Graphics.h"
#include "platform/scene/AssetCache.h"

namespace ct {
namespace {

// Write, ReadPixels and RenderTexture::Create bind here, so they replace only what this unit
// holds. Bind leaves the unit active afterwards.
constexpr int kUploadUnit = 15;
constexpr int kCubeFaces = 6;

/// What the device is given of a picture: all of it, its alpha alone, or its red and green.
struct Upload {
    // Alpha wins when both options are set. The initialiser of `redAndGreen` reads the member
    // `alphaOnly`, so `alphaOnly` must stay declared before it.
    Upload(const ImageData* image, const TextureOptions& options)
        : image(image), alphaOnly(options.alphaOnly), redAndGreen(options.redAndGreen && !alphaOnly) {
        // This is global device state, set even without an image. Three pixels of alpha make a row
        // of 3 bytes, which an alignment of 4 would have the device read as 4, slanting the
        // picture.
        glPixelStorei(GL_UNPACK_ALIGNMENT, alphaOnly || redAndGreen ? 1 : 4);  // Rows of fewer bytes are packed.
        if (!image) return;
        if (alphaOnly) {
            bytes.reserve(image->pixels.size());
            for (const Color32 pixel : image->pixels) bytes.push_back(pixel.a);
        } else if (redAndGreen) {
            bytes.reserve(2 * image->pixels.size());
            for (const Color32 pixel : image->pixels) bytes.push_back(pixel.r), bytes.push_back(pixel.g);
        }
    }
    // Tests the options in the same order as Format, since the device accepts only matching pairs.
    // The sizes are explicit because glTexStorage2D takes no unsized format.
    static GLint InnerFormat(const TextureOptions& options) {
        return options.alphaOnly ? GL_R8 : options.redAndGreen ? GL_RG8 : GL_RGBA8;
    }
    GLenum Format() const { return alphaOnly ? GL_RED : redAndGreen ? GL_RG : GL_RGBA; }
    // The pointer is into this object or the image, so both must outlive the upload call. Null
    // makes glTexImage2D reserve storage without filling it.
    const void* Pixels() const {
        return !image                     ? nullptr
               : alphaOnly || redAndGreen ? static_cast<const void*>(bytes.data())
                                          : image->pixels.data();
    }

    const ImageData* image;
    bool alphaOnly, redAndGreen;
    std::vector<uint8_t> bytes;
};

// Goes backwards from each pixel of the face to the direction it is seen in, and takes the nearest
// panorama pixel there, without blending. A panorama of 1024 by 512 gives faces of 256 by 256.
ImageData CubeFace(const ImageData& panorama, int face) {
    ImageData image(panorama.height / 2, panorama.height / 2);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Maps pixel centres to -1..1 across the face: with a width of 2, x = 0 gives -0.5 and
            // x = 1 gives 0.5.
            const Vec2 at = (Vec2(x, y) + 0.5f) * 2.f / static_cast<float>(image.width) - 1.f;
            // In the order of the device's face constants, +X, -X, +Y, -Y, +Z, -Z, because
            // UploadWaiting adds the index to the first of them.
            const Vec3 directions[kCubeFaces] = {{1, -at.y, -at.x}, {-1, -at.y, at.x}, {at.x, 1, at.y},
                                                 {at.x, -1, -at.y}, {at.x, -at.y, 1},  {-at.x, -at.y, -1}};
            const Vec3 direction = Normalized(directions[face]);
            // Longitude and latitude become 0..1. Direction (0, 0, 1) gives (0.5, 0.5), the middle
            // of the panorama, and straight down gives v = 0, its first row.
            const Vec2 uv{std::atan2(direction.x, direction.z) / (2 * kPi) + 0.5f, std::asin(direction.y) / kPi + 0.5f};
            // Scaling by the size less one keeps a coordinate of exactly 1 on the last pixel.
            const glm::ivec2 pixel = uv * Vec2(panorama.width - 1, panorama.height - 1);
            image.At(x, y) = panorama.At(pixel.x, pixel.y);
        }
    }
    return image;
}

/// Half as wide and high, down to one pixel, each pixel the mean of the four (or two) under it, rounded, as the device
/// makes the next level of detail.
ImageData Halved(const ImageData& image) {
    ImageData half(std::max(1, image.width / 2), std::max(1, image.height / 2));
    // Zero along a side that is already one pixel, so the same pixel is read twice instead of one
    // past the edge. An odd side loses its last row or column: 5 becomes 2.
    const int right = std::min(1, image.width - 1), up = std::min(1, image.height - 1);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const Color32 corners[] = {image.At(2 * x, 2 * y), image.At(2 * x + right, 2 * y),
                                       image.At(2 * x, 2 * y + up), image.At(2 * x + right, 2 * y + up)};
            const auto mean = [&](uint8_t Color32::*channel) {
                // Starting at 2 rounds to nearest: 1, 1, 2, 2 sum to 8 and give 2, where plain
                // division would give 1. Four times 255 still gives 255.
                int sum = 2;
                for (const Color32& corner : corners) sum += corner.*channel;
                return static_cast<uint8_t>(sum / 4);
            };
            half.At(x, y) = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
        }
    }
    return half;
}

/// The levels were made on other threads, whose heaps would keep what they held once they are let go of.
void ReleaseFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// Adds every smaller level of the last picture, down to one pixel. Made here rather than by the device, which on a
/// software renderer compiles a program for each kind of picture first and does it all on the drawing thread.
void AddLevels(std::vector<ImageData>& levels) {
    while (levels.back().width > 1 || levels.back().height > 1) levels.push_back(Halved(levels.back()));
}

/// How many of the finest levels a picture of `size` goes to the device without, when drawn `mipLimit` levels coarser:
/// only while the smallest side keeps 16 pixels, and the levels halve exactly.
int LevelsToDrop(glm::ivec2 size, int mipLimit) {
    constexpr int kSmallestSide = 16;
    // Tries the largest drop first. For 130 by 70 and a limit of 2, the smaller side would keep 17
    // pixels, but 130 is not divisible by 4, so only one level is dropped.
    int drop = mipLimit;
    while (drop > 0 &&
           (std::min(size.x, size.y) >> drop < kSmallestSide || size.x % (1 << drop) != 0 || size.y % (1 << drop) != 0))
        --drop;
    return drop;
}

}  // namespace

// Needs no device yet. With `decodedFile` empty, Bind never leaves levels out, as there would be
// no file to get them back from.
std::shared_ptr<Texture> Texture::Create(ImageData image, TextureOptions options) {
    auto texture = std::make_shared<Texture>();
    texture->size = {image.width, image.height};
    texture->options = options;
    texture->waiting.push_back(std::move(image));
    return texture;
}

std::shared_ptr<Texture> Texture::Read(const Path& file, TextureOptions options) {
    std::string bytes = ReadFile(file).value_or("");
    // The size is known before any decoding, so Width and Height are right at once and
    // FinishDecoding can check the result against it.
    const std::optional<glm::ivec2> size = PngSize(bytes);
    if (!size) {
        Log::Error("Cannot read the picture {}", file.string());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->size = *size;
    texture->options = options;
    texture->decodedFile = file.string();
    // A map's pictures decode side by side while the map is being put together.
    const int drop =
        options.mipmaps && options.inScene ? LevelsToDrop(*size, Graphics::CurrentQuality().textureMipLimit) : 0;
    // Remembers what the task below leaves out. The quality may change before the first Bind,
    // which then compares this with what it wants.
    texture->decodedDrop = drop;
    // The task holds its own copies of all it needs and never touches the texture, so the two
    // threads share only the future.
    texture->decoding =
        Background::Run<std::vector<ImageData>>([bytes = std::move(bytes), mipmaps = options.mipmaps, drop] {
            std::vector<ImageData> levels;
            std::optional<ImageData> image = DecodePng(bytes);
            if (!image) return levels;
            // The picture is decoded whole and then halved. LevelsToDrop allowed only exact
            // halvings, so the result measures exactly `size` divided by 2 to the power of `drop`.
            for (int level = 0; level < drop; ++level) image = Halved(*image);
            levels.push_back(std::move(*image));
            if (mipmaps) AddLevels(levels);
            return levels;
        });
    return texture;
}

std::shared_ptr<Texture> Texture::Load(std::string_view path, TextureOptions options) {
    // Each lambda is a type of its own, so this and LoadCube have separate caches, and one path
    // can be held both flat and as a cube.
    return LoadShared<Texture>("Textures", path, ".png", [&](const Path& file) { return Read(file, options); });
}

void Texture::FinishDecoding() const {
    // Taking the result makes the future invalid, so later calls return here, as do those on
    // pictures that were never decoded in the background.
    if (!decoding.valid()) return;
    waiting = decoding.get();
    if (waiting.empty()) Log::Error("Cannot read the picture {}", cube ? resourcePath : decodedFile);
    const glm::ivec2 decodedSize = size / (1 << decodedDrop);
    const size_t pictures = cube ? kCubeFaces : 1;
    // A failed or mismatched result becomes blank pictures of the promised size, so uploading can
    // rely on the count and the dimensions.
    if (waiting.size() < pictures || waiting.front().width != decodedSize.x || waiting.front().height != decodedSize.y)
        waiting.assign(pictures, ImageData(decodedSize.x, decodedSize.y));
}

std::shared_ptr<Texture> Texture::LoadCube(std::string_view path) {
    return LoadShared<Texture>("Textures", path, ".png", [](const Path& file) -> std::shared_ptr<Texture> {
        std::string bytes = ReadFile(file).value_or("");
        const std::optional<glm::ivec2> panoramaSize = PngSize(bytes);
        if (!panoramaSize) return nullptr;
        auto texture = std::make_shared<Texture>();
        // Must agree with the side that CubeFace gives its faces, or FinishDecoding would replace
        // them with blank ones.
        texture->size = glm::ivec2(panoramaSize->y / 2);
        texture->options = {.repeat = false, .mipmaps = false};
        texture->cube = true;
        // Turning the panorama into faces takes a map's building 10 to 20 ms, so it is done beside it.
        texture->decoding = Background::Run<std::vector<ImageData>>([bytes = std::move(bytes)] {
            std::vector<ImageData> faces;
            const std::optional<ImageData> panorama = DecodePng(bytes);
            if (!panorama) return faces;
            for (int face = 0; face < kCubeFaces; ++face) faces.push_back(CubeFace(*panorama, face));
            return faces;
        });
        return texture;
    });
}

std::shared_ptr<Texture> Texture::White() {
    // Every caller shares this one texture, so a Write to it would show wherever it is used.
    static const std::shared_ptr<Texture> white = Create(ImageData(1, 1, kWhite), {.mipmaps = false, .smooth = false});
    return white;
}

// A flat picture is saved as its bare path and a cube as an object, which is how Restore tells
// them apart. Options are not saved: a path that nobody holds is loaded with the default ones.
Json Texture::Describe() const { return cube ? Json::Object({{"cube", resourcePath}}) : Json(resourcePath); }
std::shared_ptr<Texture> Texture::Restore(const Json& description) {
    return description.IsObject() ? LoadCube(description["cube"].String()) : Load(description.String());
}

Texture::~Texture() {
    // A handle of zero means it was never bound, so the device has nothing to delete.
    if (handle) glDeleteTextures(1, &handle);
}

// Lowers the limit until the smaller side keeps 16 pixels: 64 by 64 with a limit of 3 would leave
// 8, so it becomes 2. Unlike LevelsToDrop, it does not ask for exact halving.
int Texture::FinestLevel(int mipLimit) const {
    constexpr int kSmallestSide = 16;
    while (mipLimit > 0 && std::min(size.x, size.y) >> mipLimit < kSmallestSide) --mipLimit;
    return mipLimit;
}

void Texture::Bind(int unit, int mipLimit) const {
    mipLimit = FinestLevel(mipLimit);
    const GLenum kind = cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
    // Taken before glGenTextures fills the handle, as the upload must wait until the texture is
    // bound.
    const bool isNew = !handle;
    if (isNew) {
        Window::RequireContext();
        glGenTextures(1, &handle);
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(kind, handle);
    if (isNew) {
        FinishDecoding();
        // Only a picture that can be read again, and whose levels halve exactly, is uploaded without its finest ones.
        // One decoded without more of them than wanted is read again just below.
        const int drop = options.mipmaps && !cube && !decodedFile.empty() ? LevelsToDrop(size, mipLimit) : 0;
        // Levels that were not decoded cannot be uploaded, so at least `decodedDrop` are left out
        // even if this Bind wants them.
        UploadWaiting(std::max(drop, decodedDrop));
    }
    if (mipLimit < droppedLevels) RestoreDroppedLevels();
    // Levels are counted from the whole picture, but the device counts from the first one
    // uploaded. For 130 by 70 with a limit of 2, one level was dropped, so drawing begins at the
    // device's level 1.
    if (options.mipmaps && std::exchange(appliedMipLimit, mipLimit) != mipLimit)
        glTexParameteri(kind, GL_TEXTURE_BASE_LEVEL, mipLimit - droppedLevels);
}

bool Texture::Decoded() const {
    return !decoding.valid() || decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Works on the texture bound to the active unit. `drop` must be zero unless the picture has levels
// in `waiting`, since the other path uploads at full size.
void Texture::UploadWaiting(int drop) const {
    const GLenum kind = cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
    const bool levels = options.mipmaps && !cube && !waiting.empty();
    // A single picture comes from Create, from RestoreDroppedLevels or from a failed decoding.
    // Otherwise the decoding thread has already made the levels.
    if (levels && waiting.size() == 1) AddLevels(waiting);
    droppedLevels = drop;
    const int first = std::exchange(decodedDrop, 0);  // Of the levels in `waiting`; never more than `drop`.
    // Counted as if nothing had been left out: 1024 by 512 decoded without 2 levels leaves 9
    // waiting, so 11 here, and a drop of 2 reserves 9 from 256 by 128 down.
    const int count = static_cast<int>(waiting.size()) + first;
    const GLint format = Upload::InnerFormat(options);
    if (levels) {
        // Storage for every level at once: levels given one by one would cost the software renderer more memory.
        glTexStorage2D(kind, count - drop, format, size.x >> drop, size.y >> drop);
        for (int level = drop; level < count; ++level) {
            const ImageData& image = waiting[level - first];
            const Upload upload(&image, options);
            glTexSubImage2D(kind, level - drop, 0, 0, image.width, image.height, upload.Format(), GL_UNSIGNED_BYTE,
                            upload.Pixels());
        }
    }
    for (int face = 0; face < (cube ? kCubeFaces : 1) && !levels; ++face) {
        // With nothing waiting, as for a RenderTexture, this only reserves storage.
        const Upload upload(waiting.empty() ? nullptr : &waiting[face], options);
        glTexImage2D(cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : kind, 0, format, size.x, size.y, 0, upload.Format(),
                     GL_UNSIGNED_BYTE, upload.Pixels());
    }
    // Frees the pixels before the heap is trimmed, which could not give them back otherwise.
    waiting.clear();
    if (levels) ReleaseFreedMemory();
    if (options.alphaOnly) {
        for (const auto& [channel, source] : {std::pair{GL_TEXTURE_SWIZZLE_R, GL_ONE},
                                              {GL_TEXTURE_SWIZZLE_G, GL_ONE},
                                              {GL_TEXTURE_SWIZZLE_B, GL_ONE},
                                              {GL_TEXTURE_SWIZZLE_A, GL_RED}})
            glTexParameteri(kind, channel, source);
    }
    const GLint filter = options.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(kind, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(kind, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (options.mipmaps && !levels) glGenerateMipmap(kind);
    // A restored picture is a new device texture, so the remembered limit must start over with it,
    // or Bind would skip setting the base level.
    appliedMipLimit = 0;
    glTexParameteri(kind, GL_TEXTURE_BASE_LEVEL, 0);
}

void Texture::RestoreDroppedLevels() const {
    if (droppedLevels == 0) return;
    std::optional<ImageData> image = ReadPng(decodedFile);
    // If the file has gone or changed size since, a blank picture stands in, so that the texture
    // keeps its dimensions.
    if (!image || image->width != size.x || image->height != size.y) image.emplace(size.x, size.y);
    waiting = {std::move(*image)};
    // The storage of the smaller picture is fixed, so the whole one goes into a texture of its own.
    glDeleteTextures(1, &handle);
    glGenTextures(1, &handle);
    // The active unit is still the one that Bind chose, so the caller finds the new texture where
    // it expects it.
    glBindTexture(GL_TEXTURE_2D, handle);
    UploadWaiting(0);
}

void Texture::Write(const ImageData& image, int x, int y) {
    // Binding without a limit brings back dropped levels and sets the base level to 0, from which
    // glGenerateMipmap works.
    Bind(kUploadUnit);
    RestoreDroppedLevels();
    const Upload upload(&image, options);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, upload.Format(), GL_UNSIGNED_BYTE,
                    upload.Pixels());
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

ImageData Texture::ReadPixels() const {
    if (!handle) FinishDecoding();
    // A picture not yet uploaded is answered from memory, without the device. One decoded without
    // its finest levels is not whole, so it goes through Bind, which restores them.
    if (!waiting.empty() && decodedDrop == 0) return waiting.front();
    Bind(kUploadUnit);
    RestoreDroppedLevels();
    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                           cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_Z : GL_TEXTURE_2D, handle, 0);
    ImageData image(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // Deleting the bound framebuffer also sets the read binding back to 0.
    glDeleteFramebuffers(1, &reader);
    if (options.alphaOnly) {
        for (Color32& pixel : image.pixels) pixel = {255, 255, 255, pixel.r};  // The swizzle is only for sampling.
    }
    return image;
}

ImageData Texture::FinestDrawn(int mipLimit) const {
    const int level = options.mipmaps && !cube ? FinestLevel(mipLimit) : 0;
    std::optional<ImageData> image = decodedFile.empty() ? ReadPixels() : ReadPng(decodedFile);
    if (!image || image->width != size.x || image->height != size.y) image.emplace(size.x, size.y);
    // Halves in the same way as AddLevels, so the result matches the uploaded level: 1024 by 512
    // with a limit of 2 gives 256 by 128.
    for (int halving = 0; halving < level; ++halving) image = Halved(*image);
    return std::move(*image);
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, bool withDepth) {
    auto texture = std::make_shared<RenderTexture>();
    texture->size = {width, height};
    texture->options = {.repeat = false, .mipmaps = false};
    // Creates the handle and its empty storage, which must exist before it can be attached below.
    texture->Bind(kUploadUnit);
    glGenFramebuffers(1, &texture->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, texture->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->handle, 0);
    if (withDepth) {
        glGenRenderbuffers(1, &texture->depth);
        glBindRenderbuffer(GL_RENDERBUFFER, texture->depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, texture->depth);
    }
    // New storage has undefined contents until it is cleared.
    texture->Clear();
    return texture;
}

RenderTexture::~RenderTexture() {
    // Zero names are ignored by the device, so a texture made without depth needs no check. The
    // base destructor deletes the colour texture afterwards.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depth);
}

void RenderTexture::Clear(Color color) {
    gl::SetTarget(framebuffer, size);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace ct
