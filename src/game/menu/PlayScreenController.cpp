/*
 * Turns the player's choices on the play pages into a running game. A Select method stores its
 * choice and, where a page follows, calls ChangeState, which resets the choices of the two room
 * pages and then fires OnStateChanged for the view. Single games and missions write
 * GameData::gameConfig and load the scene directly. A room goes through MultiplayerManager first,
 * and OnJoinedRoom loads its scene once the player is in.
 */
#include "game/menu/PlayScreenController.h"

#include "game/foundation/GameData.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/SceneLoader.h"
#include "game/foundation/Tools.h"
#include "game/gameplay/MapsInfo.h"
#include "game/menu/MenuUI.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/services/AnalyticsEventsController.h"
#include "game/world/MissionsList.h"

namespace ct {
namespace {

constexpr int kFewestPlayers = 2;
constexpr int kUsualPlayers = 6;
constexpr int kMostPlayers = MultiplayerManager::maxRoomPlayers;

// Keeps the map's address, so `map` must outlive the menu page, as an entry of the catalogue does.
void HandOver(GameMode gameMode, const MapInfo& map, OnlineGameMode onlineGameMode) {
    GameData::gameConfig.gameMode = gameMode;
    GameData::gameConfig.mapInfo = &map;
    GameData::gameConfig.onlineGameMode = onlineGameMode;
}

}  // namespace

void PlayScreenController::Fields(FieldList& fields) {
    CT_STATE_FIELDS(fields, state, oldState, selectedHostOnlineGameMode, selectedMap, selectedGameMode, selectedRoomId,
                    selectedHostMapId, hostMaxPlayers, lastFinishedMission, missionGroup);
}

void PlayScreenController::OnStart() {
    MultiplayerManager::OnJoinedRoomDelegate.Subscribe(this, &PlayScreenController::OnJoinedRoom);
}

void PlayScreenController::Initialize() {
    ChangeState(PlayScreenState::Home);
    OnInitialized();
}

void PlayScreenController::ChangeState(PlayScreenState newState) {
    oldState = std::exchange(state, newState);
    // Mode before map: SelectHostGameMode rebuilds the list that the map index counts in.
    // hostMaxPlayers is left alone here, so the player's count lasts through a visit to the map
    // overview.
    if (state == PlayScreenState::MultiplayerHost) {
        SelectHostGameMode(OnlineGameMode::FreePlay);
        SelectHostMap(0);
    } else if (state == PlayScreenState::MultiplayerJoin) {
        selectedHostOnlineGameMode = OnlineGameMode::FreePlay;
        selectedHostMapId = 0;
        hostMaxPlayers = kUsualPlayers;
        SelectRoom({});
    }
    // Last, so that listeners draw the page from choices that are already reset.
    OnStateChanged();
}

void PlayScreenController::Leave() { MenuUI::Instance->OpenHome(); }

void PlayScreenController::SelectSingleplayer() {
    selectedGameMode = GameMode::Singleplayer;
    ChangeState(PlayScreenState::MapSelector);
}

void PlayScreenController::SelectMap(int id) {
    selectedMap = id;
    // In the host page's overview the id is only stored; a map without a scene name starts nothing
    // either.
    if (!MapsInfo::Shared().maps.at(id).sceneName.empty() && selectedGameMode == GameMode::Singleplayer)
        StartSingleplayer();
}

void PlayScreenController::StartSingleplayer() {
    const MapInfo& map = MapsInfo::Shared().maps.at(selectedMap);
    HandOver(selectedGameMode, map, OnlineGameMode::FreePlay);
    SceneLoader::LoadScene(map, false, Tools::FormatOnlineGameMode(OnlineGameMode::FreePlay), false);
}

void PlayScreenController::SelectMissions(MissionGroup group) {
    // These fields are set before ChangeState, whose listeners build the mission tiles from them
    // at once.
    missionsArray = MissionsList::Shared().GetMissionsArray(group);
    lastFinishedMission = SaveManager::GetLastFinishedMission(group);
    missionGroup = group;
    selectedGameMode = GameMode::Mission;
    ChangeState(PlayScreenState::Missions);
}

void PlayScreenController::PlayMission(const MissionInfo& missionInfo, int index) {
    const MapInfo* map = MapsInfo::Shared().GetMapInfoBySceneName(missionInfo.sceneName);
    // Returns before gameConfig is touched, so a mission without a map leaves it as it was.
    if (!map) return Log::Error("Mission {} is on the unknown map {}", missionInfo.guid, missionInfo.sceneName);
    HandOver(GameMode::Mission, *map, OnlineGameMode::FreePlay);
    GameData::gameConfig.missionGroup = missionInfo.missionGroup;
    GameData::gameConfig.missionGuid = missionInfo.guid;
    SceneLoader::LoadScene(*map, false, Tools::FormatMissionGroup(missionInfo.missionGroup), false);
    AnalyticsEventsController::StartedLevel(missionInfo.missionGroup, index);
}

void PlayScreenController::SelectMultiplayerJoin() {
    selectedGameMode = GameMode::Multiplayer;
    ChangeState(PlayScreenState::MultiplayerJoin);
}

void PlayScreenController::SelectRoom(std::string id) {
    selectedRoomId = std::move(id);
    OnSelectedRoom();
}

void PlayScreenController::JoinSelectedRoom() { MultiplayerManager::JoinRoomByID(selectedRoomId); }

void PlayScreenController::JoinRandomRoom() { MultiplayerManager::JoinRandomRoom(); }

// Takes map and mode from the joined room, not from this page's choices, which describe the room
// the player would host. Without a known map it leaves the room and raises the failure event
// itself, so the view shows its error.
void PlayScreenController::OnJoinedRoom() {
    const MapInfo* map = MultiplayerManager::GetCachedMapInfo();
    if (!map) {
        MultiplayerManager::LeaveRoom();
        MultiplayerManager::OnJoinOrCreateFail();
        return;
    }
    const OnlineGameMode mode = MultiplayerManager::GetCachedOnlineGameMode();
    HandOver(GameMode::Multiplayer, *map, mode);
    SceneLoader::LoadScene(*map, true, Tools::FormatOnlineGameMode(mode), false);
}

void PlayScreenController::SelectMultiplayerHost() { ChangeState(PlayScreenState::MultiplayerHost); }

void PlayScreenController::SelectHostGameMode(OnlineGameMode mode) {
    selectedHostOnlineGameMode = mode;
    hostGameModeAvailableMaps.clear();
    // Stores pointers into the catalogue's own vector, which hold only while that vector is not
    // resized.
    for (const MapInfo& map : MapsInfo::Shared().maps) {
        if (std::ranges::count(map.onlineGameModes, mode) > 0) hostGameModeAvailableMaps.push_back(&map);
    }
    // Only this mode forces the count; going back to another one keeps the full room.
    if (mode == OnlineGameMode::RushHour) hostMaxPlayers = kMostPlayers;
    OnHostMaxPlayersCountChanged();
    selectedHostMapId = 0;
    OnOnlineGameModeSelected();
}

void PlayScreenController::SelectHostMap(int id) {
    selectedHostMapId = id;
    OnSelectedHostMap();
}

void PlayScreenController::NextHostMap() { StepHostMap(1); }
void PlayScreenController::PrevHostMap() { StepHostMap(-1); }

void PlayScreenController::StepHostMap(int step) {
    const int count = static_cast<int>(hostGameModeAvailableMaps.size());
    // Adding count keeps the sum from going negative: with 3 maps, back from 0 gives (0 - 1 + 3) %
    // 3 = 2. An empty list would divide by zero.
    if (count > 0) SelectHostMap((selectedHostMapId + step + count) % count);
}

void PlayScreenController::ChangeHostMaxPlayers(bool add) {
    const int count = hostMaxPlayers + (add ? 1 : -1);
    // Wraps at both ends: one more than kMostPlayers gives 2, one fewer than 2 gives kMostPlayers.
    hostMaxPlayers = count > kMostPlayers ? kFewestPlayers : count < kFewestPlayers ? kMostPlayers : count;
    OnHostMaxPlayersCountChanged();
}

const MapInfo* PlayScreenController::HostMap() const {
    const bool listed = selectedHostMapId >= 0 && selectedHostMapId < std::ssize(hostGameModeAvailableMaps);
    return listed ? hostGameModeAvailableMaps[selectedHostMapId] : nullptr;
}

void PlayScreenController::HostRoom(const std::string& roomName, const std::string& password) {
    const MapInfo* map = HostMap();
    if (!map) return;
    // Loads no scene and leaves gameMode unset; OnJoinedRoom does both when a room is entered.
    GameData::gameConfig.mapInfo = map;
    GameData::gameConfig.onlineGameMode = selectedHostOnlineGameMode;
    MultiplayerManager::HostRoom(roomName, *map, hostMaxPlayers, password, selectedHostOnlineGameMode);
}

}  // namespace ct
