/*
 * Buys a car, drives it off the road into an obstacle and checks that the front damage outlasts a
 * restart of the game. The damage is read from the live CarDamage component before and after, so
 * saving and loading are both covered.
 */
#include "journeys/support/Launch.h"

namespace ct {
namespace {

TEST(CrashJourney, ADentFromTheStreetIsStillThereAfterARestart) {
    Player player;
    ReachMenu(player);
    RestartWith(player, Json::Object({{"TutorialDone", 1}}));
    for (const char* button :
         {"Sections/Cars", "Tabs/Dealer", "Buy", "Choice/Yes", "Play", "Groups/Racing", "Tiles/Mission1"})
        player.Press(button);
    player.WaitForScene("Harbourside");
    player.Press("MissionOverview/Buttons/Start");
    player.Press("StartEngine");
    player.Wait(1.5f);

    // Off the coast road to the right, and on until something is in the way.
    player.Send("key W down");
    player.Wait(3);
    player.PressKey("D", 0.9f);
    player.Shot("car-turning");
    const auto dent = [&] { return player.Get("CarDamage.data")["frontDamage"].Float(); };
    player.WaitUntil("a crash", [&] { return dent() > 0.05f; });
    player.Send("key W up");
    player.Shot("car-crash");
    // The car gets time to settle, so that the damage noted is final.
    player.Wait(3);
    const float damage = dent();

    player.Restart();
    ReachMenu(player);
    EXPECT_NEAR(dent(), damage, 1e-4f);
    player.Shot("car-dented");
}

}  // namespace
}  // namespace ct
