/*
 * Tests what is laid over the game: message boxes, the fade, the loading screen and the debug
 * screens, and with them the delayed calls. Note makes actions that add a letter to a shared
 * string, which then tells which of them ran and in what order. Frames have to pass between a
 * request and its check, and two tests stop scaled time to see what depends on it.
 */
#include <thread>

#include "content/foundation/DebugMenu.h"
#include "game/foundation/DelayedFunctionCall.h"
#include "game/foundation/ErrorListener.h"
#include "game/foundation/FadeScreenController.h"
#include "game/foundation/LoadingScreen.h"
#include "game/foundation/MessageController.h"
#include "game/foundation/SaveManager.h"
#include "platform/render/Texture.h"
#include "support/TestGame.h"

namespace ct {
namespace {

class Overlays : public testing::Test {
protected:
    Action<> Note(char letter) {
        // The action captures the fixture, so it may run only while the test does.
        return {Referent::Process(), [this, letter] { notes += letter; }};
    }

    TestGame game;
    std::string notes;
};

TEST_F(Overlays, BoxesComeOneAtATimeAndRunTheirOwnActions) {
    MessageController::ShowOkMessage("First", "", "Ok", Note('o'));
    // The action for No comes before the one for Yes, although the labels are the other way round.
    MessageController::ShowYesNoMessage("Second", "Really?", "Yes", "No", Note('n'), Note('y'));
    MessageController::ShowInputFieldMessage("Third", "Type here",
                                             {Referent::Process(), [this](const std::string& text) { notes += text; }});
    game.Frames(2);
    EXPECT_FALSE(game.Shows("Second"));
    game.Press("Ok");
    game.Screenshot("box-question");
    game.Press("Yes");
    EXPECT_FALSE(MessageController::Instance->submitTextButton->interactable);
    InputFeed::Text("hi");
    game.Frames();
    game.Screenshot("box-input");
    game.Press("Submit");
    EXPECT_EQ(notes, "oyhi");
    EXPECT_FALSE(MessageController::IsShown());
}

TEST_F(Overlays, ALongMessageIsCutWithoutSplittingACharacter) {
    // The last character takes four bytes in UTF-8, so a cut at 300 bytes would leave its first
    // byte behind. It has to go as a whole.
    const std::string start(299, 'a');
    MessageController::ShowOkMessage("", start + "\U0001F697");
    game.Frames(2);
    EXPECT_EQ(MessageController::Instance->messageText->Text(), start);
}

TEST_F(Overlays, AFadeHidesDuringAPauseAndGoesOnFromWhereItWas) {
    FadeScreenController::Activate(0);
    // A reference, so that each check below reads the current value.
    const float& alpha = FadeScreenController::Instance->fadeGroup->alpha;
    game.Run(1);
    EXPECT_EQ(alpha, 1);
    FadeScreenController::Activate(1);
    game.Run(0.25f);
    Time::SetScale(0);
    game.Run(1);
    // The pause hides the fade without ending it: alpha reads 0 here and is back near the middle
    // one frame after time resumes.
    EXPECT_EQ(alpha, 0);
    Time::SetScale(1);
    game.Frames();
    EXPECT_NEAR(alpha, 0.47f, 0.04f);
    game.Run(0.3f);
    EXPECT_FALSE(FadeScreenController::Fading());
}

TEST_F(Overlays, TheLoadingScreenNamesTheMapUntilItIsHidden) {
    LoadingScreen::Appear("Maps/Harbourside/Postcard", "Harbourside", "Free play", "Loading...");
    game.Frames();
    EXPECT_TRUE(game.Shows("Harbourside"));  // At once, and its picture once decoded on another thread.
    const Ref<Image> picture = LoadingScreen::Instance->loadingBackgroundImage;
    const std::shared_ptr<Texture> postcard = picture->sprite.texture;
    ASSERT_TRUE(postcard);
    // The decoding may or may not be done by now, so both outcomes pass. What must not happen is
    // an enabled picture without its pixels.
    EXPECT_TRUE(postcard->Decoded() || !picture->IsActiveAndEnabled());
    while (!postcard->Decoded()) std::this_thread::yield();
    game.Frames();
    EXPECT_TRUE(picture->IsActiveAndEnabled());
    game.Screenshot("loading-screen");
    EXPECT_TRUE(game.Shows("Harbourside"));
    LoadingScreen::Hide();
    LoadingScreen::Hide();
    EXPECT_FALSE(game.Shows("Harbourside"));
}

TEST_F(Overlays, DelayedCallsRunOneAFrameInRealTime) {
    Time::SetScale(0);
    DelayedFunctionCall::Add(Note('c'), 0.2f);
    DelayedFunctionCall::Add(Note('a'), 0);
    // Calls that are due run in the order they were added, not by their delay: 'a' with 0 goes
    // before 'b' with -1, which waits for the next frame.
    DelayedFunctionCall::Add(Note('b'), -1);
    game.Frames();
    EXPECT_EQ(notes, "a");
    game.Run(0.15f);
    EXPECT_EQ(notes, "ab");
    game.Run(0.1f);
    EXPECT_EQ(notes, "abc");
}

TEST_F(Overlays, TheDebugScreensListErrorsAndRestoreAnExport) {
    SceneObject::Create("Errors").Add<ErrorListener>();
    AddDebugScreens(Widget::Screen(SceneObject::Create("Buttons")).Row("Row"));
    game.Frames();
    Log::Warning("Only a warning");
    Log::Error("Something broke");
    game.Press("Log");
    game.Press("LineBreak");
    game.Screenshot("debug-log");
    // The error is entry 0 although the warning was logged first, so warnings are not listed.
    EXPECT_TRUE(game.Shows("Entry #0: Something broke"));
    EXPECT_TRUE(game.Shows("First line\nSecond line"));
    game.Press("Close");

    SaveManager::SetMoney(10);
    game.Press("Cloud");
    // Nothing has been exported yet, so this import must leave the 10 alone, or the export after
    // it would hold something else.
    game.Press("Import");
    game.Press("Export");
    SaveManager::SetMoney(0);
    game.Press("Import");
    EXPECT_EQ(SaveManager::Money(), 10);
}

}  // namespace
}  // namespace ct
