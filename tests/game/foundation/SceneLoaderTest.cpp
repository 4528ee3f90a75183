/*
 * Runs scene loads against stub scenes and steps game time by hand to see what stands between the
 * request and the new scene. An interstitial may hold a load back until its card is pressed, and a
 * scene's read-ahead must run once before the scene becomes current.
 */
#include "game/foundation/SceneLoader.h"

#include "game/foundation/LoadingScreen.h"
#include "game/gameplay/MapsInfo.h"
#include "game/services/AdsController.h"
#include "platform/scene/Scenes.h"
#include "support/TestGame.h"

namespace ct {
namespace {

TEST(SceneLoader, PutsAnInterstitialInTheWayOnlyOnceInFiveMinutes) {
    const SceneEntry first("First", [] {}), second("Second", [] {});
    const MapInfo maps[] = {{.sceneName = "First"}, {.sceneName = "Second"}};
    TestGame game;
    AdsController::LoadInterstitial();
    const auto loadsAtOnce = [&](const MapInfo& map) {
        SceneLoader::LoadScene(map, false, "", false);
        game.Run(1);
        return Scenes::CurrentName() == map.sceneName;
    };
    // The load itself runs one second, so First comes up at 298 s and Second is asked for at 301
    // s, just past the 300 s limit.
    game.Run(298);
    EXPECT_TRUE(loadsAtOnce(maps[0]));
    game.Run(2);
    EXPECT_FALSE(loadsAtOnce(maps[1]));
    game.Press("Card");
    game.Run(0.5f);
    EXPECT_EQ(Scenes::CurrentName(), "Second");
    // The advert just shown restarts the wait, so this load goes straight through.
    EXPECT_TRUE(loadsAtOnce(maps[0]));
}

TEST(SceneLoader, ShowsTheLoadingScreenWhileTheScenesLargestFilesAreReadAhead) {
    int readAhead = 0;
    const SceneEntry map(
        "ReadMap", -1, [] {}, [&](const std::string&) { ++readAhead; });
    const MapInfo info{.sceneName = "ReadMap"};
    TestGame game;
    SceneLoader::LoadScene(info, false, "", false);
    game.Frames(2);
    EXPECT_EQ(readAhead, 1);
    EXPECT_NE(Scenes::CurrentName(), "ReadMap");
    EXPECT_TRUE(LoadingScreen::Instance);
    game.Run(0.5f);
    EXPECT_EQ(Scenes::CurrentName(), "ReadMap");
    EXPECT_EQ(readAhead, 1);
}

}  // namespace
}  // namespace ct
