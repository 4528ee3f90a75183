/*
 * Keeps the widgets in step with the sticker editor, and turns presses into calls on it. Most
 * changes make a round trip: a press asks the editor for a new state, the editor raises an event,
 * and the handler subscribed in OnStart redraws the part concerned. The rows of stickers and
 * layers are bound to indices, so these lists are rebuilt rather than patched. OnFrame fades the
 * layers panel and ends the short spell in which toggle callbacks are ignored.
 */
#include "game/stickers/StickersScreenController_UI.h"

#include "game/foundation/LanguageManager.h"
#include "game/garage/ColorPicker.h"
#include "game/stickers/StickersLines.h"
#include "game/stickers/StickersScreenController.h"
#include "game/stickers/StickersSettings.h"
#include "platform/ui/Rows.h"

namespace ct {
namespace {

using Editor = StickersScreenController;

// Multiplied by the frame time, this gives the share of the remaining way covered in a frame: a
// third at 60 frames per second.
constexpr float kLayersPanelRate = 20;  // Per second.

/// With a text, that in the sticker's font; otherwise the sticker's thumbnail.
void ShowSticker(const StickerPrefab& sticker, std::string_view text, Color color, Image& image, Label& label) {
    // Exactly one of the two is active, so a row that serves both kinds never shows a picture
    // behind its text.
    image.Object().SetActive(text.empty());
    label.Object().SetActive(!text.empty());
    image.color = label.color = color;
    if (text.empty()) image.sprite = sticker.GetTexture(true);
    // A sticker that has no font of its own falls back to bold.
    label.font = sticker.GetFont().value_or(Font::Bold);
    label.SetText(text);
}

}  // namespace

void StickersScreenController_UI::Fields(FieldList& fields) {
    CT_FIELDS(fields, categoryPanel, stickersListPanel, placementScreen, layersPanelCanvasGroup, layersButton,
              layersButtonOpenPosition, layersButtonClosedPosition, moveLayerUpButton, moveLayerDownButton,
              layersCountText, layerUiEntryPrefab, layersListScrollRect, normalLayerEntryColor, editedLayerEntryColor);
    CT_FIELDS(fields, stickersListScrollRect, stickerUiEntryPrefab, stickerCategoryUiEntryPrefab, controlRect,
              mirrorToggle, flipToggle, editTextButton, colorPicker, bodyStickerTargetIcon, windowStickerTargetIcon,
              everythingStickerTargetIcon);
}

// Editor::Instance must exist by now, since it is dereferenced at once. The categories come from
// the shared settings and not from the car, so they are filled here, once, without waiting for
// OnInitialized.
void StickersScreenController_UI::OnStart() {
    using View = StickersScreenController_UI;
    Editor& editor = *Editor::Instance;
    editor.OnInitialized.Subscribe(this, &View::OnInitialized);
    editor.OnStickerStateChanged.Subscribe(this, &View::OnStickerStateChanged);
    editor.OnStickerScreenStateChanged.Subscribe(this, &View::OnStickerScreenStateChanged);
    editor.OnLayersChanged.Subscribe(this, &View::UpdateLayerList);
    editor.OnMirrorModeChanged.Subscribe(this, &View::OnMirrorModeChanged);
    editor.OnFlipModeChanged.Subscribe(this, &View::OnFlipModeChanged);
    editor.OnStickerTargetChanged.Subscribe(this, &View::OnStickerTargetChanged);
    editor.OnLayerSelected.Subscribe(this, &View::ShowLayerColor);
    editor.OnStickerSelected.Subscribe(this, &View::ShowLayerColor);
    FillCategories();
}

// The flag is cleared at the end of this call, so a toggle set by ShowMode stays mute until then,
// and later presses count again.
void StickersScreenController_UI::OnFrame() {
    if (Editor::Instance->car) DoLayersPanel(false);
    ignoreThisFrame = false;
}

void StickersScreenController_UI::OpenStickeCategories() {
    Editor::Instance->ChangeState(StickerScreenState::Categories);
}

// Called for a change of the toggle, whoever caused it. The flag tells the player's press from the
// echo of ShowMode, which would otherwise go back to the editor.
void StickersScreenController_UI::SetMirror(bool on) {
    if (!ignoreThisFrame) Editor::Instance->ToggleMirrorMode(on);
}

void StickersScreenController_UI::SetFlip(bool on) {
    if (!ignoreThisFrame) Editor::Instance->ToggleFlipMode(on);
}

// Steps from Body to Window, then to Everything, and back to Body. The icons aren't touched here:
// they follow in OnStickerTargetChanged.
void StickersScreenController_UI::ChangeStickerTarget() {
    const StickerTarget now = Editor::Instance->stickerTarget;
    Editor::Instance->ToggleStickerTarget(now == StickerTarget::Body     ? StickerTarget::Window
                                          : now == StickerTarget::Window ? StickerTarget::Everything
                                                                         : StickerTarget::Body);
}

// Closes the panel without a fade: the immediate call sets the alpha straight to 0 and the button
// to its closed position, whatever they were before.
void StickersScreenController_UI::OnInitialized() {
    colorPicker->Setup(true, true, true, true);
    colorPicker->SetOnColorChangedCallback({&*Editor::Instance, &Editor::OnColorPicked});
    layersPanelOpened = false;
    DoLayersPanel(true);
}

void StickersScreenController_UI::OnStickerScreenStateChanged() {
    const Editor& editor = *Editor::Instance;
    const bool onCategories = editor.stickerScreenState == StickerScreenState::Categories;
    categoryPanel->SetActive(onCategories);
    stickersListPanel->SetActive(!onCategories);
    // The opened category is asked for only when the list of stickers is shown, because the
    // condition stops at its first half on the categories screen.
    editTextButton->SetActive(!onCategories && editor.openedCategory().textCategory);
    onCategories ? UpdateLayerList() : FillStickers();
}

void StickersScreenController_UI::OnStickerStateChanged() {
    const bool placed = Editor::Instance->stickerState == StickerState::Placed;
    for (const auto& control : {placementScreen, moveLayerUpButton, moveLayerDownButton}) control->SetActive(placed);
    // The editor moves the handle only while a sticker is placed, so without one it is put back to
    // its anchor here.
    if (!placed) controlRect->SetAnchoredPosition({});
}

void StickersScreenController_UI::OnStickerTargetChanged() {
    const StickerTarget target = Editor::Instance->stickerTarget;
    bodyStickerTargetIcon->SetActive(target == StickerTarget::Body);
    windowStickerTargetIcon->SetActive(target == StickerTarget::Window);
    everythingStickerTargetIcon->SetActive(target == StickerTarget::Everything);
}

// The flag has to go up before SetOn, as the toggle may call SetMirror or SetFlip from within it.
void StickersScreenController_UI::ShowMode(Toggle& toggle, bool on) {
    ignoreThisFrame = true;
    toggle.SetOn(on);
}

// Reads the edited layer unchecked, so the two selection events it serves must come after that
// layer is set.
void StickersScreenController_UI::ShowLayerColor() { colorPicker->SetColor(Editor::Instance->editedLayer->color); }

void StickersScreenController_UI::FillCategories() {
    const std::vector<StickerCategory>& categories = StickersSettings::Shared().stickerCategories;
    for (int id = 0; id < std::ssize(categories); ++id) {
        const StickerCategory& category = categories[id];
        // Skipped categories still use up their number, because the id bound below is the index in
        // the settings. If category 1 is for the editor only, the rows carry 0 and 2.
        if (category.editorOnly) continue;
        StickerCategoryUIEntry& row = AddRowLike(*stickerCategoryUiEntryPrefab);
        row.Object().name = category.name;
        row.Get<Button>()->onClick.Bind(*Editor::Instance, &Editor::SelectStickerCategory, id);
        row.nameText->SetText(category.name);
        // The plain name set above remains for a category without a language line; otherwise the
        // binding supplies the text.
        if (category.nameLine > 0) MultiLanguageText::Bind(*row.nameText, Line{category.nameLine});
        row.iconImage->sprite = category.categoryIcon;
        // With no icon to draw, the image is made transparent.
        if (category.categoryIcon.empty()) row.iconImage->color = kClear;
    }
}

// Each row is bound to its index together with the category open at this moment, so a press still
// names the right sticker by both numbers. The list goes back to its starting position, as the old
// one says nothing about another category.
void StickersScreenController_UI::FillStickers() {
    Editor& editor = *Editor::Instance;
    const StickerCategory& category = editor.openedCategory();
    DestroyRows(stickerEntries);
    for (int id = 0; id < std::ssize(category.stickers); ++id) {
        StickerUIEntry& row = AddRowLike(*stickerUiEntryPrefab);
        row.Object().name = category.stickers[id].prefabGuid;
        row.button()->onClick.Bind(editor, &Editor::SelectStickerFromList, id, editor.openedCategoryId);
        // In a text category the stickers differ by font, so a sample text is shown in each font.
        // An empty text makes ShowSticker use the thumbnail.
        ShowSticker(category.stickers[id],
                    category.textCategory ? LanguageManager::GetString(StickersLines::kSampleText) : "", kWhite,
                    *row.image, *row.text);
        stickerEntries.emplace_back(row);
    }
    stickersListScrollRect->SetNormalizedPosition({});
}

// The list keeps its scroll position, for its content hangs from the top and is only limited at the frame's end.
void StickersScreenController_UI::UpdateLayerList() {
    Editor& editor = *Editor::Instance;
    const StickerLayers& layers = editor.Layers();
    // Removing or moving a layer shifts the indices of others, so the old rows and their bound ids
    // are dropped as a whole.
    DestroyRows(layerEntries);
    for (int id = 0; id < std::ssize(layers); ++id) {
        const StickerLayer& layer = *layers[id];
        StickerLayerUIEntry& row = AddRowLike(*layerUiEntryPrefab);
        row.Object().name = Format("Layer{}", id);
        // Reverses the order: layers 0, 1 and 2 are listed as 2, 1, 0, with the last one at the
        // top.
        row.Object().SetAsFirstSibling();
        row.selectButton->onClick.Bind(editor, &Editor::SelectStickerLayer, id);
        row.removeButton->onClick.Bind(editor, &Editor::RemoveStickerLayer, id);
        // A layer whose sticker is no longer in the catalogue keeps its row, with the template's
        // look, and can still be selected or removed.
        if (const StickerPrefab* sticker = StickersSettings::Shared().GetStickerPrefab(layer.prefabGuid))
            ShowSticker(*sticker, layer.stickerText, layer.color, *row.stickerImage, *row.stickerText);
        row.panelImage->color = layers[id] == editor.editedLayer ? editedLayerEntryColor : normalLayerEntryColor;
        layerEntries.emplace_back(row);
    }
    layersCountText->SetText(std::to_string(layers.size()));
}

// Touches follow the flag at once, while the alpha eases towards it: with frames of 0.02 s the
// share is 0.4, and an opening panel goes from 0 to 0.4 and then 0.64. The button's place is
// computed from the alpha, so the two move together.
void StickersScreenController_UI::DoLayersPanel(bool immediately) {
    CanvasGroup& panel = *layersPanelCanvasGroup;
    panel.interactable = panel.blocksTouches = layersPanelOpened;
    panel.alpha = Lerp(panel.alpha, layersPanelOpened ? 1.f : 0.f, immediately ? 1 : Time::Delta() * kLayersPanelRate);
    layersButton->SetAnchoredPosition(Lerp(layersButtonClosedPosition, layersButtonOpenPosition, panel.alpha));
}

}  // namespace ct
