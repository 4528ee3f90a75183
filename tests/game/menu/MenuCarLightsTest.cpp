/*
 * Holds down the light buttons of the menu's home screen and checks that the car's lamps follow
 * the finger. Each test presses at the button's centre, lets time pass with the touch still down,
 * reads the car body's state, then lets go and expects the lamps to fade.
 */
#include "game/menu/MenuController.h"
#include "game/vehicle/CarBody.h"
#include "platform/ui/UiRect.h"
#include "support/MapGame.h"

namespace ct {
namespace {

/// The home screen of a player who owns a car.
class MenuCarLights : public testing::Test {
protected:
    void SetUp() override {
        OpenMenu(game, 2);
        ASSERT_TRUE(MenuController::Instance->car);
    }

    static Vec2 Middle(std::string_view button) {
        const Ref<SceneObject> found = World::Find(button);
        // An ASSERT cannot be used in a function that returns a value, so a missing button is
        // recorded as a failure and a zero position is returned.
        EXPECT_TRUE(found) << button;
        return found ? found->Get<UiRect>()->ScreenRect().Center() : Vec2{};
    }
    static CarBody& Body() { return *MenuController::Instance->car->carBody(); }

    MapGame game;
};

TEST_F(MenuCarLights, HoldingTheFlashButtonLightsTheLampsUntilItIsLetGo) {
    game.Screenshot("MenuCarLights");
    ASSERT_EQ(Body().headlightsRatio, 0);
    InputFeed::TouchDown(0, Middle("FlashLights"));
    game.Run(1);
    EXPECT_TRUE(Body().menuBlink);
    EXPECT_GT(Body().headlightsRatio, 0.9f);
    EXPECT_GT(Body().brakeLightsRatio, 0.9f);
    game.Screenshot("MenuCarLightsFlashing");
    InputFeed::TouchUp(0);
    game.Run(1);
    EXPECT_FALSE(Body().menuBlink);
    EXPECT_LT(Body().headlightsRatio, 0.1f);
}

TEST_F(MenuCarLights, HoldingTheHazardButtonBlinksAllFourSignalsWithoutSwitchingThemOn) {
    InputFeed::TouchDown(0, Middle("HazardLights"));
    // Each starts at the opposite extreme. Within 60 frames the signals must have been both nearly
    // full and nearly dark, which a steady light would fail.
    float brightest = 0, darkest = 1;
    for (int frame = 0; frame < 60; ++frame) {
        game.Frames();
        brightest = std::max(brightest, Body().turnLightsRatio);
        darkest = std::min(darkest, Body().turnLightsRatio);
    }
    EXPECT_TRUE(Body().menuTurnlightsOn);
    EXPECT_EQ(Body().turnlightMode, TurnlightMode::Both);
    // The blinking comes from the menu's own flag, and the car's real signal switch must stay off
    // while the button is held.
    EXPECT_FALSE(Body().turnLightsOn);
    EXPECT_GT(brightest, 0.9f);
    EXPECT_LT(darkest, 0.1f);
    InputFeed::TouchUp(0);
    game.Run(1);
    EXPECT_FALSE(Body().menuTurnlightsOn);
    EXPECT_LT(Body().turnLightsRatio, 0.1f);
}

}  // namespace
}  // namespace ct
