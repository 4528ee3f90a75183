#pragma once

#include "game/gameplay/GameplayTypes.h"
#include "game/world/MissionTypes.h"
#include "platform/scene/Component.h"

namespace ct {

struct MapInfo;
struct MissionInfo;

enum class PlayScreenState { Home, Missions, MapSelector, MultiplayerJoin, MultiplayerHost };

/// The menu page on which a game starts: free play, a mission or a room. It holds the player's choices, and hands the
/// chosen game to its map through GameData::gameConfig. PlayScreen_UI draws it.
class PlayScreenController : public Component {
public:
    static inline Ref<PlayScreenController> Instance;

    PlayScreenState state = PlayScreenState::Home;
    PlayScreenState oldState = PlayScreenState::Home;
    OnlineGameMode selectedHostOnlineGameMode = OnlineGameMode::FreePlay;
    int selectedMap = 0;                                 ///< In the catalogue.
    GameMode selectedGameMode = GameMode::Singleplayer;  ///< What the pages are choosing for.
    /// The service's name for the selected room, as the lobby's list changes under the browser; empty for none.
    std::string selectedRoomId;
    std::vector<const MapInfo*> hostGameModeAvailableMaps;
    int selectedHostMapId = 0;  ///< In hostGameModeAvailableMaps.
    int hostMaxPlayers = 0;
    const std::vector<MissionInfo>* missionsArray = nullptr;  ///< Of the open group.
    int lastFinishedMission = 0;                              ///< -1 for none.
    MissionGroup missionGroup = MissionGroup::Parking;

    Event<> OnStateChanged, OnSelectedRoom, OnHostMaxPlayersCountChanged, OnInitialized, OnOnlineGameModeSelected,
        OnSelectedHostMap;

    void Initialize();
    void ChangeState(PlayScreenState newState);
    void Leave();

    void SelectSingleplayer();
    void SelectMap(int id);
    void StartSingleplayer();

    void SelectMissions(MissionGroup group);
    /// `index` is the mission's place in its group.
    void PlayMission(const MissionInfo& missionInfo, int index);

    void SelectMultiplayerJoin();
    void SelectRoom(std::string id);
    void JoinSelectedRoom();
    void JoinRandomRoom();

    void SelectMultiplayerHost();
    void SelectHostGameMode(OnlineGameMode mode);
    void SelectHostMap(int id);
    void NextHostMap();
    void PrevHostMap();
    void ChangeHostMaxPlayers(bool add);
    /// Null when no map offers the chosen mode.
    const MapInfo* HostMap() const;
    void HostRoom(const std::string& roomName, const std::string& password);

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }
    void OnStart() override;

private:
    void StepHostMap(int step);
    void OnJoinedRoom();
};

}  // namespace ct
