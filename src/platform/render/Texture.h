#pragma once

#include <memory>

#include "platform/core/Asset.h"
#include "platform/core/ImageData.h"

namespace ct {

struct TextureOptions {
    bool repeat = true;
    bool mipmaps = true;
    bool smooth = true;
};

/// A picture that materials and widgets draw with.
class Texture : public Asset {
public:
    /// "Textures/<path>.png", read once and shared. Null when there is none.
    static std::shared_ptr<Texture> Load(std::string_view path);
    static std::shared_ptr<Texture> Create(ImageData image, TextureOptions options = {});
    /// A cube map for reflections, from "Textures/<path>.png" holding a panorama twice as wide as high.
    static std::shared_ptr<Texture> LoadCube(std::string_view path);
    static std::shared_ptr<Texture> White();
    static std::shared_ptr<Texture> Restore(const Json& description);
    Texture();
    ~Texture() override;

    int Width() const;
    int Height() const;
    /// Replaces the pixels from (x, y) on.
    void Write(const ImageData& image, int x = 0, int y = 0);
    ImageData ReadPixels() const;

    struct Native;

protected:
    std::unique_ptr<Native> native;
};

/// A texture to draw into. It starts transparent, and its memory goes back to a pool with its last holder.
class RenderTexture : public Texture {
public:
    static std::shared_ptr<RenderTexture> Create(int width, int height, bool withDepth = true);

    void Clear(Color color = kClear);
};

}  // namespace ct
