#include "game/foundation/ErrorListener.h"
#include "game/gameplay/PauseScreen.h"
#include "platform/core/Build.h"
#include "platform/scene/World.h"
#include "support/MapGame.h"

namespace ct {
namespace {

// CI runs this in the development build as well as in the player's, which holds the text but does not show it.
TEST(DebugScreens, ThePauseScreenHoldsTheErrorsOfTheRunAndShowsThemToATester) {
    MapGame game;
    SceneObject::Create("Errors").Add<ErrorListener>();
    game.StartFreePlay();
    Log::Warning("Only a warning");
    Log::Error("Something broke");
    game.PressKey(Key::Escape);
    game.Frames(2);
    ASSERT_TRUE(PauseScreen::IsShown());
    game.Screenshot("pause-with-errors");
    const Label& text = *World::FindFirst<PauseScreen>()->debugText;
    EXPECT_NE(text.Text().find("Something broke\r\n"), std::string::npos);
    EXPECT_EQ(text.Text().find("Only a warning"), std::string::npos);
    EXPECT_EQ(game.Shows("Something broke"), kDevelopmentBuild);
}

}  // namespace
}  // namespace ct
