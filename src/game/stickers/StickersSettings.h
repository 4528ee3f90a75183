#pragma once

#include "platform/core/Fields.h"
#include "platform/render/Glyphs.h"

namespace ct {

/// One sticker of the catalogue: a picture, or in a text category a font.
struct StickerPrefab {
    std::string prefabGuid;
    std::string stickerTexPath;
    std::string stickerFontPath;

    /// Null when the file is missing.
    std::shared_ptr<Texture> GetTexture(bool miniature) const;
    std::optional<Font> GetFont() const { return Glyphs::FontAt(stickerFontPath); }
    void Fields(FieldList& fields) { CT_FIELDS(fields, prefabGuid, stickerTexPath, stickerFontPath); }
};

struct StickerCategory {
    std::string name;
    int nameLine = 0;          ///< The name in the language files; 0 shows `name`.
    std::string categoryIcon;  ///< A sprite's name, or empty.
    std::vector<StickerPrefab> stickers;
    bool editorOnly = false;  ///< Not offered to the player, but still drawn on a car that has one.
    bool textCategory = false;

    void Fields(FieldList& fields) {
        CT_FIELDS(fields, name, nameLine, categoryIcon, stickers, editorOnly, textCategory);
    }
};

/// The catalogue of stickers, and the sizes that they are drawn at. Resolutions are the side of a square, in pixels.
struct StickersSettings {
    static const StickersSettings& Shared();

    std::vector<StickerCategory> stickerCategories;
    int highStickersRes = 0;
    int maxNetworkedCarsStickersRes = 0;
    int textStickerRes = 0;
    int stickersLayersLimit = 0;
    std::string stickerProjectorPrefab;

    /// Null for a guid that no sticker has.
    const StickerPrefab* GetStickerPrefab(std::string_view guid) const;
    /// -1 for a guid that no sticker has.
    int GetStickerCategoryId(std::string_view prefabGuid) const;
    int GetStickersAtlasResolution(bool networkedCar) const;
    /// What a sticker of the catalogue projects: its picture, or `text` in its font.
    std::shared_ptr<Texture> TextureOf(std::string_view prefabGuid, std::string_view text) const;

    void Fields(FieldList& fields);
};

}  // namespace ct
