/*
 * Connects the editor's widgets, which are filled in through Fields, with two groups of methods.
 * The public ones such as SetMirror pass a press on to the controller, and the private handlers
 * answer its events by updating the widgets. Opening the layers panel is the exception: that state
 * lives here and the controller isn't told.
 */
#pragma once

#include "game/stickers/StickerEntries.h"

namespace ct {

class ColorPicker;

/// The sticker editor's screen: it shows the state of StickersScreenController, and hands it the player's presses.
class StickersScreenController_UI : public Component {
public:
    // The first two take turns, by the screen state; the third is shown only while a sticker is
    // placed.
    Ref<SceneObject> categoryPanel, stickersListPanel, placementScreen;

    Ref<CanvasGroup> layersPanelCanvasGroup;
    Ref<UiRect> layersButton;
    // The ends of the button's path, blended by the panel's alpha: closed at 0, open at 1.
    Vec2 layersButtonOpenPosition, layersButtonClosedPosition;
    Ref<SceneObject> moveLayerUpButton, moveLayerDownButton;
    Ref<Label> layersCountText;
    Ref<StickerLayerUIEntry> layerUiEntryPrefab;
    Ref<ScrollView> layersListScrollRect;
    Color normalLayerEntryColor, editedLayerEntryColor;

    Ref<ScrollView> stickersListScrollRect;
    Ref<StickerUIEntry> stickerUiEntryPrefab;
    Ref<StickerCategoryUIEntry> stickerCategoryUiEntryPrefab;

    Ref<UiRect> controlRect;
    Ref<Toggle> mirrorToggle, flipToggle;
    Ref<SceneObject> editTextButton;
    Ref<ColorPicker> colorPicker;
    Ref<SceneObject> bodyStickerTargetIcon, windowStickerTargetIcon, everythingStickerTargetIcon;

    // Only flips the wish; the next OnFrame with a car starts the fade.
    void ToggleLayersPanel() { layersPanelOpened = !layersPanelOpened; }
    void OpenStickeCategories();
    void SetMirror(bool on);
    void SetFlip(bool on);
    void ChangeStickerTarget();

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    void OnInitialized();
    void OnStickerScreenStateChanged();
    void OnStickerStateChanged();
    void OnStickerTargetChanged();
    void OnMirrorModeChanged(bool on) { ShowMode(*mirrorToggle, on); }
    void OnFlipModeChanged(bool on) { ShowMode(*flipToggle, on); }
    void ShowMode(Toggle& toggle, bool on);
    void ShowLayerColor();

    void FillCategories();
    void FillStickers();
    void UpdateLayerList();
    void DoLayersPanel(bool immediately);

    // The rows built last, kept so that the next rebuild can destroy them.
    std::vector<Ref<StickerLayerUIEntry>> layerEntries;
    std::vector<Ref<StickerUIEntry>> stickerEntries;
    bool layersPanelOpened = false;
    bool ignoreThisFrame = false;  ///< The controller moved a toggle, which must not call it back.
};

}  // namespace ct
