// Applying and removing the placed sticker, and the list of layers.

#include "game/menu/MenuCamera.h"
#include "game/stickers/CarStickers.h"
#include "game/stickers/StickerSystemCore.h"
#include "game/stickers/StickersScreenController.h"

namespace ct {
namespace {

constexpr float kDuplicateOffsetMetres = 0.4f;

}  // namespace

// The order matters: baking moves the main projector from layer to layer, so its pose is stored
// before that, and ChangeStickerState comes after, since it lets go of editedLayer.
void StickersScreenController::ApplySticker() {
    if (MovingCamera() || !IsPlaced()) return;
    FillLayerCameraValues();
    ApplyStickersList(StickerSystemCore::kNoLayer);
    MoveCameraTarget(defaultCameraPosition, true, false);
    ChangeStickerState(StickerState::None);
    OnLayersChanged();
}

void StickersScreenController::FillLayerCameraValues() {
    const SceneObject& root = car->Object();
    // Stored relative to the car, so the sticker keeps its spot wherever the car stands;
    // PrepareForLayer turns it back into a world pose.
    editedLayer->projPos = root.InverseTransformPoint(projector().Position());
    editedLayer->projRot = Inverse(root.Rotation()) * projector().Rotation();
    editedLayer->camTargetPos = root.InverseTransformPoint(lastMovedHitPos);
    editedLayer->camRotX = MenuCamera::Instance->x;
    editedLayer->camRotY = MenuCamera::Instance->y;
}

void StickersScreenController::ApplyStickersList(int excludeLayerId) {
    StickerSystemCore::Instance().ApplyStickers(*car->carStickers(), Layers(), excludeLayerId);
    OnLayersChanged();
}

// The placed sticker is never in the atlas, so nothing needs baking.
void StickersScreenController::RemoveSticker() {
    // Compares pointers, so a layer with equal contents stays. Must precede ChangeStickerState,
    // which sets editedLayer to null.
    std::erase(Layers(), editedLayer);
    ChangeStickerState(StickerState::None);
    MoveCameraTarget(defaultCameraPosition, true, false);
    StickerSystemCore::Instance().ClearPreview();
    OnLayersChanged();
}

void StickersScreenController::Duplicate() {
    if (MovingCamera() || !IsPlaced()) return;
    // The copy and both positions are taken first, because ApplySticker lets go of editedLayer,
    // resets lastMovedHitPos and moves the projector.
    const StickerLayer copy = *editedLayer;
    // To the camera's right, so the duplicate appears beside the original on the screen.
    const Vec3 aside = MenuCamera::Instance->Object().Right() * kDuplicateOffsetMetres;
    const Vec3 spot = lastMovedHitPos + aside, projectorPosition = projector().Position() + aside;
    ApplySticker();
    // Without room, the original still stays applied.
    if (!HasRoomForLayer()) return;

    AddEditedLayer(copy);
    // Baking has left the projector with the top layer's look.
    ShowEditedTexture();
    ToggleFlipMode(copy.flip);
    ToggleStickerTarget(copy.stickerTarget);
    ChangeStickerState(StickerState::Placed);
    OnLayersChanged();
    projector().Object().SetPosition(projectorPosition);
    lastMovedHitPos = spot;
    MoveCameraTarget(spot, false, true);
}

void StickersScreenController::SelectStickerLayer(int layerID) {
    if (MovingCamera()) return;
    if (IsPlaced()) {
        ApplySticker();
        // Applying has started a move back to the default view, which would compete with the view
        // of the selected layer.
        StopMovingCamera();
    }
    editedLayer = Layers().at(layerID);
    editedLayerId = layerID;
    // Leaves the selected layer out of the atlas, so that it shows only as a preview. Must come
    // before the settings below, because baking changes the main projector's pose and look.
    ApplyStickersList(layerID);
    ApplyLayerSettings();
    ToggleFlipMode(editedLayer->flip);
    ToggleStickerTarget(editedLayer->stickerTarget);
    PoseProjectors();
    // Comes last, because it redraws the preview and needs the pose, flip and target in place.
    ToggleMirrorMode(editedLayer->mirror);
    OnLayerSelected();
}

void StickersScreenController::ApplyLayerSettings() {
    const SceneObject& root = car->Object();
    ShowEditedTexture();
    SetStickerColor(editedLayer->color);
    projector().Object().SetPose(root.TransformPoint(editedLayer->projPos), root.Rotation() * editedLayer->projRot);
    // The camera, which the projector follows from now on, cannot roll.
    editedLayer->angle += projector().Object().EulerAngles().z;
    lastMovedHitPos = root.TransformPoint(editedLayer->camTargetPos);

    MenuCamera& camera = *MenuCamera::Instance;
    // A target 2 m from the default position gives a shift of -2.
    camera.SetDistanceShift(-Distance(lastMovedHitPos, defaultCameraPosition), true);
    camera.SetOrbitValues(lastMovedHitPos, editedLayer->camRotX, editedLayer->camRotY, camera.distance, true);
    ChangeStickerState(StickerState::Placed);
}

void StickersScreenController::RemoveStickerLayer(int layerID) {
    if (MovingCamera()) return;
    // The temporary pointer keeps the value to compare apart from the list, whose elements move
    // while std::erase runs.
    std::erase(Layers(), std::shared_ptr(Layers().at(layerID)));
    // ApplySticker also bakes the whole list, so the removed layer leaves the atlas either way.
    IsPlaced() ? ApplySticker() : ApplyStickersList(StickerSystemCore::kNoLayer);
}

// The new order shows from the next bake on.
void StickersScreenController::MoveLayer(int places) {
    const int goal = editedLayerId + places;
    if (!IsPlaced() || goal < 0 || goal >= std::ssize(Layers())) return;
    // The list and editedLayer must share this new object, because RemoveSticker finds the layer
    // by its pointer.
    editedLayer = std::make_shared<StickerLayer>(*editedLayer);
    // Swaps two neighbours: in A, B, C with B edited and places 1, B's copy goes to index 2 and C
    // to index 1.
    Layers()[editedLayerId] = std::exchange(Layers()[goal], editedLayer);
    editedLayerId = goal;
    OnLayersChanged();
}

}  // namespace ct
