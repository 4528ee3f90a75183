#pragma once

#include "game/character/EmotionEntry.h"

namespace ct {

/// The HUD's panel of emotions, and the bubbles of those that the players of a room show.
class EmotionsController : public Component {
public:
    static inline Ref<EmotionsController> Instance;

    std::vector<Sprite> emotions;  ///< By id.
    Ref<EmotionEntry> emotionsListEntryPrefab;
    Ref<EmotionEntry> emotionsShownEntryPrefab;
    Ref<SceneObject> emotionsPanel;
    std::vector<Ref<EmotionEntry>> shownEntries;

    void ToggleEmotionsPanel() { emotionsPanel->SetActive(!emotionsPanel->ActiveSelf()); }
    void CloseEmotionsPanel() { emotionsPanel->SetActive(false); }
    /// Sends it to the room, from where it comes back as a request.
    void ShowEmotion(int id);
    void OnGotShowEmotionRequest(int id, Ref<CharacterComponents> character);
    void DestroyEmotionEntry(Ref<EmotionEntry> entry);

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }
    void OnStart() override;
};

}  // namespace ct
