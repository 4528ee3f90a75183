/*
 * Holds a car's sticker data and the atlas its stickers are baked into, and binds that texture to
 * the renderers of the car's parts. The atlas is made on first use, and the drawing is left to
 * StickerSystemCore, which gets the car and its layers from ApplyStickers.
 */
#include "game/stickers/CarStickers.h"

#include "game/stickers/StickerSystemCore.h"
#include "game/stickers/StickersSettings.h"
#include "game/vehicle/CarBody.h"
#include "platform/net/Rooms.h"
#include "platform/render/Renderer.h"

namespace ct {

void CarStickers::StickerPart::Fields(FieldList& fields) { CT_FIELDS(fields, renderer); }

void CarStickers::Fields(FieldList& fields) {
    CT_FIELDS(fields, stickerParts, showingParts, data);
    fields.MenuEntry("Regenerate textures", [this] { RegenerateTextures(); });
    fields.MenuEntry("Save atlas as dirt texture", [this] { SaveDecalsAtlasAsDirtTexture(); });
}

// The hood is held at its default rotation for the lifetime of this object, and the destructor
// puts the old one back. A car without a hood is left alone.
CarStickers::HoodShut::HoodShut(const CarStickers& car) : hood(car.components()->carBody()->hood) {
    if (!hood) return;
    rotation = hood->LocalRotation();
    hood->SetLocalRotation({});
}

CarStickers::HoodShut::~HoodShut() {
    if (hood) hood->SetLocalRotation(rotation);
}

bool CarStickers::IsNetworkedCar() const {
    const Ref<NetView> view = components()->netView();
    return Rooms::CurrentState() == Rooms::State::InRoom && view && !view->IsMine();
}

RenderTexture& CarStickers::bakedStickersAtlas() {
    if (!atlas) {
        // The size is fixed when the atlas is made; a change in IsNetworkedCar shows only in a new
        // atlas, as after RegenerateTextures.
        const int side = StickersSettings::Shared().GetStickersAtlasResolution(IsNetworkedCar());
        atlas = RenderTexture::Create(side, side);
        ShowOnParts("_BakedStickers", atlas);
    }
    return *atlas;
}

void CarStickers::SetPreviewStickersTexture(const std::shared_ptr<Texture>& texture) {
    ShowOnParts("_PreviewSticker", texture);
}

void CarStickers::ShowOnParts(std::string_view property, const std::shared_ptr<Texture>& texture) {
    for (const auto* parts : {&stickerParts, &showingParts}) {
        for (const StickerPart& part : *parts) part.renderer->properties.SetTexture(property, texture);
    }
}

void CarStickers::ImportData(const CarStickersData& other) {
    data.Inherit(other);
    ApplyStickers();
}

void CarStickers::ApplyStickers() {
    // A car with neither atlas nor layers needs no texture, so none is made. Once there is an
    // atlas, even an empty list is passed on, since earlier stickers may still be in it.
    if (atlas || !data.stickerLayers.empty()) StickerSystemCore::Instance().ApplyStickers(*this, data.stickerLayers);
}

void CarStickers::ClearStickerAtlas() {
    if (atlas) atlas->Clear();
}

void CarStickers::RegenerateTextures() {
    atlas = nullptr;
    // The parts are unbound here because ApplyStickers binds no new atlas for a car without
    // layers.
    ShowOnParts("_BakedStickers", nullptr);
    ApplyStickers();
}

void CarStickers::SaveDecalsAtlasAsDirtTexture() {
    constexpr int kSide = 1024;
    const ImageData baked = bakedStickersAtlas().ReadPixels();
    ImageData picture(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        // Each pixel takes the nearest source pixel at or below its place: with an atlas 2048
        // wide, x = 3 reads column 6 and x = 1023 reads 2046, so the index stays inside.
        for (int x = 0; x < kSide; ++x) picture.At(x, y) = baked.At(x * baked.width / kSide, y * baked.height / kSide);
    }
    if (WritePng("DirtTex.png", picture)) Log::Info("The sticker atlas is in DirtTex.png");
}

}  // namespace ct
