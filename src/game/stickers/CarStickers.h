#pragma once

#include "game/stickers/CarStickersData.h"
#include "game/vehicle/CarComponents.h"

namespace ct {

class MeshRenderer;
class RenderTexture;
class Texture;

/// A car's sticker layers, and the one texture that they are baked into. A car that never had a sticker has none.
class CarStickers : public CarPart {
public:
    /// A renderer that shows the atlas. All of them share one UV layout.
    struct StickerPart {
        Ref<MeshRenderer> renderer;

        void Fields(FieldList& fields);
    };

    /// Holds the hood shut while it lives, so that a sticker lands on the same spot whether or not the hood is open.
    class HoodShut {
    public:
        explicit HoodShut(const CarStickers& car);
        HoodShut(const HoodShut&) = delete;
        ~HoodShut();

    private:
        Ref<SceneObject> hood;
        Quat rotation;
    };

    std::vector<StickerPart> stickerParts;
    /// Show the atlas on the same layout without taking stickers themselves, as a coarser level of detail does.
    std::vector<StickerPart> showingParts;
    CarStickersData data;

    /// Whether this is another player's car; already true while its record is imported.
    bool IsNetworkedCar() const;
    /// Made, clear, on first use.
    RenderTexture& bakedStickersAtlas();
    bool HasAtlas() const { return atlas != nullptr; }
    /// Shows the sticker that is being placed over the baked ones; null shows none.
    void SetPreviewStickersTexture(const std::shared_ptr<Texture>& texture);

    void ImportData(const CarStickersData& other);
    void SetStockModification() { ImportData({}); }
    void ApplyStickers();
    void ClearStickerAtlas();
    void RegenerateTextures();
    /// For development: writes the atlas to "DirtTex.png" in the working directory.
    void SaveDecalsAtlasAsDirtTexture();

    void Fields(FieldList& fields) override;

private:
    void ShowOnParts(std::string_view property, const std::shared_ptr<Texture>& texture);

    std::shared_ptr<RenderTexture> atlas;
};

}  // namespace ct
