/*
 * Shows one play page at a time and fills its map or mission tiles. The Open handlers do no
 * drawing: they call PlayScreenController, whose events come back here, and OnStateChanged
 * switches the page, sets the back button and rebuilds the rows. Tiles are destroyed and made anew
 * on each visit, so they follow the controller's state at that moment. The subscriptions made in
 * OnStart must be in place before the controller's Initialize runs, or its events find no listener
 * here.
 */
#include "game/menu/PlayScreen_UI.h"

#include "game/foundation/LanguageManager.h"
#include "game/foundation/SaveManager.h"
#include "game/gameplay/MapUIEntry.h"
#include "game/gameplay/MapsInfo.h"
#include "game/menu/MenuUI.h"
#include "game/menu/PlayScreenController.h"
#include "game/menu/PlayScreenLines.h"
#include "game/menu/RoomUiEntry.h"
#include "game/menu/SettingsController.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/services/NativeAdLoader.h"
#include "game/world/MissionUiElement.h"
#include "game/world/MissionsList.h"
#include "platform/ui/Rows.h"

namespace ct {
namespace {

// The saved value is an index with -1 for none, hence the + 1: index 3 in a group of 10 reads
// 4/10, and no finished mission reads 0/10.
std::string Progress(MissionGroup group) {
    return Format("{}/{}", SaveManager::GetLastFinishedMission(group) + 1,
                  MissionsList::Shared().GetMissionsArray(group)->size());
}

}  // namespace

// Dereferenced unchecked: the controller sets Instance in its OnCreate, so call this from OnStart
// on.
PlayScreenController& PlayScreen_UI::ps() { return *PlayScreenController::Instance; }

void PlayScreen_UI::Fields(FieldList& fields) {
    CT_FIELDS(fields, homeScreen, missionsScreen, mapsScreen, multiplayerJoinScreen, multiplayerHostScreen,
              parkingMissionsCompletedText, racingMissionsCompletedText, stuntMissionsCompletedText, mapUiEntryPrefab,
              missionUiPrefab, missionsArrayText, mapsTitleText);
    CT_FIELDS(fields, roomUiEntryPrefab, joinRoomButton, joinRandomButton, youreOnlinePanel, youreOfflinePanel,
              noRoomsPanel, currentRegionText, roomNameCaptionText, roomMapFilterText, roomGameModeFilterText,
              roomSearchButton, roomSearchCleanButton);
    CT_FIELDS(fields, roomNameInputField, passwordInputField, playersCountText, hostMapNameText, hostMapsCounterText,
              hostMapLockXpRequiredText, hostButton, hostMapImage, freePlayButtonImage, rushHourButtonImage,
              hostMapLockPanel, selectedGameModeButtonColor, deselectedGameModeButtonColor,
              changeMaxRoomPlayersButtons);
    CT_STATE_FIELDS(fields, roomFilterRoomName, roomMapIdFilter, roomGameModeIdFilter);
}

void PlayScreen_UI::OnStart() {
    ps().OnStateChanged.Subscribe(this, &PlayScreen_UI::OnStateChanged);
    ps().OnSelectedRoom.Subscribe(this, &PlayScreen_UI::UpdateRoomList);
    ps().OnHostMaxPlayersCountChanged.Subscribe(this, &PlayScreen_UI::OnHostMaxPlayersChanged);
    ps().OnInitialized.Subscribe(this, &PlayScreen_UI::OnInitialized);
    ps().OnSelectedHostMap.Subscribe(this, &PlayScreen_UI::OnSelectedHostMap);
    ps().OnOnlineGameModeSelected.Subscribe(this, &PlayScreen_UI::OnOnlineGameModeSelected);
    MultiplayerManager::OnFailedJoiningRandom.Subscribe(this, &PlayScreen_UI::OnFailedJoiningRandomRoom);
    MultiplayerManager::OnJoinOrCreateFail.Subscribe(this, &PlayScreen_UI::OnFailedConnectingToRoom);

    // The templates are themselves objects of the page; hidden, they serve only to be copied by
    // AddRowLike.
    mapUiEntryPrefab->Object().SetActive(false);
    roomUiEntryPrefab->Object().SetActive(false);
    missionUiPrefab->Object().SetActive(false);
    parkingMissionsCompletedText->SetText(Progress(MissionGroup::Parking));
    racingMissionsCompletedText->SetText(Progress(MissionGroup::Racing));
    stuntMissionsCompletedText->SetText(Progress(MissionGroup::Stunt));
}

void PlayScreen_UI::OnInitialized() {
    BuildMapsList();
    const int region = SettingsController::SelectedRegion();
    // A negative region cannot index the names, so the label stays blank.
    currentRegionText->SetText(region < 0 ? ""
                                          : LanguageManager::GetString(SettingsController::NetworkRegionNames[region]));
}

void PlayScreen_UI::OnStateChanged() {
    using enum PlayScreenState;
    const PlayScreenState state = ps().state;
    homeScreen->SetActive(state == Home);
    missionsScreen->SetActive(state == Missions);
    mapsScreen->SetActive(state == MapSelector);
    multiplayerJoinScreen->SetActive(state == MultiplayerJoin);
    multiplayerHostScreen->SetActive(state == MultiplayerHost);
    // Set at each change, since the way back depends on the page and on what it was opened for.
    MenuUI::Instance->SetBackButtonOnClickAction(BackAction());

    if (state == MapSelector) {
        BuildMapsList();
    } else if (state == Missions) {
        BuildMissionsList();
    } else if (state == MultiplayerJoin) {
        InitializeMultiplayerJoinScreen();
        // Runs here and not on the host page, which is also entered on the way back from the map
        // overview; the join page comes before it and resets the player count.
        SetupHostScreen();
    } else if (state == MultiplayerHost) {
        UpdateHostScreen();
        UpdateHostButton();
        UpdateHostGameModeButtons();
    }
}

// The map page has two ways back, told apart by selectedGameMode: Singleplayer leads to the home
// page, while Multiplayer, still set from the join page, leads to the host page. From there the
// path is join, then home.
Action<> PlayScreen_UI::BackAction() {
    using enum PlayScreenState;
    if (ps().state == Home) return {&ps(), &PlayScreenController::Leave};
    if (ps().state == MultiplayerHost) return {this, &PlayScreen_UI::OpenMultiplayerJoin};
    if (ps().state == MapSelector && ps().selectedGameMode != GameMode::Singleplayer)
        return {this, &PlayScreen_UI::OpenMultiplayerHost};
    return {this, &PlayScreen_UI::OpenHome};
}

void PlayScreen_UI::BuildMapsList() {
    DestroyRows(spawnedMapEntries);
    // The page serves single play, and the host page's overview of the maps that offer its mode.
    const bool forRoom = ps().state == PlayScreenState::MapSelector && ps().selectedGameMode != GameMode::Singleplayer;
    MultiLanguageText::Bind(*mapsTitleText, forRoom ? PlayScreenLines::kAllMaps : PlayScreenLines::kChooseMap);
    const std::vector<MapInfo>& maps = MapsInfo::Shared().maps;
    for (int i = 0; i < std::ssize(maps); ++i) {
        // The room test matches the one in SelectHostGameMode, so the overview lists the same maps
        // that the host page steps through.
        const bool offered = forRoom ? std::ranges::count(maps[i].onlineGameModes, ps().selectedHostOnlineGameMode) > 0
                                     : maps[i].availableForSingleplayer;
        if (!offered) continue;
        MapUIEntry& tile = AddRowLike(*mapUiEntryPrefab);
        tile.Object().name = maps[i].sceneName;
        // Captures the place in the catalogue, not among the tiles: if map 0 is not offered, the
        // first tile may still select 1.
        tile.Fill(maps[i], {this, [this, i] { ps().SelectMap(i); }});
        spawnedMapEntries.push_back(tile);
    }
}

void PlayScreen_UI::BuildMissionsList() {
    DestroyRows(spawnedMissions);
    // Needs SelectMissions to have run, as missionsArray is null before it.
    const std::vector<MissionInfo>& missions = *ps().missionsArray;
    for (int i = 0; i < std::ssize(missions); ++i) {
        MissionUiElement& tile = AddRowLike(*missionUiPrefab);
        tile.Object().name = Format("Mission{}", i + 1);
        tile.Object().Require("Number").Get<Label>()->SetText(Format("{}", i + 1));
        // The second argument is true for finished missions and the one after them: with -1 only
        // index 0 passes, with 2 indices 0 to 3 do.
        tile.Setup(missions[i], i - 1 <= ps().lastFinishedMission, i);
        spawnedMissions.push_back(tile);
    }
    missionsArrayText->SetText(MissionsList::GetMissionName(ps().missionGroup));
}

void PlayScreen_UI::OpenHome() { ps().ChangeState(PlayScreenState::Home); }
void PlayScreen_UI::OpenSingleplayer() { ps().SelectSingleplayer(); }
void PlayScreen_UI::OpenParkingMissions() { ps().SelectMissions(MissionGroup::Parking); }
void PlayScreen_UI::OpenRacingMissions() { ps().SelectMissions(MissionGroup::Racing); }
void PlayScreen_UI::OpenStuntMissions() { ps().SelectMissions(MissionGroup::Stunt); }
void PlayScreen_UI::OpenMultiplayerJoin() { ps().SelectMultiplayerJoin(); }
void PlayScreen_UI::OpenMultiplayerHost() { ps().SelectMultiplayerHost(); }
// Leaves selectedGameMode as it is; not being Singleplayer, it makes the map page an overview for
// the host.
void PlayScreen_UI::OpenHostMapPicker() { ps().ChangeState(PlayScreenState::MapSelector); }

}  // namespace ct
