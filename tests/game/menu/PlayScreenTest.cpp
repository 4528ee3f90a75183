/*
 * Drives the menu's play screen by pressing its buttons and checks its pages, its rows and tiles,
 * and the scene load it asks for. The fixture opens the menu in the Play state for each test. The
 * room browser is fed by writing into the static room cache before its page is opened, while XP
 * and mission progress go in through SaveManager. Results are read back from the controller
 * singletons, GameData and Scenes. The last test stands outside the fixture and meets a room that
 * a bot created on a server.
 */
#include <gmock/gmock.h>

#include "game/foundation/GameData.h"
#include "game/foundation/SaveManager.h"
#include "game/gameplay/MapUIEntry.h"
#include "game/gameplay/MapsInfo.h"
#include "game/menu/MenuController.h"
#include "game/menu/PlayScreenController.h"
#include "game/menu/RoomUiEntry.h"
#include "game/menu/SettingsController.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/world/MissionsList.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "support/Bot.h"
#include "support/RoomGame.h"
#include "support/TestGame.h"

namespace ct {
namespace {

using testing::ElementsAre;

class PlayScreen : public testing::Test {
protected:
    PlayScreen() {
        // Has to come before LoadScene, because the menu of a first launch opens on the tutorial
        // instead.
        SaveManager::SetTutorialDone(true);
        game.LoadScene("Menu");
        game.Run(3);
        SettingsController::Instance->Close();  // Without a region nothing connects, and the lobby is the test's.
        MenuController::Instance->ChangeState(MenuState::Play);
        game.Frames();
    }

    static PlayScreenController& Screen() { return *PlayScreenController::Instance; }
    static const MapInfo& Map(int index) { return MapsInfo::Shared().maps.at(index); }

    // Appends a listing whose id is the cache size before it, so an empty cache gives id0, id1 and
    // so on. The properties are raw Json, so a caller can leave one empty or give it the wrong
    // type. The capacity is 6, so players = 6 makes a full room.
    static void List(Json roomName, Json sceneName, Json mode, Json password, int players = 1) {
        RoomListing listing{Format("id{}", MultiplayerManager::cachedRoomsList.size()), players, 6};
        listing.properties = Json::Object(
            {{"roomName", roomName}, {"sceneName", sceneName}, {"onlineGameMode", mode}, {"password", password}});
        MultiplayerManager::cachedRoomsList.push_back({listing});
    }
    // Three of the six listings deserve a row. The first has no mode and still counts, filtered
    // together with the FreePlay room. The last three drop out for an unknown scene, a missing
    // name and a mode given as text.
    void OpenLobby() {
        List("Évening cruise", Map(0).sceneName, {}, "");
        List("Rush!", Map(1).sceneName, OnlineGameMode::RushHour, "*");
        List("Packed", Map(0).sceneName, OnlineGameMode::FreePlay, {}, 6);
        List("Unknown map", "Moon", 0, "");
        List({}, Map(0).sceneName, 0, "");
        List("Mistyped", Map(0).sceneName, "fast", "");
        game.Press("Multiplayer");
    }
    // Reads the rows from the scene in the order FindAll yields them, which ElementsAre then
    // checks. The suffix follows the lock icon and not the password, so a full room reads as
    // locked too.
    static std::vector<std::string> Rows() {
        std::vector<std::string> names;
        for (const Ref<RoomUiEntry>& row : World::FindAll<RoomUiEntry>())
            names.push_back(row->roomNameText->Text() + (row->lockIcon->ActiveSelf() ? " (locked)" : ""));
        return names;
    }

