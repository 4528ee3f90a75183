/*
 * Provides the templates of the sticker system: its core, the creator of text stickers, and a
 * projector set up with the layers it may hit.
 */
#include "game/stickers/StickerSystemCore.h"
#include "game/stickers/TextStickerCreator.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

void BuildProjector(SceneObject& root) {
    auto& projector = root.Add<StickerProjector>();
    projector.carBodyLayerMask = MaskOf(Layer::kCarBody);
    projector.windowsLayerMask = MaskOf(Layer::kCarGlass);
    // Joins the two masks above, so a layer added to either belongs here too.
    projector.everythingLayerMask = MaskOf(Layer::kCarBody, Layer::kCarGlass);
}

const TemplateEntry kProjector("StickerProjector", BuildProjector);
const TemplateEntry kCore("StickerSystemCore", [](SceneObject& root) { root.Add<StickerSystemCore>(); });
const TemplateEntry kTextCreator("TextStickerCreator", [](SceneObject& root) { root.Add<TextStickerCreator>(); });

}  // namespace
}  // namespace ct
