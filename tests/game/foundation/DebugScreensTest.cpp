#include "game/foundation/ErrorListener.h"
#include "platform/core/Build.h"
#include "support/MapGame.h"

namespace ct {
namespace {

// CI runs these in the development build as well as in the player's.

TEST(DebugScreens, TheHomeScreenOpensTheErrorListOnlyInADevelopmentBuild) {
    MapGame game;
    SceneObject::Create("Errors").Add<ErrorListener>();
    OpenMenu(game);
    Log::Error("Something broke");
    ASSERT_EQ(game.CanPress("Development/Log"), kDevelopmentBuild);
    if (!kDevelopmentBuild) return;
    game.Press("Development/Log");
    game.Frames(2);
    game.Screenshot("debug-log-home");
    EXPECT_TRUE(game.Shows(": Something broke\r\n"));
    game.Press("Close");
    game.Frames(2);
    EXPECT_FALSE(game.Shows("Something broke"));
}

}  // namespace
}  // namespace ct
