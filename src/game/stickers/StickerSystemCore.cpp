/*
 * Rebuilds a car's atlas by emptying it and then blending its layers in list order, so that later
 * layers cover earlier ones. The main projector serves as the pen for each layer and is left with
 * the look of the last one, so callers must set it up again before they preview a sticker. Both
 * ways of baking end by clearing the preview.
 */
#include "game/stickers/StickerSystemCore.h"

#include "game/stickers/CarStickers.h"
#include "game/stickers/StickersSettings.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

void DropUnknown(StickerLayers& layers) {
    std::erase_if(layers, [](const std::shared_ptr<StickerLayer>& layer) {
        return !layer || !StickersSettings::Shared().GetStickerPrefab(layer->prefabGuid);
    });
}

}  // namespace

StickerSystemCore& StickerSystemCore::Instance() {
    if (!instance) instance = Resources::Spawn("StickerSystemCore").Get<StickerSystemCore>();
    return *instance;
}

Ref<StickerProjector> StickerSystemCore::MakeProjector(bool mirrorProjector) {
    const auto made = Resources::Spawn(StickersSettings::Shared().stickerProjectorPrefab).Get<StickerProjector>();
    made->Initialize(mirrorProjector);
    return made;
}

void StickerSystemCore::MakeProjectors() {
    if (main) return;
    main = MakeProjector(false);
    mirror = MakeProjector(true);
    main->twin = mirror;
}

StickerProjector& StickerSystemCore::projector() {
    MakeProjectors();
    return *main;
}

StickerProjector& StickerSystemCore::mirrorProjector() {
    MakeProjectors();
    return *mirror;
}

void StickerSystemCore::ApplyStickers(CarStickers& car, StickerLayers& stickerLayers, int excludeLayerId) {
    car.ClearStickerAtlas();
    int count = static_cast<int>(stickerLayers.size());
    // Another player's record may hold any number.
    if (car.IsNetworkedCar()) count = std::min(count, StickersSettings::Shared().stickersLayersLimit);
    std::vector<std::shared_ptr<Texture>> pictures;
    for (int id = 0; id < count; ++id) {
        if (id == excludeLayerId || !stickerLayers[id] || !BakeLayer(car, *stickerLayers[id])) continue;
        if (stickerLayers[id]->stickerText.empty()) pictures.push_back(projector().stickerTexture);
    }
    // Replaced only after the loop, so that the previous pictures stay alive while the layers look
    // theirs up again.
    lastPictures = std::move(pictures);
    // Comes after the loop, because dropping layers earlier would shift the positions that
    // excludeLayerId refers to.
    DropUnknown(stickerLayers);
    ClearPreview();
}

Routine StickerSystemCore::ApplyStickersAsync(Ref<CarStickers> car) {
    car->ClearStickerAtlas();
    DropUnknown(car->data.stickerLayers);
    // A copy, since the car's list may change, or the car itself go away, between the frames that
    // this waits for.
    const StickerLayers layers = car->data.stickerLayers;
    for (const std::shared_ptr<StickerLayer>& layer : layers) {
        co_await NextFrame();
        if (car) BakeLayer(*car, *layer);
    }
    ClearPreview();
}

bool StickerSystemCore::BakeLayer(StickerProjector& pen, CarStickers& car, const StickerLayer& layer) {
    pen.stickerTarget = layer.stickerTarget;
    for (const bool mirrorPass : {false, true}) {
        if (mirrorPass && !layer.mirror) break;
        if (!pen.PrepareForLayer(layer, mirrorPass, car)) return false;
        // The main projector draws both passes, so the reversal is done here: an unflipped layer
        // is drawn with false and then true, a flipped one with true and then false.
        pen.flip = layer.flip != mirrorPass;
        pen.RenderOnto(car.bakedStickersAtlas());
    }
    pen.flip = layer.flip;
    return true;
}

void StickerSystemCore::ClearPreview() {
    mirrorProjector().RenderClear();
    projector().RenderClear();
}

}  // namespace ct
