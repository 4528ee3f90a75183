// Opening and leaving the editor, choosing a sticker, and its modes.

#include "game/stickers/StickersScreenController.h"

#include "game/foundation/LanguageManager.h"
#include "game/foundation/MessageController.h"
#include "game/foundation/Tools.h"
#include "game/menu/MenuCamera.h"
#include "game/menu/MenuController.h"
#include "game/stickers/CarStickers.h"
#include "game/stickers/StickerSystemCore.h"
#include "game/stickers/StickersLines.h"
#include "game/stickers/StickersSettings.h"
#include "game/vehicle/CarDataHolder.h"

namespace ct {
namespace {

constexpr int kLayerGuidLength = 5;
// Size is half the side, so a new sticker is 1 m across.
constexpr float kNewStickerSizeMetres = 0.5f;

}  // namespace

void StickersScreenController::Fields(FieldList& fields) {
    CT_FIELDS(fields, controlRect, floorPosition, carCenterPosition, scaleMult, maxOffsetX, maxOffsetY, maxOffsetZ);
    CT_STATE_FIELDS(fields, stickerScreenState, stickerState, editedLayer, editedLayerId, mirror, flip, stickerTarget,
                    stickerText, movingCamera);
}

StickerProjector& StickersScreenController::projector() { return StickerSystemCore::Instance().projector(); }
StickerProjector& StickersScreenController::mirrorProjector() {
    return StickerSystemCore::Instance().mirrorProjector();
}
// The car's own list and not a copy, so edits take effect on the car at once. Needs an open
// editor, since it goes through car.
StickerLayers& StickersScreenController::Layers() const { return car->carStickers()->data.stickerLayers; }

const StickerCategory& StickersScreenController::openedCategory() const {
    return StickersSettings::Shared().stickerCategories.at(openedCategoryId);
}

void StickersScreenController::Initialize(Ref<CarComponents> editedCar) {
    // Must run before car is replaced, because it takes the placed layer off the old car's list.
    // It also starts a camera move, which the next line stops.
    if (IsPlaced() && car) RemoveSticker();
    StopMovingCamera();
    car = editedCar;
    projector().car = mirrorProjector().car = car->carStickers();
    car->carStickers()->SetPreviewStickersTexture(projector().RenderTexture());
    SetStickerColor(kWhite);

    MenuCamera& camera = *MenuCamera::Instance;
    // Set before ChangeStickerState below, which copies it to lastMovedHitPos.
    defaultCameraPosition = MenuController::Instance->garageCameraTarget->Position();
    camera.SetOrbitChangesAllowed(true);
    camera.SetDistanceShift(0, false);
    camera.SetOrbitSideOffset(0);
    camera.SetOrbitValues(defaultCameraPosition, true);

    ChangeState(StickerScreenState::Categories);
    ChangeStickerState(StickerState::None);
    OnInitialized();
}

void StickersScreenController::Deinitialize() {
    if (!car) return;
    if (IsPlaced()) RemoveSticker();
    // The next screen has the camera now.
    StopMovingCamera();
    MenuCamera::Instance->SetOrbitValues(defaultCameraPosition, false);
    MenuCamera::Instance->SetDistanceShift(0, false);
    MenuCamera::Instance->SetOrbitChangesAllowed(true);
    car->carStickers()->SetPreviewStickersTexture(nullptr);
    // Empties car before saving, so that whatever runs during the save already finds the editor
    // closed.
    std::exchange(car, {})->carDataHolder()->SaveCar();
}

void StickersScreenController::ChangeState(StickerScreenState newState) {
    stickerScreenState = newState;
    if (newState == StickerScreenState::Categories) {
        // Back at the categories, the choice starts over: a text category opened next takes its
        // sticker 0 once the text is confirmed.
        selectedStickerId = 0;
        stickerText.clear();
    }
    OnStickerScreenStateChanged();
}

void StickersScreenController::ChangeStickerState(StickerState newState) {
    stickerState = newState;
    if (newState == StickerState::None) {
        // Lets go of the layer only; an applied one stays in the car's list.
        editedLayer = nullptr;
        lastMovedHitPos = defaultCameraPosition;
        moving = scaling = false;
    }
    OnStickerStateChanged();
}

void StickersScreenController::SelectStickerCategory(int id) {
    openedCategoryId = id;
    // A text category opens its stickers only when ConfirmStickerText gets a text; the others open
    // at once.
    openedCategory().textCategory ? AskForText(LanguageManager::GetString(StickersLines::kSampleText))
                                  : ChangeState(StickerScreenState::Stickers);
}

void StickersScreenController::AskForText(std::string initialText) {
    MessageController::ShowInputFieldMessage(
        LanguageManager::GetString(StickersLines::kTextCaption), LanguageManager::GetString(StickersLines::kEnterText),
        {this, &StickersScreenController::ConfirmStickerText}, std::move(initialText));
}

void StickersScreenController::ConfirmStickerText(std::string text) {
    // The answer may come after the editor was left.
    if (!car) return;
    // Refused before anything is changed, so a placed sticker keeps its old text.
    if (text.empty()) return MessageController::ShowError(StickersLines::kEmptyText);
    stickerText = std::move(text);
    // Written here because SelectStickerFromList fills in the text only where the layer has none.
    if (editedLayer) editedLayer->stickerText = stickerText;
    ChangeState(StickerScreenState::Stickers);
    SelectStickerFromList(selectedStickerId, openedCategoryId);
}

// With a sticker placed, only its prefab and text change, while its colour, size and place in the
// list stay. Otherwise a new layer goes on top of the list, provided there is room.
void StickersScreenController::SelectStickerFromList(int stickerId, int categoryId) {
    const StickerCategory& category = StickersSettings::Shared().stickerCategories.at(categoryId);
    selectedStickerId = stickerId;
    if (!IsPlaced()) {
        if (!HasRoomForLayer()) return;
        AddEditedLayer(CreateEmptyLayer());
        // Hands the current modes to both projectors, as an earlier bake may have left the main
        // one with another layer's flip and target.
        ToggleFlipMode(flip);
        ToggleStickerTarget(stickerTarget);
        OnStickerSelected();
    }
    editedLayer->prefabGuid = category.stickers.at(stickerId).prefabGuid;
    if (!category.textCategory) {
        // An empty text marks a plain picture, also for the bake, which holds on to the textures
        // of such layers only.
        editedLayer->stickerText.clear();
    } else if (editedLayer->stickerText.empty()) {
        editedLayer->stickerText = stickerText;
    }
    ShowEditedTexture();
    ChangeStickerState(StickerState::Placed);
    OnLayersChanged();
}

StickerLayer StickersScreenController::CreateEmptyLayer() const {
    StickerLayer layer;
    layer.layerGuid = Tools::GenerateRandomString(kLayerGuidLength);
    layer.size = kNewStickerSizeMetres;
    layer.angle = 0;
    layer.color = kWhite;
    layer.mirror = mirror;
    layer.flip = flip;
    layer.stickerTarget = stickerTarget;
    return layer;
}

// With a limit of 3, a list of two layers has room and a list of three has none.
bool StickersScreenController::HasRoomForLayer() const {
    if (std::ssize(Layers()) < StickersSettings::Shared().stickersLayersLimit) return true;
    MessageController::ShowError(StickersLines::kTooManyLayers);
    return false;
}

void StickersScreenController::AddEditedLayer(const StickerLayer& layer) {
    // Taken before the append, so it is the new layer's index: with two layers in the list, the
    // new one gets 2.
    editedLayerId = static_cast<int>(Layers().size());
    editedLayer = Layers().emplace_back(std::make_shared<StickerLayer>(layer));
    SetStickerColor(layer.color);
}

void StickersScreenController::ShowEditedTexture() {
    projector().stickerTexture = mirrorProjector().stickerTexture =
        StickersSettings::Shared().TextureOf(editedLayer->prefabGuid, editedLayer->stickerText);
}

// Without an edited layer, this only sets the colour that the projectors hold.
void StickersScreenController::SetStickerColor(Color color) {
    if (editedLayer) editedLayer->color = color;
    projector().color = mirrorProjector().color = color;
}

// Both projectors get the same value, because the mirror one inverts it while drawing. The value
// is also kept for the next new layer.
void StickersScreenController::ToggleFlipMode(bool on) {
    if (editedLayer) editedLayer->flip = on;
    flip = projector().flip = mirrorProjector().flip = on;
    OnFlipModeChanged(on);
}

void StickersScreenController::ToggleStickerTarget(StickerTarget target) {
    if (editedLayer) editedLayer->stickerTarget = target;
    stickerTarget = projector().stickerTarget = mirrorProjector().stickerTarget = target;
    OnStickerTargetChanged();
}

void StickersScreenController::ToggleMirrorMode(bool on) {
    mirror = on;
    if (editedLayer) {
        editedLayer->mirror = on;
        // The mirror goes first, because the main projector redraws the whole preview and includes
        // its twin only if that is already switched on. Switching the mirror off and redrawing
        // takes its image away again.
        on ? mirrorProjector().ForceRender() : mirrorProjector().RenderClear();
        projector().ForceRender();
    }
    OnMirrorModeChanged(on);
}

}  // namespace ct
