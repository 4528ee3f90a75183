/*
 * Checks the emotion bubbles over characters and the panel of gestures, the first through direct
 * requests to the controller and the second through the buttons a player presses. Waits between
 * the steps matter, since bubbles run out and the panel takes time to open and close.
 */
#include "game/character/EmotionsController.h"
#include "game/character/GesturesPanel.h"
#include "game/character/OnFoot.h"

namespace ct {
namespace {

class Emotions : public OnFoot {};

TEST_F(Emotions, EachCharacterHasOneBubbleForFiveSeconds) {
    EmotionsController& emotions = *EmotionsController::Instance;
    const Ref<CharacterComponents> other = Tools::SpawnCharacter(kLot + Vec3{1.5f, 0, 4}, Euler(0, 180, 0), {1});
    other->charMoveController()->networked = true;
    for (const int id : {-1, 8}) emotions.OnGotShowEmotionRequest(id, other);
    EXPECT_TRUE(emotions.shownEntries.empty());

    // The player's bubble starts at 0 seconds and is replaced at 3. At 6 seconds the first would
    // have run out, so two entries show that the second request counted anew; it ends at 8, before
    // the last check at about 8.3.
    emotions.OnGotShowEmotionRequest(0, Character());
    Run(3);
    emotions.OnGotShowEmotionRequest(3, Character());
    emotions.OnGotShowEmotionRequest(2, other);
    emotions.ToggleEmotionsPanel();
    Run(3);
    Screenshot("emotions");
    EXPECT_EQ(emotions.shownEntries.size(), 2u);
    DestroyNow(&other->Object());
    Frames(2);
    EXPECT_EQ(emotions.shownEntries.size(), 1u);
    Run(2.3f);
    EXPECT_TRUE(emotions.shownEntries.empty());
}

TEST_F(Emotions, AGestureClosesItsPanelAndPlays) {
    EXPECT_FALSE(CanPress("Gesture2"));
    Press("Gestures");
    Run(0.5f);
    Screenshot("gestures");
    Press("Gesture2");
    Run(0.6f);
    EXPECT_FALSE(CanPress("Gesture2"));
    EXPECT_GT(Character().Object().Require("LeftHand").Position().y, Movement().headBone->Position().y);
}

TEST_F(Emotions, AGesturePanelThatIsSwitchedOffShutsAtOnceAndLeavesItsButtonAlone) {
    GesturesPanel& gestures = *World::FindFirst<GesturesPanel>();
    Press("Gestures");
    Run(0.5f);
    // No frame runs before the checks, so the panel has to shut within this call and not by
    // fading.
    gestures.SetEnabled(false);
    EXPECT_EQ(gestures.panelCanvasGroup->alpha, 0);
    EXPECT_FALSE(gestures.panelCanvasGroup->interactable);
    EXPECT_EQ(gestures.buttonImage->sprite, gestures.closeSprite);
    gestures.SetEnabled(true);
    Frames(2);
    EXPECT_FALSE(CanPress("Gesture2"));
    Press("Gestures");  // It opens again, as the panel was shut.
    Run(0.5f);
    EXPECT_TRUE(CanPress("Gesture2"));
}

}  // namespace
}  // namespace ct