    TestGame game;
};

TEST_F(PlayScreen, BackLeadsUpOnePageAtATime) {
    using enum PlayScreenState;
    game.Screenshot("play-home");
    for (const char* page : {"Singleplayer", "Racing"}) {
        game.Press(page);
        game.Screenshot(Format("play-{}", page));
        game.Press("Back");
        EXPECT_EQ(Screen().state, Home);
    }
    game.Press("Multiplayer");
    game.Screenshot("play-no-rooms");
    game.Press("Host");
    // The pages stand in the order Back reaches them: Host was opened from the room list, so it
    // takes two presses to get Home.
    for (const PlayScreenState page : {MultiplayerJoin, Home}) {
        game.Press("Back");
        EXPECT_EQ(Screen().state, page);
    }
    // The play screen is already on its own Home, so this press leaves it and changes the menu's
    // state, which is a different enum.
    game.Press("Back");
    EXPECT_EQ(MenuController::Instance->menuState, MenuState::Home);
}

TEST_F(PlayScreen, TheBrowserSkipsBadListingsAndFiltersTheRest) {
    OpenLobby();
    game.Press("Rush!");
    game.Screenshot("play-rooms");
    EXPECT_THAT(Rows(), ElementsAre("Évening cruise", "Rush! (locked)", "Packed (locked)"));
    EXPECT_FALSE(World::FindAll<RoomUiEntry>().back()->button->interactable);

    game.Press("ModeFilter/Next");
    EXPECT_THAT(Rows(), ElementsAre("Évening cruise", "Packed (locked)"));
    // "Rush!" was selected and the filter has just removed it. A selection kept here would point
    // at a row that is no longer listed.
    EXPECT_EQ(Screen().selectedRoomId, "");
    game.Press("ModeFilter/Previous");
    // One step back from the unfiltered choice lands on the map of "Rush!", so the map filter runs
    // in a ring.
    game.Press("MapFilter/Previous");
    EXPECT_THAT(Rows(), ElementsAre("Rush! (locked)"));
    game.Press("MapFilter/Next");

    game.Press("Search");
    // The case is swapped on the accented letter too, so a comparison that folds ASCII letters
    // alone would not find "Évening cruise".
    InputFeed::Text("éVEN");
    game.Frames();
    game.Press("Submit");
    EXPECT_THAT(Rows(), ElementsAre("Évening cruise"));
    game.Press("ClearSearch");
    EXPECT_EQ(Rows().size(), 3u);
}

TEST_F(PlayScreen, JoiningARoomThatHasGoneFailsAndEntersNoOther) {
    OpenLobby();
    game.Press("Évening cruise");
    // The room vanishes while it is still selected. "Rush!" moves up to index 0, so a join by
    // position instead of by id would enter the wrong room.
    MultiplayerManager::cachedRoomsList.erase(MultiplayerManager::cachedRoomsList.begin());
    game.Press("Join");
    EXPECT_TRUE(game.Shows("Could not connect to the room"));
    EXPECT_EQ(Screen().state, PlayScreenState::MultiplayerJoin);
}

TEST_F(PlayScreen, TheHostOptionsRunInRingsAndRespectTheMapsXp) {
    game.Press("Multiplayer");
    game.Press("Host");
    game.Screenshot("play-host");
    EXPECT_EQ(Screen().hostMaxPlayers, 6);
    // The page opened with 6 players, but after the two mode presses the count stands at 10. That
    // is the top of the ring, so one More wraps it to 2.
    game.Press("RushHour");
    game.Press("FreePlay");
    EXPECT_EQ(Screen().hostMaxPlayers, 10);
    game.Press("More");
    EXPECT_EQ(Screen().hostMaxPlayers, 2);

    const auto canHost = [] { return World::Find("Hosting")->Require("Create").Get<Button>()->interactable; };
    EXPECT_TRUE(canHost());
    // Back from the first map wraps to Map(1), which asks for more XP than the player has and so
    // shuts Create.
    game.Press("Picker/Previous");
    EXPECT_TRUE(game.Shows(Format("{} XP", Map(1).xpRequired)));
    EXPECT_FALSE(canHost());
    // No map offers this mode, so the ring is empty. Stepping through it must end at 0/0 and not
    // at some index.
    Screen().SelectHostGameMode(OnlineGameMode::Bomb);
    Screen().NextHostMap();
    EXPECT_TRUE(game.Shows("0/0"));
    EXPECT_FALSE(canHost());
}

TEST_F(PlayScreen, TheHostsMapOverviewListsTheMapsOfItsModeAndOnlyRecordsATap) {
    using enum PlayScreenState;
    const auto tiles = [] {
        std::vector<std::string> names;
        for (const Ref<MapUIEntry>& tile : World::FindAll<MapUIEntry>()) names.push_back(tile->Object().name);
        return names;
    };
    // Exactly the XP that Map(1) asks for, so reaching the limit has to be enough.
    SaveManager::SetXP(Map(1).xpRequired);
    game.Press("Multiplayer");
    game.Press("Host");
    Screen().SelectHostGameMode(OnlineGameMode::Bomb);  // No map offers it.
    game.Press("AllMaps");
    EXPECT_EQ(Screen().state, MapSelector);
    EXPECT_THAT(tiles(), ElementsAre());
    game.Press("Back");
    game.Press("RushHour");
    game.Press("AllMaps");
    EXPECT_THAT(tiles(), ElementsAre(Map(0).sceneName, Map(1).sceneName));
    game.Screenshot("play-host-map-picker");
    game.Press(Map(1).sceneName);
    EXPECT_EQ(Screen().selectedMap, 1);
    EXPECT_EQ(Screen().state, MapSelector);
    EXPECT_FALSE(Scenes::IsLoadPending());

    game.Press("Back");
    EXPECT_EQ(Screen().state, MultiplayerHost);
    EXPECT_EQ(Screen().selectedHostOnlineGameMode, OnlineGameMode::FreePlay) << "The host page is set up afresh";
    // The tap on Map(1) is forgotten along with the mode. The comparison is by address, so HostMap
    // has to point into the shared map list.
    EXPECT_EQ(Screen().HostMap(), &Map(0));
    game.Press("Back");
    game.Press("Back");  // Home of the play screen.
    game.Press("Singleplayer");
    // Single player shows its maps in the same kind of tile, so tiles left over from the host's
    // overview would appear here as extra names.
    EXPECT_THAT(tiles(), ElementsAre(Map(0).sceneName, Map(1).sceneName));
}

TEST_F(PlayScreen, TheMenuWritesExperienceInGroupsAsItWritesMoney) {
    SaveManager::SetXP(12500);
    game.Frames();
    EXPECT_TRUE(game.Shows("12,500 XP"));
}

TEST_F(PlayScreen, OnlyTheNextMissionIsOpenAndItsTileHandsItOver) {
    // The 1 is a zero-based index: Mission1 and Mission2 are done, Mission3 at index 2 is next,
    // and Mission4 stays shut.
    SaveManager::SetLastFinishedMission(MissionGroup::Parking, 1);
    game.Press("Parking");
    EXPECT_FALSE(World::Find("Mission4")->Get<Button>()->interactable);
    const MissionInfo& third = MissionsList::Shared().parkingMissions.at(2);
    // No frame runs between this call and the checks, so the click itself must fill in the whole
    // configuration.
    World::Find("Mission3")->Get<Button>()->onClick();
    EXPECT_TRUE(Scenes::IsLoadPending());
    EXPECT_EQ(GameData::gameConfig.gameMode, GameMode::Mission);
    EXPECT_EQ(GameData::gameConfig.missionGuid, third.guid);
    EXPECT_EQ(GameData::gameConfig.mapInfo->sceneName, third.sceneName);
}

TEST(PlayScreenOnline, ARoomOnAMapBeyondThePlayersXpIsNotEntered) {
    RoomGame ana;
    const MapInfo& hill = MapsInfo::Shared().maps.at(1);
    // Guards the premise: with enough XP the refusal below would have no cause.
    ASSERT_GT(hill.xpRequired, SaveManager::XP());
    Bot host(RoomGame::ServerAddress());
    host.Say(wire::Kind::CreateRoom,
             {6, Json::Object({{"sceneName", hill.sceneName}, {"roomName", "Hill climb"}, {"password", ""}}), ""});
    ana.Await("the listing", [] { return !MultiplayerManager::cachedRoomsList.empty(); });
    MenuController::Instance->ChangeState(MenuState::Play);
    ana.Frames();
    ana.Press("Close");  // What's new
    ana.Press("Multiplayer");
    ana.Press("Hill climb");
    ana.Press("Join");
    EXPECT_TRUE(ana.Shows("You need more XP"));
    // Gives a late join or load time to show itself before its absence is checked.
    ana.Run(1);
    EXPECT_FALSE(Scenes::IsLoadPending());
    EXPECT_EQ(Scenes::CurrentName(), "Menu");
}

}  // namespace
}  // namespace ct
