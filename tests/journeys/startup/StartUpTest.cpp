/*
 * Drives whole games through their first screens and checks what a restart, a wipe, a damaged save
 * and a second process on one data folder lead to. Tests that need a known save put it in with
 * RestartWith and read it back with Saved. A restart ends the process and starts another, so what
 * is checked after it has come from storage.
 */
#include <gmock/gmock.h>

#include "journeys/support/Launch.h"

namespace ct {
namespace {

// ReachMenu would not do here: it also answers the language, region and changelog boxes that the
// first test looks at.
void PickUpTheAppOpenAd(Player& player) {
    player.WaitForScene("Menu");
    player.Wait(0.7f);
    player.Shot("ad-app-open");
    player.Press("AdCard/Card");
}

TEST(StartUp, TheFirstLaunchAsksForConsentLanguageAndRegionAndTheNextDoesNot) {
    Player player;
    player.WaitForText("Ads and your privacy");
    player.Shot("consent");
    player.Press("No, thanks");
    player.WaitForText("Signed in");
    player.Shot("loading");
    PickUpTheAppOpenAd(player);
    player.Press("Bahasa Indonesia");
    player.Shot("languages");
    player.Press("Confirm");
    EXPECT_TRUE(player.Sees("Pilih wilayahmu"));
    // No region is chosen yet, so there is nothing to confirm.
    EXPECT_FALSE(player.CanPress("Konfirmasi"));
    player.Press("JEPANG");  // The regions are named in the chosen language too.
    player.Shot("regions-id");
    player.Press("Konfirmasi");
    EXPECT_TRUE(player.Sees("25,000 CR"));
    EXPECT_TRUE(player.CanPress("Mobil"));

    player.Restart();
    PickUpTheAppOpenAd(player);
    player.Shot("changelog-id");
    player.Press("Tutup");
    EXPECT_TRUE(player.CanPress("Mobil"));
    EXPECT_TRUE(player.Sees("25,000 CR"));
    // Analytics keep the English names whatever the language shown: JEPANG is logged as Japan.
    EXPECT_THAT(
        ReadFile(player.DataDir() / "analytics.jsonl").value(),
        testing::AllOf(testing::HasSubstr(R"("langId":"Indonesia")"), testing::HasSubstr(R"("regionId":"Japan")")));
}

TEST(StartUp, SettingsSurviveARestart) {
    // The number serves twice: as the end of the button's path, as in "Sound/0", and as the value
    // expected in the save.
    const std::tuple<const char*, const char*, int> choices[] = {
        {"Sound", "MusicEnabled", 0},     {"Controls", "ControlsType", 1},    {"Units", "SpeedUnits", 1},
        {"Traffic", "TrafficDensity", 0}, {"Resolution", "Resolution", 0},    {"Antialiasing", "AA", 1},
        {"Shadows", "ShadowsQuality", 1}, {"Textures", "TexturesQuality", 2}, {"ViewDistance", "ViewDistance", 2}};
    Player player;
    ReachMenu(player);
    player.Press("Settings");
    player.Shot("settings");
    for (const auto& [row, key, value] : choices) player.Press(Format("{}/{}", row, value));
    player.Type("Nickname/Field", "<b>Ana");
    player.Press("Save");
    player.WaitForText("Your name is now <b>Ana");
    Acknowledge(player);
    player.Press("Language/Change");
    player.Press("Bahasa Indonesia");
    player.Press("Confirm");
    player.Shot("settings-id");
    EXPECT_TRUE(player.Sees("Pengaturan") && !player.Sees("Shadows") && !player.Sees("Tuning"));

    player.Restart();
    ReachMenu(player);
    // The fallback of -1 keeps a missing key from passing for an expected 0.
    for (const auto& [row, key, value] : choices) EXPECT_EQ(Saved(player, key).Int(-1), value) << key;
    EXPECT_EQ(player.TextOf("Player/Name"), "<b>Ana");
}

TEST(StartUp, TheWipeAsksTwiceQuitsAndLeadsToAFirstLaunchWithoutTheTutorial) {
    Player player;
    ReachMenu(player);
    RestartWith(player, Json::Object({{"Money", 7}}));
    // A long-played copy waits in the cloud too, so the 25,000 CR at the end show that it does not
    // undo the wipe.
    WriteCloudCopy(player.DataDir() / "cloud", 1e6, player.Save().Dump());
    // The first round backs out at the second question. The money must still be there until the
    // last answer.
    for (const char* lastAnswer : {"No", "Yes"}) {
        if (player.CanPress("Settings")) player.Press("Settings");
        player.Press("Wipe");
        player.Press("Yes");
        player.WaitForText("no way back");
        EXPECT_EQ(Saved(player, "Money").Int(), 7);
        player.Press(lastAnswer);
    }
    // A quit is noticed only in the answer to a command, so one more is sent.
    if (!player.HasQuit()) player.Send("wait 1");
    ASSERT_TRUE(player.HasQuit());

    player.Restart();
    ReachMenu(player);
    EXPECT_TRUE(player.Sees("25,000 CR"));
    EXPECT_FALSE(player.Sees("Welcome to Crosstown"));
}

TEST(StartUp, ADamagedSaveIsReportedOnceAndRestoredFromTheCloud) {
    Player player;
    ReachMenu(player);
    RestartWith(player, Json::Object({{"Money", 4321}}));
    WriteCloudCopy(player.DataDir() / "cloud", 100, player.Save().Dump());
    player.Quit();
    // Written after Quit, or the running game could save over the damage.
    ASSERT_TRUE(WriteFile(player.DataDir() / "save.sqlite", std::string(9000, '?')));
    for (const bool told : {true, false}) {
        player.Restart();
        ReachMenu(player);
        EXPECT_EQ(player.Sees("was damaged"), told);
        EXPECT_TRUE(player.Sees("4,321 CR"));
    }
}

TEST(StartUp, ASecondGameOnTheSameDataFolderIsRefused) {
    Player first;
    // Once this is answered, the first game is up.
    first.Wait(0.1f);
    Process second("crosstown-pilot", {"--data-dir", first.DataDir()}, first.folder / "second.log");
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(ReadFile(first.folder / "second.log").value(),
                testing::HasSubstr("Another game is using the data folder"));
}

}  // namespace
}  // namespace ct
