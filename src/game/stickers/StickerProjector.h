#pragma once

#include "game/stickers/CarStickersData.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace ct {

class CarStickers;

/// Casts one sticker along its object's forward axis onto one car, and draws the result laid out as the car's sticker
/// texture is: into its own texture for the editor's preview, or into the car's atlas.
class StickerProjector : public Component {
public:
    LayerMask carBodyLayerMask = 0, windowsLayerMask = 0, everythingLayerMask = 0;

    Ref<CarStickers> car;
    /// The main projector's mirror image, which draws into the same preview while it is switched on.
    Ref<StickerProjector> twin;
    bool isMirrorProjector = false;

    float size = 0;   ///< Half the side of the picture, m.
    float angle = 0;  ///< Its roll, in degrees counter-clockwise.
    std::shared_ptr<Texture> stickerTexture;
    Color color = kWhite;
    bool flip = false;  ///< The mirror projector draws the opposite.
    StickerTarget stickerTarget = StickerTarget::Body;

    /// The preview.
    const std::shared_ptr<ct::RenderTexture>& RenderTexture();

    void Initialize(bool mirrorProjector) { isMirrorProjector = mirrorProjector; }
    /// Switches it on until the frame ends. The main projector also draws the preview anew.
    void ForceRender();
    /// Switches it off. The main projector also empties the preview.
    void RenderClear();
    /// Blends the sticker over what `target` holds.
    void RenderOnto(ct::RenderTexture& target);
    /// Takes the layer's pose and look, but not its flip or target. False for a sticker that the catalogue lacks.
    bool PrepareForLayer(const StickerLayer& layer, bool mirrorPass, CarStickers& onCar);
    /// Since it was last asked, or cleared.
    bool HasAnythingChanged();

    void Fields(FieldList& fields) override;
    void OnFrame() override { projecting = false; }

private:
    struct Look {
        Vec3 position;
        Quat rotation;
        float size = 0, angle = 0;
        std::shared_ptr<Texture> texture;
        Color color;
        bool flip = false;
        StickerTarget target = StickerTarget::Body;
    };

    LayerMask TargetMask() const;

    std::shared_ptr<ct::RenderTexture> preview;
    PropertyBlock material;
    bool projecting = false;
    Look last;
};

}  // namespace ct
