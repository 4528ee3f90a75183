#pragma once

#include "game/foundation/Delegates.h"
#include "game/stickers/CarStickersData.h"
#include "platform/scene/Component.h"

namespace ct {

class CarComponents;
class StickerProjector;
class UiRect;
struct StickerCategory;

enum class StickerScreenState { Categories, Stickers };
enum class StickerState { None, Placed };

/// The garage's sticker editor. A chosen sticker is a layer of the car's list at once, but it is only previewed, where
/// the camera looks, until it is applied and baked. The car is saved when the editor is left.
/// StickersScreenController_UI draws it.
class StickersScreenController : public Component {
public:
    static inline Ref<StickersScreenController> Instance;

    Ref<UiRect> controlRect;  ///< The handle that lies over the placed sticker.
    Ref<SceneObject> floorPosition, carCenterPosition;
    float scaleMult = 0.005f;  ///< Metres of size for each pixel dragged outwards.
    /// Half the box around `carCenterPosition` that a sticker dragged off the car stays in, m.
    float maxOffsetX = 1.2f, maxOffsetY = 1.6f, maxOffsetZ = 2.8f;

    Ref<CarComponents> car;  ///< Empty while the editor is closed.
    StickerScreenState stickerScreenState = StickerScreenState::Categories;
    StickerState stickerState = StickerState::None;
    std::shared_ptr<StickerLayer> editedLayer;
    int editedLayerId = 0;
    int openedCategoryId = 0;
    int selectedStickerId = 0;
    /// What each new layer starts with.
    bool mirror = false, flip = false;
    StickerTarget stickerTarget = StickerTarget::Body;
    std::string stickerText;

    DelegateNoArgument OnInitialized, OnStickerScreenStateChanged, OnStickerStateChanged, OnLayersChanged,
        OnLayerSelected, OnStickerSelected, OnStickerTargetChanged;
    DelegateBool OnMirrorModeChanged, OnFlipModeChanged;

    StickerLayers& Layers() const;
    const StickerCategory& openedCategory() const;
    bool MovingCamera() const { return movingCamera; }

    void Initialize(Ref<CarComponents> editedCar);
    /// Drops a sticker that is still placed, also one that was applied before, and saves the car.
    void Deinitialize();
    void ChangeState(StickerScreenState newState);
    void ChangeStickerState(StickerState newState);

    void SelectStickerCategory(int id);
    /// Places a new sticker, or swaps the placed one.
    void SelectStickerFromList(int stickerId, int categoryId);
    void EditStickerText() { AskForText(stickerText); }
    void ConfirmStickerText(std::string text);

    void OnColorPicked(Color color) { SetStickerColor(color); }
    void ToggleMirrorMode(bool on);
    void ToggleFlipMode(bool on);
    void ToggleStickerTarget(StickerTarget target);

    void StartMoving();
    void FinishMoving();
    void StartScaling();
    void FinishScaling() { scaling = false; }

    // Those that bake are refused while the camera moves, for a sticker is projected from where the camera stands.
    void ApplySticker();
    void RemoveSticker();
    void Duplicate();
    void SelectStickerLayer(int layerID);
    void RemoveStickerLayer(int layerID);
    void MoveLayerUp() { MoveLayer(1); }
    void MoveLayerDown() { MoveLayer(-1); }

    void StopMovingCamera();

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }
    void OnLateFrame() override;

private:
    static StickerProjector& projector();
    static StickerProjector& mirrorProjector();
    bool IsPlaced() const { return stickerState == StickerState::Placed; }

    void AskForText(std::string initialText);
    /// Tells the player when there is none.
    bool HasRoomForLayer() const;
    /// In the current modes, posed once it is applied.
    StickerLayer CreateEmptyLayer() const;
    void AddEditedLayer(const StickerLayer& layer);
    void SetStickerColor(Color color);
    void ShowEditedTexture();

    void ApplyStickersList(int excludeLayerId);
    void ApplyLayerSettings();
    void FillLayerCameraValues();
    void MoveLayer(int places);

    void DoStickers();
    void TurnAndScale();
    void FollowPointer();
    Vec3 ClampPlaneHitPos(Vec3 point) const;
    void PoseProjectors();
    void MoveCameraTarget(Vec3 target, bool modifyDistance, bool zoomIn);
    Routine MoveCameraCor(Vec3 target, bool modifyDistance, bool zoomIn);

    bool moving = false, scaling = false, movingCamera = false;
    RoutineHandle moveCameraCor;
    Vec3 defaultCameraPosition;
    Vec3 lastMovedHitPos;  ///< Where the sticker was last put; the camera turns to it.
    Vec2 mousePosBeforeScaling, mousePosBeforeMoving, rectPosBeforeMoving;
    float angleBeforeScaling = 0, sizeBeforeScaling = 0;
    /// Through the last point on the car, facing the camera: what a sticker slides on once it is off the car.
    Vec3 facingPlanePoint, facingPlaneNormal;
};

}  // namespace ct
