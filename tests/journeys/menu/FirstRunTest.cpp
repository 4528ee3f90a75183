#include "journeys/menu/Owner.h"

namespace ct {
namespace {

TEST(FirstRun, TheTutorialLeadsToADriveInThePaintedCar) {
    Player player;
    ReachMenu(player);
    EXPECT_EQ(player.TextOf("Balance/Money"), "25,000 CR");
    int shots = 0;
    const auto expectHint = [&](std::string_view hint) {
        player.WaitForText(hint, 2);
        player.Wait(0.5f);
        player.Shot(Format("tutorial-{:02}", shots++));
    };
    const auto follow = [&](std::string_view hint, std::initializer_list<const char*> buttons) {
        expectHint(hint);
        for (const char* button : buttons) player.Press(button);
    };

    // A hint about one tab goes while another is open, and comes back with it.
    const auto expectHintOnlyOnItsTab = [&](std::string_view hint, const char* tab, const char* otherTab) {
        expectHint(hint);
        player.Press(otherTab);
        player.Wait(0.5f);
        player.Shot(Format("tutorial-{:02}-away", shots - 1));
        EXPECT_FALSE(player.Sees(hint)) << otherTab;
        player.Press(tab);
    };

    EXPECT_FALSE(player.Find("CarLights/FlashLights"));  // No car, so no lamps to show off.
    follow("Let's get you a car", {"Sections/Cars"});
    follow("at the dealer", {"Tabs/Dealer"});
    expectHintOnlyOnItsTab("Pick a car", "Tabs/Dealer", "Tabs/MyGarage");
    follow("Pick a car", {"Next", "Buy", "Yes"});  // The dearest on offer must leave enough for the rest.
    const Json dealerColor = SelectedCar(player)["bodyData"]["bodyColor"];
    expectHint("make it your own");
    EXPECT_TRUE(player.CanPress("CarLights/HazardLights"));
    follow("make it your own", {"Sections/Tuning"});
    follow("paint shop", {"TopBar/Back"});  // Whoever wanders off finds the hint again where it was left.
    EXPECT_FALSE(player.Sees("make it your own"));
    player.Press("Sections/Tuning");
    expectHintOnlyOnItsTab("paint shop", "Tabs/Performance", "Tabs/Wheels");
    follow("paint shop", {"Tabs/Appearance"});
    expectHintOnlyOnItsTab("mix a colour", "Tabs/Appearance", "Tabs/Stickers");
    expectHintOnlyOnItsTab("mix a colour", "Categories/Paint", "Categories/Neon");
    DragColorSlider(player, "Hue", 0.8f);
    DragColorSlider(player, "Saturation", 0.7f);
    follow("mix a colour", {"Buy", "TopBar/Back"});
    follow("Looking good", {"Sections/Character"});
    follow("Choose new hair", {"Categories/Top", "Next", "Buy", "TopBar/Back"});
    follow("Very sharp", {"HomeScreen/Play"});
    EXPECT_EQ(Saved(player, "Money").Int(), 25000 - 21000 - 1000 - 600);
    follow("roam the city", {"Modes/Singleplayer"});
    player.WaitForText("Choose a map", 2);  // Not under the hint, which is about the page before.
    EXPECT_FALSE(player.Sees("roam the city"));
    player.Shot("tutorial-maps");
    player.Press("Harbourside");

    player.WaitForScene("Harbourside");
    player.Wait(2);
    player.Shot("tutorial-first-drive");
    const Json painted = SelectedCar(player)["bodyData"]["bodyColor"];
    EXPECT_NE(painted.Dump(), dealerColor.Dump());
    EXPECT_EQ(player.Get("CarBody.data")["bodyColor"].Dump(), painted.Dump());

    player.WalkIntoTheCarAndStartIt();
    player.Hold("Gas", 1.5f);
    EXPECT_GT(player.Get("CarController.speedKmh").Float(), 5);
}

}  // namespace
}  // namespace ct
