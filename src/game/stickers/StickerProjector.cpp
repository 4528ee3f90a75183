/*
 * Draws one sticker as a decal into a texture laid out like the car's atlas. For the preview, the
 * main projector empties its own texture, draws itself, and then draws its twin if that was
 * switched on first. For baking, PrepareForLayer loads a layer's pose and look, and RenderOnto
 * blends it into the atlas. The caller sets flip and target itself before RenderOnto, which draws
 * nothing without a car and a picture.
 */
#include "game/stickers/StickerProjector.h"

#include "game/stickers/CarStickers.h"
#include "game/stickers/StickerTools.h"
#include "game/stickers/StickersSettings.h"
#include "platform/render/Decal.h"

namespace ct {
namespace {

// Compared with the squared length of the RGBA difference: a step of 0.001 in one channel gives
// 1e-6 and counts, a step of 0.000001 gives 1e-12 and does not.
constexpr float kLeastColorChangeSquared = 1e-10f;

}  // namespace

void StickerProjector::Fields(FieldList& fields) {
    CT_FIELDS(fields, carBodyLayerMask, windowsLayerMask, everythingLayerMask);
    CT_STATE_FIELDS(fields, isMirrorProjector, size, angle, color, flip, stickerTarget);
}

const std::shared_ptr<RenderTexture>& StickerProjector::RenderTexture() {
    const int side = StickersSettings::Shared().highStickersRes;
    if (!preview || preview->Width() != side) preview = ct::RenderTexture::Create(side, side);
    return preview;
}

void StickerProjector::ForceRender() {
    projecting = true;
    // The mirror projector only raises its flag here; its sticker is drawn when the main
    // projector's ForceRender runs, so it has to be switched on before that.
    if (isMirrorProjector) return;
    RenderTexture()->Clear();
    RenderOnto(*preview);
    if (twin && twin->projecting) twin->RenderOnto(*preview);
}

void StickerProjector::RenderClear() {
    projecting = false;
    last = {};  // The same sticker in the same place is a change again, now that the preview has lost it.
    if (preview) preview->Clear();
}

LayerMask StickerProjector::TargetMask() const {
    switch (stickerTarget) {
        case StickerTarget::Window: return windowsLayerMask;
        case StickerTarget::Everything: return everythingLayerMask;
        default: return carBodyLayerMask;
    }
}

void StickerProjector::RenderOnto(ct::RenderTexture& target) {
    if (!car || !stickerTexture) return;
    std::vector<const MeshRenderer*> receivers;
    for (const CarStickers::StickerPart& part : car->stickerParts) {
        if (TargetMask() & MaskOf(part.renderer->Object().GetLayer())) receivers.push_back(&*part.renderer);
    }
    material.SetTexture("_Tex", stickerTexture);
    material.SetColor("_Color", color);
    // The mirrored pose is still a rotation, so the picture itself must be reversed: with flip off
    // the main projector passes 0 and the mirror 1, with flip on 1 and 0.
    material.SetFloat("_Flip", flip != isMirrorProjector ? 1 : 0);
    // Named, so that it lives until the draw below is done.
    const CarStickers::HoodShut shut(*car);
    Graphics::DrawDecal(target, {Position(), Rotation() * Euler(0, 0, angle), size}, material, receivers);
}

bool StickerProjector::PrepareForLayer(const StickerLayer& layer, bool mirrorPass, CarStickers& onCar) {
    car = onCar;
    const SceneObject& root = onCar.Object();
    const Vec3 position = root.TransformPoint(layer.projPos);
    const Quat rotation = root.Rotation() * layer.projRot;
    if (mirrorPass) {
        Object().SetPose(StickerTools::MirroredPos(root, position), StickerTools::MirroredRot(rotation, root.Right()));
    } else {
        Object().SetPose(position, rotation);
    }
    const StickersSettings& settings = StickersSettings::Shared();
    if (!settings.GetStickerPrefab(layer.prefabGuid)) return false;
    // The mirror pass follows the layer's first, whose picture is still here.
    if (!mirrorPass) stickerTexture = settings.TextureOf(layer.prefabGuid, layer.stickerText);
    size = layer.size;
    // A reflection reverses the roll: 30 degrees becomes -30.
    angle = mirrorPass ? -layer.angle : layer.angle;
    color = layer.color;
    return true;
}

bool StickerProjector::HasAnythingChanged() {
    projecting = false;
    // Stores the current look while taking out the old one, so a second call with nothing altered
    // in between returns false.
    const Look before =
        std::exchange(last, {Position(), Rotation(), size, angle, stickerTexture, color, flip, stickerTarget});
    const Vec4 colorChange = color.Rgba() - before.color.Rgba();
    return Angle(last.rotation, before.rotation) > 0 || last.position != before.position || size != before.size ||
           angle != before.angle || stickerTexture != before.texture ||
           glm::dot(colorChange, colorChange) >= kLeastColorChangeSquared || flip != before.flip ||
           stickerTarget != before.target;
}

}  // namespace ct
