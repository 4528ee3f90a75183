#pragma once

#include <future>
#include <memory>

#include "platform/core/Asset.h"
#include "platform/core/ImageData.h"

namespace ct {

struct TextureOptions {
    bool repeat = true;
    bool mipmaps = true;
    bool smooth = true;
    /// Keeps only the alpha of what is written, in a quarter of the memory, and reads as white with that alpha.
    bool alphaOnly = false;
    /// Keeps only the red and green of what is written, in half the memory, as a lightmap that holds two shares.
    bool redAndGreen = false;
    /// Drawn on surfaces in the scene, at the chosen texture quality: a picture from a file is decoded without the
    /// levels that the quality leaves out, since it may wait long for its first use, as a house's finishes do.
    bool inScene = false;
};

/// A picture that materials and widgets draw with.
class Texture : public Asset {
public:
    /// "Textures/<path>.png", read once and shared, with the options of its first reader. Null when there is none.
    static std::shared_ptr<Texture> Load(std::string_view path, TextureOptions options = {});
    static std::shared_ptr<Texture> Create(ImageData image, TextureOptions options = {});
    /// A PNG file, decoded on another thread while the caller goes on; the first use waits for it. Null, and logged,
    /// when the file holds no PNG.
    static std::shared_ptr<Texture> Read(const Path& file, TextureOptions options = {});
    /// A cube map for reflections, from "Textures/<path>.png" holding a panorama twice as wide as high.
    static std::shared_ptr<Texture> LoadCube(std::string_view path);
    static std::shared_ptr<Texture> White();
    static std::shared_ptr<Texture> Restore(const Json& description);
    Json Describe() const override;
    Texture() = default;
    Texture(const Texture&) = delete;
    ~Texture() override;

    int Width() const { return size.x; }
    int Height() const { return size.y; }
    /// Replaces the pixels from (x, y) on.
    void Write(const ImageData& image, int x = 0, int y = 0);
    ImageData ReadPixels() const;
    /// The finest level that is drawn without the `mipLimit` finest ones, as the device has it. A picture from a file
    /// is read from it again rather than from the device.
    ImageData FinestDrawn(int mipLimit) const;

    /// For the renderer: binds it to a texture unit, uploading it if need be, without its `mipLimit` finest levels.
    void Bind(int unit, int mipLimit = 0) const;
    /// Whether the picture is decoded, so that its first Bind waits for nothing.
    bool Decoded() const;

protected:
    glm::ivec2 size{0};
    TextureOptions options;
    bool cube = false;
    /// Not yet uploaded: one picture, or a cube's six; then, for a picture with mipmaps, each smaller level in turn.
    mutable std::vector<ImageData> waiting;
    /// Of a picture being decoded, with its smaller levels when it has mipmaps; nothing if it proved unreadable.
    mutable std::future<std::vector<ImageData>> decoding;
    std::string decodedFile;  ///< For reporting one that proves unreadable.
    mutable uint32_t handle = 0;
    mutable int appliedMipLimit = 0;
    /// How many of the finest levels were left out of the upload, since the chosen quality never shows them. A picture
    /// from a file is read again when they are wanted after all.
    mutable int droppedLevels = 0;
    /// How many of them a picture from a file was decoded without, while it waits to be uploaded.
    mutable int decodedDrop = 0;

private:
    /// The level that drawing without the `mipLimit` finest levels begins at.
    int FinestLevel(int mipLimit) const;
    /// Waits for the decoding, if any, and puts the picture and its levels in `waiting`.
    void FinishDecoding() const;
    /// Gives the device the picture in `waiting` and its levels, without its `drop` finest ones, and lets go of them.
    void UploadWaiting(int drop) const;
    /// Uploads the whole picture again when levels were left out of it.
    void RestoreDroppedLevels() const;
};

/// A texture to draw into. It starts transparent.
class RenderTexture : public Texture {
public:
    static std::shared_ptr<RenderTexture> Create(int width, int height, bool withDepth = true);
    ~RenderTexture() override;

    void Clear(Color color = kClear);
    /// For the renderer.
    uint32_t Framebuffer() const { return framebuffer; }

private:
    uint32_t framebuffer = 0;
    uint32_t depth = 0;
};

}  // namespace ct
