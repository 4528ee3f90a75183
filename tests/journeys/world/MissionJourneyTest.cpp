/*
 * Plays the first parking mission from the dealer to the result screen, then goes on to the next
 * one. The driving is a feedback loop that reads speed and parking progress from the live game and
 * answers with short key presses; the outcome is checked in both the running game and the save.
 */
#include "game/gameplay/GameplayTypes.h"
#include "journeys/support/Launch.h"

namespace ct {
namespace {

TEST(MissionJourney, ANewPlayerParksInTheFirstMissionIsPaidAndGoesOnToTheSecond) {
    Player player;
    ReachMenu(player);
    RestartWith(player, Json::Object({{"TutorialDone", 1}}));
    for (const char* button : {"Sections/Cars", "Tabs/Dealer", "Buy", "Choice/Yes", "Play", "Groups/Parking"})
        player.Press(button);
    // Read after the car is bought, so that its price cannot hide the reward.
    const int money = Saved(player, "Money").Int();
    player.Shot("mission-list");
    player.Press("Tiles/Mission1");
    player.WaitForScene("Harbourside");
    player.Press("MissionOverview/Buttons/Start");
    player.Press("StartEngine");
    player.Wait(1.5f);
    player.Shot("mission-start");

    // At a walking pace until the spot's meter is full.
    const auto parked = [&] { return player.Get("GameplayController.parkingPercentage").Float(); };
    for (int step = 0; step < 600 && parked() < 1; ++step) {
        // At 5 km/h the car gets more throttle out on the road, but rolls on without it near the
        // spot.
        const float pace = player.Get("GameplayController.nearParking").Bool() ? 3 : 10;
        player.Get("CarController.speedKmh").Float() < pace ? player.PressKey("W", 0.15f) : player.Wait(0.05f);
    }
    player.PressKey("S", 0.5f);
    player.Shot("mission-parked");
    player.PressKey("Q");
    player.Wait(4);
    player.Shot("mission-result");
    EXPECT_EQ(player.Get("GameplayController.gameplayState"), Json(GameplayState::MissionResult));
    EXPECT_EQ(Saved(player, "Mission_prk01_result"), Json("3"));
    EXPECT_GT(Saved(player, "Money").Int(), money);

    player.Press("Buttons/Next");
    player.Wait(2);
    EXPECT_EQ(player.Get("GameplayController.gameConfig")["missionGuid"], Json("prk02"));
}

}  // namespace
}  // namespace ct
