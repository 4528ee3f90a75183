/*
 * Plays the city from the outside, through buttons, keys and touches, and reads the game's state
 * and save to see what came of it. The fixture buys a car, enters the map and waits for the HUD,
 * so each test begins on foot near the car. Progress must be saved both on returning to the menu
 * and on closing the game.
 */
#include "journeys/support/Launch.h"
#include "support/Sources.h"

#include "game/gameplay/GameplayCameraMode.h"
#include "game/gameplay/GameplayTypes.h"

namespace ct {
namespace {

/// A player who has bought a car and gone into the city with it, in English unless told otherwise.
class InTheCity : public testing::Test {
protected:
    explicit InTheCity(int language = 0) {
        ReachMenu(player);
        // The language goes into the save before the restart, so the game starts up in it.
        RestartWith(player, Json::Object({{"TutorialDone", 1}, {"LanguageId", language}}));
        for (const char* button : {"Sections/Cars", "Tabs/Dealer", "Buy", "Choice/Yes"}) player.Press(button);
        for (const char* button : {"Play", "Singleplayer", "Harbourside"}) player.Press(button);
        player.WaitForScene("Harbourside");
        // The scene being loaded is not enough: input counts only once the HUD's buttons can be
        // pressed.
        player.WaitUntil("the HUD", [&] { return player.CanPress("Jump"); });
        player.Wait(1);
    }

    /// In short steps, so as not to walk past it.
    void WalkUntil(std::string_view button, std::string_view key) {
        // Gives up after 80 steps, some 20 seconds of walking and pausing, so that a blocked path
        // fails instead of hanging.
        for (int step = 0; step < 80 && !player.CanPress(button); ++step) {
            player.PressKey(key, 0.15f);
            player.Wait(0.1f);
        }
        ASSERT_TRUE(player.CanPress(button)) << button;
    }
    void GetIn() {
        WalkUntil("GetIn", "W");
        player.PressKey("F");
        player.Wait(0.5f);
        ASSERT_EQ(player.Get("GameplayController.playerState"), Json(PlayerState::Driving));
    }
    float Speed() { return player.Get("CarController.speedLinear").Float(); }
    // A record that is missing or cannot be parsed reads as an empty one, and the checks that
    // follow fail on its values.
    Json SavedRecord(std::string_view key) { return Json::Parse(Saved(player, key).String()).value_or(Json{}); }
    // Two look-ups: the list of cars gives the first one's identifier, which is itself the key of
    // that car's record.
    Json SavedCar() { return SavedRecord(SavedRecord("CarGuids")["list"][0].String()); }

    Player player;
};

class InIndonesian : public InTheCity {
protected:
    InIndonesian() : InTheCity(1) {}

    void ExpectNoEnglish(std::string_view shot) {
        SCOPED_TRACE(shot);
        player.Shot(shot);
        // Goes through every widget on the screen, so one run names all the leftovers.
        for (const WidgetInfo& widget : player.Widgets())
            EXPECT_FALSE(english.In(widget.text)) << widget.path << " reads " << widget.text;
    }

    const EnglishLeftovers english;
};

TEST_F(InIndonesian, NeitherTheStreetsNorTheMapReadInEnglish) {
    ExpectNoEnglish("city-id-walking");
    GetIn();
    ExpectNoEnglish("city-id-driving");
    player.PressKey("M");
    player.Wait(0.5f);
    ExpectNoEnglish("city-id-map");
    // The map must show its translated legend; one that showed no text at all would pass the check
    // above.
    EXPECT_TRUE(player.Sees("Bisnis"));
    EXPECT_TRUE(player.Sees("Kamera kecepatan"));
    EXPECT_TRUE(player.Sees("Penumpang taksi"));
    // Closes the map first, so that Escape opens the pause menu.
    player.PressKey("M");
    player.PressKey("Escape");
    player.Wait(0.5f);
    ExpectNoEnglish("city-id-pause");
}

TEST_F(InTheCity, ByTouchThePlayerDrivesOffAndReturnsToTheMenuSaved) {
    player.Shot("city-start");
    player.WalkIntoTheCarAndStartIt();
    EXPECT_FALSE(player.CanPress("StartEngine"));

    player.Hold("Gas", 1.5f);
    EXPECT_GT(Speed(), 2);
    // Getting out is not offered while the car is rolling.
    EXPECT_FALSE(player.CanPress("GetOut"));
    // Five presses go through all the modes and end on 0.
    for (const int mode : {1, 2, 3, 4, 0}) {
        player.Press("Toolbar/Camera");
        EXPECT_EQ(player.Get("GameplayCamera.mode").Int(), mode);
    }
    // The car has to stop before the button for getting out comes back.
    player.Hold("Brake", 2);
    player.Press("GetOut");
    player.Wait(1);
    player.Shot("city-got-out");
    EXPECT_EQ(player.Get("GameplayCamera.mode"), Json(GameplayCameraMode::Character3rdPerson));

    player.Press("Toolbar/Pause");
    player.Press("Buttons/Menu");
    ReachMenu(player);
    // A missing value reads as 1, a full tank, and fails the check, so only fuel that was burnt
    // and saved passes.
    EXPECT_LT(SavedCar()["stateData"]["fuel"].Float(1), 1);
    EXPECT_GT(SavedRecord("CharacterData")["customizationData"]["thirst"].Float(), 0);
}

TEST_F(InTheCity, ByKeysThePlayerReversesAndClosingTheWindowSaves) {
    GetIn();
    // Starts the engine, which needs a moment before the car can be driven.
    player.PressKey("Q");
    player.Wait(2);
    // After R, the key that otherwise drives forwards takes the car backwards, hence the negative
    // speed.
    player.PressKey("R");
    player.PressKey("W", 1.5f);
    EXPECT_LT(Speed(), -1);
    player.PressKey("S", 2);
    player.PressKey("F");
    player.Wait(0.5f);
    EXPECT_EQ(player.Get("GameplayController.playerState"), Json(PlayerState::Walking));

    // Straight from the street, without passing through the menu, so closing the game has to do
    // the saving.
    player.Restart();
    ReachMenu(player);
    EXPECT_LT(SavedCar()["stateData"]["fuel"].Float(1), 1);
}

TEST_F(InTheCity, ThePlayerWalksIntoTheHouseAndOutAgain) {
    player.PressKey("C");  // Through the character's own eyes, the view does not swing round.
    player.PressKey("W", 0.8f);
    player.PressKey("A", 2.2f);  // Across the lawn, to the path.
    WalkUntil("GoIn", "S");
    player.PressKey("C");
    // The door begins locked, and this press unlocks it. A state that cannot be read counts as
    // locked below, and fails.
    player.Press("Lock");
    player.Wait(0.5f);
    player.Shot("city-door");
    EXPECT_FALSE(player.Get("HouseState.locked").Bool(true));
    player.PressKey("E");
    player.Wait(1);
    player.Shot("city-home");
    EXPECT_EQ(player.Get("GameplayController.playerLocationState"), Json(PlayerLocationState::InBuilding));
    player.Press("GoOut");
    player.Wait(1);
    player.Shot("city-outside");
    EXPECT_EQ(player.Get("GameplayController.playerLocationState"), Json(PlayerLocationState::Outdoor));
}

}  // namespace

}  // namespace ct
