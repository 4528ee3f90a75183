/*
 * Takes the player from the server connection through the lobby into a room, and starts over when
 * the connection is lost. Most of the state is static and is moved on by Rooms events: OnCreate
 * subscribes the handlers, OnStart connects, and OnNetworkRoomListUpdate fills the lists that the
 * join methods choose from. A join copies the room into attemptedJoinRoom and
 * cachedRoomProperties, passes through ContinueJoiningRoom, and ends in OnNetworkRoomJoined,
 * OnNetworkJoinRoomFailed or the timeout in OnFrame.
 */
#include "game/multiplayer/MultiplayerManager.h"

#include "game/foundation/LanguageManager.h"
#include "game/foundation/LoadingScreen.h"
#include "game/foundation/MessageController.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/SingletonsList.h"
#include "game/foundation/Tools.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/MapsInfo.h"
#include "game/menu/SettingsController.h"
#include "game/multiplayer/CarNetworkView.h"
#include "game/multiplayer/MultiplayerLines.h"
#include "game/vehicle/CarComponents.h"

namespace ct {
namespace {

using namespace MultiplayerLines;

constexpr float kWatchdogSeconds = 8;

// The callers take null to mean a room whose scene is not known here, and refuse or skip it.
const MapInfo* MapOf(const Json& properties) {
    return MapsInfo::Shared().GetMapInfoBySceneName(properties[MultiplayerManager::sceneNameProp].String());
}

// Handed to Rooms in OnCreate as the test of what may be instantiated. The prefix comes first, so
// a path outside Cars/ never reaches Resources::Template; a template without a CarNetworkView is
// refused as well.
bool IsPlayerCar(std::string_view path) {
    const Ref<SceneObject> source = path.starts_with("Cars/") ? Resources::Template(path) : nullptr;
    return source && source->Get<CarNetworkView>();
}

}  // namespace

void MultiplayerManager::Fields(FieldList& fields) {
    CT_FIELDS(fields, testReg);
    CT_STATE_FIELDS(fields, tryingToConnect, leftRoomManually, otherPlayerCars);
    fields.MenuEntry("ConnectTest", [this] { ConnectTest(); });
    fields.MenuEntry("JoinLobbyTest", [this] { JoinLobbyTest(); });
}

void MultiplayerManager::OnCreate() {
    // A second instance has to stop here, or the same static handlers would be subscribed again
    // and run twice for one event.
    if (!SingletonsList::KeepFirst(*this)) return;
    Rooms::mayInstantiate = IsPlayerCar;
    Rooms::OnConnected.Subscribe(this, OnNetworkConnected);
    Rooms::OnLobbyJoined.Subscribe(this, OnNetworkLobbyJoined);
    Rooms::OnRoomList.Subscribe(this, OnNetworkRoomListUpdate);
    Rooms::OnRoomJoined.Subscribe(this, OnNetworkRoomJoined);
    Rooms::OnRoomLeft.Subscribe(this, OnNetworkRoomLeft);
    Rooms::OnCreateFailed.Subscribe(this, OnNetworkCreateRoomFailed);
    Rooms::OnJoinFailed.Subscribe(this, OnNetworkJoinRoomFailed);
    Rooms::OnPlayerEntered.Subscribe(this, OnNetworkPlayerEntered);
    Rooms::OnPlayerLeft.Subscribe(this, OnNetworkPlayerLeft);
    Rooms::OnRoomPropertiesChanged.Subscribe(this, OnNetworkRoomPropertiesChanged);
    Rooms::OnPlayerPropertiesChanged.Subscribe(this, OnNetworkPlayerPropertiesChanged);
    Rooms::OnDisconnected.Subscribe(this, OnNetworkDisconnected);
}

void MultiplayerManager::OnStart() {
    SetNickname(SaveManager::PlayerName());
    ConnectToServer();
    SettingsController::OnRegionChanged.Subscribe(this, OnRegionChanged);
}

void MultiplayerManager::OnFrame() {
    lobbyCheckTimer += Time::Delta();
    // The state is sampled about every eight seconds, so a connection that is just passing through
    // Connected on its way to the lobby is seldom caught. One that is caught gets a full
    // reconnect.
    if (lobbyCheckTimer > kWatchdogSeconds) {
        lobbyCheckTimer = 0;
        if (!GameData::IsGameplayScene() && Rooms::CurrentState() == Rooms::State::Connected)
            OnRegionChanged();  // Stuck short of the lobby.
    }
    if (!tryingToConnect) return;
    connectAttempTimer += Time::Delta();
    if (connectAttempTimer >= connectionTimeOut) StopTryingToConnect();
}

const MapInfo* MultiplayerManager::GetCachedMapInfo() { return MapOf(cachedRoomProperties); }
OnlineGameMode MultiplayerManager::GetCachedOnlineGameMode() {
    return static_cast<OnlineGameMode>(cachedRoomProperties[onlineGameModeProp].Int());
}
// Null for a null player, and also when tagObject holds nothing or something other than a car,
// since the dynamic_cast covers both.
Ref<CarComponents> MultiplayerManager::CarOf(Ref<NetPlayer> player) {
    return player ? dynamic_cast<CarComponents*>(player->tagObject.Target()) : nullptr;
}

std::vector<CachedRoom> MultiplayerManager::GetRooms() {
    std::vector<CachedRoom> rooms = cachedRoomsList;
    // Works on the copy, so a full room stays in cachedRoomsList. With 10 places, a room of 10
    // players is dropped and one of 9 is kept.
    std::erase_if(rooms, [](const CachedRoom& room) { return room.info.playerCount >= room.info.maxPlayers; });
    return rooms;
}

void MultiplayerManager::ConnectToServer() {
    // Relies on the order of Rooms::State: whatever comes after Connecting needs no new
    // connection, so repeated calls do nothing. With no region chosen yet (-1), connecting is left
    // to OnRegionChanged.
    if (Rooms::CurrentState() > Rooms::State::Connecting) return;
    SettingsController::SelectedRegion() == -1 ? SettingsController::ShowUp(SettingsScreenState::Languages)
                                               : ConnectToRegion();
}

void MultiplayerManager::ConnectToRegion() {
    // The max turns -1 into index 0, which keeps the lookup in range for callers that do not pass
    // through the check in ConnectToServer, such as the watchdog in OnFrame.
    Rooms::Connect(SettingsController::NetworkRegions[std::max(SettingsController::SelectedRegion(), 0)]);
}

void MultiplayerManager::Disconnect() {
    ClearRoomsList();
    Rooms::Disconnect();
    tryingToConnect = false;
}

void MultiplayerManager::OnRegionChanged() {
    ClearRoomsList();
    Rooms::Disconnect();
    ConnectToRegion();
}

void MultiplayerManager::ConnectTest() {
    ClearRoomsList();
    Rooms::Connect(testReg);
}

void MultiplayerManager::JoinRoomByID(const std::string& serviceName) {
    if (!cachedRooms.contains(serviceName)) return OnJoinOrCreateFail();
    // A copy, since the lists may be rebuilt or cleared while the password dialog is open;
    // SubmitJoinRoomPassword carries on with this one. The properties must be set before
    // GetCachedMapInfo, which reads them.
    attemptedJoinRoom = cachedRooms.at(serviceName);
    cachedRoomProperties = attemptedJoinRoom.info.properties;
    const MapInfo* map = GetCachedMapInfo();
    if (!map) return OnJoinOrCreateFail();
    if (SaveManager::XP() < map->xpRequired) return MessageController::ShowError(kXpTooLow);
    if (cachedRoomProperties[roomPasswordProp].String().empty()) return ContinueJoiningRoom();
    MessageController::ShowInputFieldMessage(LanguageManager::GetString(kPassword),
                                             LanguageManager::GetString(kEnterPassword),
                                             {Process(), SubmitJoinRoomPassword}, {}, true, true);
}

void MultiplayerManager::SubmitJoinRoomPassword(const std::string& typed) { ContinueJoiningRoom(typed); }

// Both ways of joining end here. The flag and the zeroed timer start the ten seconds that OnFrame
// counts. They are set before JoinRoom, so a refusal on the spot goes through the same handler as
// one from the server, which clears the flag again.
void MultiplayerManager::ContinueJoiningRoom(const std::string& password) {
    const MapInfo* map = GetCachedMapInfo();
    if (!map) return OnJoinOrCreateFail();
    tryingToConnect = true;
    connectAttempTimer = 0;
    ShowLoadingScreen(*map, GetCachedOnlineGameMode());
    if (!Rooms::JoinRoom(attemptedJoinRoom.info.name, password)) OnNetworkJoinRoomFailed(RoomRefusal::NotAsked);
}

void MultiplayerManager::JoinRandomRoom() {
    std::vector<CachedRoom> candidates = cachedRoomsList;
    // Rooms on an unknown map, or on one that needs more XP than the player has, must go now,
    // because ContinueJoiningRoom does not check XP. The test for an empty list then makes sure
    // that Pick has something to choose from.
    std::erase_if(candidates, [](const CachedRoom& room) {
        const MapInfo* map = MapOf(room.info.properties);
        return room.info.properties[roomPasswordProp] != Json("") || !map || map->xpRequired > SaveManager::XP();
    });
    if (candidates.empty()) return OnFailedJoiningRandom();
    attemptedJoinRoom = Random::Shared().Pick(candidates);
    cachedRoomProperties = attemptedJoinRoom.info.properties;
    ContinueJoiningRoom();
}

void MultiplayerManager::HostRoom(const std::string& roomName, const MapInfo& mapInfo, int maxPlayers,
                                  const std::string& password, OnlineGameMode onlineGameMode) {
    ShowLoadingScreen(mapInfo, onlineGameMode);
    // JoinRoomByID and JoinRandomRoom read these from the listing before joining, so anything a
    // player must be checked against beforehand belongs here.
    const Json properties = Json::Object({{sceneNameProp, mapInfo.sceneName},
                                          {roomPasswordProp, password},
                                          {roomNameProp, roomName},
                                          {hostPlayerNameProp, SaveManager::PlayerName()},
                                          {onlineGameModeProp, onlineGameMode}});
    if (!Rooms::CreateRoom(maxPlayers, properties)) OnNetworkCreateRoomFailed();
}

void MultiplayerManager::ShowLoadingScreen(const MapInfo& map, OnlineGameMode mode) {
    LoadingScreen::Appear(map.loadingImageSprite, map.displayedName, Tools::FormatOnlineGameMode(mode),
                          LanguageManager::GetString(kConnecting));
}

void MultiplayerManager::LeaveRoom() {
    if (!InRoom()) return;
    // Set before leaving, so that a disconnect which follows is not taken by OnNetworkDisconnected
    // for a lost game. OnNetworkLobbyJoined clears it.
    leftRoomManually = true;
    Rooms::LeaveRoom();
    CachePlayerList();
}

void MultiplayerManager::StopTryingToConnect() {
    // Cleared first, because OnNetworkDisconnected calls this method while the flag is set, and
    // the Disconnect below could then report the same failure twice.
    tryingToConnect = false;
    OnJoinOrCreateFail();
    Rooms::Disconnect();
}

void MultiplayerManager::RegisterCar(Ref<CarComponents> car) { otherPlayerCars.push_back(car); }
void MultiplayerManager::UnregisterCar(Ref<CarComponents> car) { std::erase(otherPlayerCars, car); }

void MultiplayerManager::ClearRoomsList() {
    cachedRooms.clear();
    cachedRoomsList.clear();
}

void MultiplayerManager::CachePlayerList() {
    // Both lists are rebuilt whole. The handlers for joining, entering and leaving players call
    // this before they raise their events, so subscribers find the lists already up to date.
    allRoomPlayers = otherRoomPlayers = Rooms::Players();
    std::erase(otherRoomPlayers, Rooms::LocalPlayer());
}

void MultiplayerManager::OnNetworkRoomListUpdate(const std::vector<RoomListing>& listings) {
    // Listings are merged by name, so rooms that an update does not mention stay. A removed room
    // is entered for a moment and then erased, which also works for one that was never seen. The
    // vector is then rebuilt in name order.
    for (const RoomListing& listing : listings) {
        cachedRooms[listing.name].info = listing;
        if (listing.removed) cachedRooms.erase(listing.name);
    }
    cachedRoomsList.clear();
    for (const auto& [name, room] : cachedRooms) cachedRoomsList.push_back(room);
}

void MultiplayerManager::OnNetworkRoomJoined() {
    tryingToConnect = false;
    CachePlayerList();
    // Taken from the room itself, because a host arrives through HostRoom, which does not fill
    // cachedRoomProperties.
    cachedRoomProperties = Rooms::RoomProperties();
    ClearRoomsList();
    OnJoinedRoomDelegate();
}

void MultiplayerManager::OnNetworkRoomLeft() { CachePlayerList(); }

void MultiplayerManager::OnNetworkCreateRoomFailed() {
    tryingToConnect = false;
    OnJoinOrCreateFail();
}

void MultiplayerManager::OnNetworkJoinRoomFailed(RoomRefusal reason) {
    tryingToConnect = false;
    // A wrong password is handled here in full, with its own message and without
    // OnJoinOrCreateFail. The loading screen has to be hidden first, as ContinueJoiningRoom has
    // already shown it.
    if (reason != RoomRefusal::WrongPassword) return OnJoinOrCreateFail();
    LoadingScreen::Hide();
    MessageController::ShowError(kWrongPassword);
}

void MultiplayerManager::OnNetworkPlayerEntered(Ref<NetPlayer> player) {
    CachePlayerList();
    OnPlayerJoined(player);
}

void MultiplayerManager::OnNetworkPlayerLeft(Ref<NetPlayer>) {
    CachePlayerList();
    OnPlayerLeft();
}

void MultiplayerManager::OnNetworkDisconnected() {
    ClearRoomsList();
    // Only a loss that the player did not ask for, during a multiplayer game, leads back to the
    // menu. A join still under way is failed before reconnecting, so its timer does not run on
    // into the new connection.
    if (GameplayController::Instance && GameData::gameConfig.gameMode == GameMode::Multiplayer && !leftRoomManually)
        GameplayController::Instance->ReturnToMenu();
    if (tryingToConnect) StopTryingToConnect();
    ConnectToServer();
}

}  // namespace ct
