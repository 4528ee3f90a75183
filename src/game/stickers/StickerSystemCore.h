#pragma once

#include "game/stickers/StickerProjector.h"

namespace ct {

/// Bakes sticker layers into a car's atlas, with the scene's one pair of projectors.
class StickerSystemCore : public Component {
public:
    static constexpr int kNoLayer = -1;

    /// Made on first use in each scene.
    static StickerSystemCore& Instance();

    StickerProjector& projector();
    /// Serves only the editor's preview.
    StickerProjector& mirrorProjector();

    /// Draws the atlas anew without the layer `excludeLayerId`, and takes the layers that cannot be drawn off the list.
    void ApplyStickers(CarStickers& car, StickerLayers& stickerLayers, int excludeLayerId = kNoLayer);
    /// The same for the car's own list, one layer a frame.
    Routine ApplyStickersAsync(Ref<CarStickers> car);
    /// Adds one layer, with its mirror image, to the atlas. False for a sticker that the catalogue lacks.
    bool BakeLayer(CarStickers& car, const StickerLayer& layer) { return BakeLayer(projector(), car, layer); }
    /// The same with a projector of the caller's.
    static bool BakeLayer(StickerProjector& pen, CarStickers& car, const StickerLayer& layer);
    /// A projector made from the catalogue's template.
    static Ref<StickerProjector> MakeProjector(bool mirrorProjector);
    void ClearPreview();

private:
    void MakeProjectors();

    static inline Ref<StickerSystemCore> instance;
    Ref<StickerProjector> main, mirror;
    /// The pictures of the last bake, held so that the next, mostly of the same layers, need not read them again.
    std::vector<std::shared_ptr<Texture>> lastPictures;
};

}  // namespace ct
