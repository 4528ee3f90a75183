/*
 * Checks that recovering all stats in the menu clears the driver's hunger and thirst even when
 * there is no car.
 */
#include "game/character/CharacterCustomization.h"
#include "game/menu/MenuController.h"
#include "support/MapGame.h"

namespace ct {
namespace {

TEST(GarageServices, RecoveringEverythingWithoutACarStillFeedsTheDriver) {
    MapGame game({1280, 720}, "");
    OpenMenu(game);
    MenuController& menu = *MenuController::Instance;
    ASSERT_FALSE(menu.car);
    CharacterCustomizationData& driver = menu.character->characterCustomization()->data;
    driver.hunger = driver.thirst = 0.9f;

    // The recovery goes through a rewarded ad, so one must be ready before it is asked for.
    ASSERT_TRUE(game.RunUntil([] { return AdsController::RewardedReady(); }, 3));
    menu.RecoverAllStats();
    game.Run(6);
    EXPECT_EQ(driver.hunger, 0);
    EXPECT_EQ(driver.thirst, 0);
}

}  // namespace
}  // namespace ct
