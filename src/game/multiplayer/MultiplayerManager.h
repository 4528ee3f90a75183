#pragma once

#include <map>

#include "game/foundation/Delegates.h"
#include "game/gameplay/GameplayTypes.h"
#include "platform/net/Rooms.h"

namespace ct {

class CarComponents;
struct MapInfo;
struct MapsInfo;

enum class RushHourState { WaitingForPlayers, Countdown, Gameplay, Finished };
using DelegateNetworkPlayer = Event<Ref<NetPlayer>>;

struct CachedRoom {
    RoomListing info;
};

/// The game's side of the connection: the lobby's rooms, hosting and joining, and the room's shared properties. It
/// lasts for the run, and reconnects whenever the connection is lost.
class MultiplayerManager : public Component {
public:
    static constexpr int maxRoomPlayers = 10;
    static constexpr float connectionTimeOut = 10;  ///< Seconds that a join may take.
    static constexpr std::string_view sceneNameProp = "sceneName", roomPasswordProp = "password",
                                      roomNameProp = "roomName", hostPlayerNameProp = "hostPlayer",
                                      onlineGameModeProp = "onlineGameMode", moneyCaseProp = "moneyCase",
                                      rushHourStateProp = "rushHourState",
                                      rushHourRoundStartTimeProp = "rushHourStartTime",
                                      rushHourRoundEndTimeProp = "rushHourEndTime",
                                      rushHourNextRoundStartTimeProp = "rushHourNextRoundStartTime",
                                      rushHourTargetPosProp = "rushHourTargetPos",
                                      rushHourTargetPosGuidProp = "rushHourTargetPosGuid",
                                      rushHourPointsProp = "rushHourPoints";

    static inline Ref<MultiplayerManager> Instance;
    static inline std::vector<Ref<CarComponents>> otherPlayerCars;
    static inline std::vector<CachedRoom> cachedRoomsList;
    /// Empty outside a room. Each player's tagObject is their car, once it exists here.
    static inline std::vector<Ref<NetPlayer>> allRoomPlayers, otherRoomPlayers;
    static inline DelegateNetworkPlayer OnPlayerJoined;
    static inline DelegateNoArgument OnPlayerLeft, OnJoinedRoomDelegate, OnJoinOrCreateFail, OnFailedJoiningRandom;

    static bool InRoom() { return Rooms::CurrentState() == Rooms::State::InRoom; }
    static bool IsHost() { return Rooms::IsHost(); }
    static bool InLobby() { return Rooms::CurrentState() == Rooms::State::InLobby; }
    static bool IsConnected() { return InLobby(); }
    /// Of the room that is being joined, or has been.
    static const MapInfo* GetCachedMapInfo();
    static OnlineGameMode GetCachedOnlineGameMode();
    static const std::vector<Ref<NetPlayer>>& OtherPlayers() { return otherRoomPlayers; }
    /// Those with a free place.
    static std::vector<CachedRoom> GetRooms();
    static Ref<CarComponents> CarOf(Ref<NetPlayer> player);

    /// Opens the language and region pages first, when no region has been chosen.
    static void ConnectToServer();
    static void ConnectToRegion();
    static void Disconnect();
    static void SetNickname(const std::string& nickname) { Rooms::SetNickname(nickname); }
    /// By the name that the server gave it: RoomListing::name.
    static void JoinRoomByID(const std::string& serviceName);
    static void SubmitJoinRoomPassword(const std::string& typed);
    static void ContinueJoiningRoom(const std::string& password = {});
    static void JoinRandomRoom();
    static void HostRoom(const std::string& roomName, const MapInfo& mapInfo, int maxPlayers,
                         const std::string& password, OnlineGameMode onlineGameMode);
    static void LeaveRoom();

    static void RegisterCar(Ref<CarComponents> car);
    static void UnregisterCar(Ref<CarComponents> car);
    /// Zero means that there is no case.
    static void UpdateMoneyCaseState(Vec3 position);
    static void UpdateRushHourState(RushHourState state, double startTime, double endTime, double nextRoundStartTime);
    static void UpdateRushHourTargetPos(Vec3 position, const std::string& guid);
    static int RushHourPointsOf(Ref<NetPlayer> player);
    static void SetPlayersRushHourPoints(Ref<NetPlayer> player, int points);
    static void AddPointsToPlayer(Ref<NetPlayer> player, int points);
    /// Applies the room's properties as they stand, for a player who has just spawned.
    static void CheckInitialProperties();

    std::string testReg = "eu";
    void ConnectTest();
    void JoinLobbyTest() { Rooms::JoinLobby(); }

    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    static void OnRegionChanged();
    static void ClearRoomsList();
    static void CachePlayerList();
    static void StopTryingToConnect();
    static void ShowLoadingScreen(const MapInfo& map, OnlineGameMode mode);
    static void HandleProperties(const Json& properties, bool initial);

    static void OnNetworkConnected() { Rooms::JoinLobby(); }
    static void OnNetworkLobbyJoined() { leftRoomManually = false; }
    static void OnNetworkRoomListUpdate(const std::vector<RoomListing>& listings);
    static void OnNetworkRoomJoined();
    static void OnNetworkRoomLeft();
    static void OnNetworkCreateRoomFailed();
    static void OnNetworkJoinRoomFailed(RoomRefusal reason);
    static void OnNetworkPlayerEntered(Ref<NetPlayer> player);
    static void OnNetworkPlayerLeft(Ref<NetPlayer> player);
    static void OnNetworkRoomPropertiesChanged(const Json& changed) { HandleProperties(changed, false); }
    static void OnNetworkPlayerPropertiesChanged(Ref<NetPlayer> player, const Json& changed);
    static void OnNetworkDisconnected();

    static inline std::map<std::string, CachedRoom> cachedRooms;
    static inline Json cachedRoomProperties;
    static inline CachedRoom attemptedJoinRoom;
    static inline bool tryingToConnect = false;
    static inline bool leftRoomManually = false;
    static inline float connectAttempTimer = 0;
    float lobbyCheckTimer = 0;
};

}  // namespace ct
