/*
 * Fills a panel with one row for each emotion, and shows a bubble for a character that expresses
 * one. A pick closes the panel and leaves through the network view of the player's car; no bubble
 * is made at that point. The bubble appears when OnGotShowEmotionRequest is called with the id and
 * the character.
 */
#include "game/character/EmotionsController.h"

#include "game/character/CharacterComponents.h"
#include "game/gameplay/PlayerSpawner.h"
#include "game/multiplayer/CarNetworkView.h"
#include "game/vehicle/CarComponents.h"
#include "platform/ui/Rows.h"

namespace ct {

void EmotionsController::Fields(FieldList& fields) {
    CT_FIELDS(fields, emotions, emotionsListEntryPrefab, emotionsShownEntryPrefab, emotionsPanel);
    CT_STATE_FIELDS(fields, shownEntries);
}

void EmotionsController::OnStart() {
    emotionsListEntryPrefab->Object().SetActive(false);
    emotionsShownEntryPrefab->Object().SetActive(false);
    CloseEmotionsPanel();
    for (size_t id = 0; id < emotions.size(); ++id)
        AddRowLike(*emotionsListEntryPrefab).Setup(emotions[id], static_cast<int>(id), false, {});
}

void EmotionsController::ShowEmotion(int id) {
    CloseEmotionsPanel();
    if (const Ref<CarComponents> car = PlayerSpawner::Car()) car->carNetworkView()->ShowEmotion(id);
}

void EmotionsController::OnGotShowEmotionRequest(int id, Ref<CharacterComponents> character) {
    // With 8 emotions, ids 0 to 7 pass; -1 and 8 are dropped here, before the cast to size_t.
    if (!character || id < 0 || id >= static_cast<int>(emotions.size())) return;
    const auto earlier = std::ranges::find(shownEntries, character, [](const auto& it) { return it->linkedCharacter; });
    // A new emotion replaces the character's old bubble. `earlier` must not be used after this, as
    // the call erases from shownEntries.
    if (earlier != shownEntries.end()) DestroyEmotionEntry(*earlier);
    EmotionEntry& bubble = AddRowLike(*emotionsShownEntryPrefab);
    shownEntries.push_back(bubble);
    bubble.Setup(emotions[static_cast<size_t>(id)], 0, true, character);
}

void EmotionsController::DestroyEmotionEntry(Ref<EmotionEntry> entry) {
    // `entry` is a copy, so it still names the bubble after its element has left the list.
    std::erase(shownEntries, entry);
    DestroyNow(&entry->Object());
}

}  // namespace ct
