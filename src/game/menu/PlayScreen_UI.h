/*
 * Ties the widgets of the play pages to PlayScreenController: the public handlers pass on what the
 * player presses, and the private ones redraw when the controller's events arrive. The room
 * browser's filters and the rows now on display are kept here, not in the controller. OnFrame
 * serves only the join page, for its connection panels and its ad.
 */
#pragma once

#include "game/gameplay/GameplayTypes.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Theme.h"

namespace ct {

class MapUIEntry;
class MissionUiElement;
class NativeAdUI;
class PlayScreenController;
class RoomUiEntry;

/// Draws the five pages of PlayScreenController, and gives each its way back. The room browser is a snapshot of the
/// lobby, taken when the page opens or a filter changes, so that no row moves under a finger.
class PlayScreen_UI : public Component {
public:
    // Must stay one below the first index, as the filters' ring arithmetic counts from it.
    static constexpr int kNoFilter = -1;

    Ref<SceneObject> homeScreen, missionsScreen, mapsScreen, multiplayerJoinScreen, multiplayerHostScreen;
    Ref<Label> parkingMissionsCompletedText, racingMissionsCompletedText, stuntMissionsCompletedText;
    Ref<MapUIEntry> mapUiEntryPrefab;
    Ref<MissionUiElement> missionUiPrefab;
    Ref<Label> missionsArrayText;
    Ref<Label> mapsTitleText;  ///< Says whether the tiles are for play or an overview.

    Ref<RoomUiEntry> roomUiEntryPrefab;
    Ref<Button> joinRoomButton, joinRandomButton;
    Ref<SceneObject> youreOnlinePanel, youreOfflinePanel, noRoomsPanel;
    Ref<Label> currentRegionText, roomNameCaptionText, roomMapFilterText, roomGameModeFilterText;
    Ref<SceneObject> roomSearchButton, roomSearchCleanButton;
    // As typed; case is dropped only when comparing. Empty lets every name through.
    std::string roomFilterRoomName;
    int roomMapIdFilter = kNoFilter;       ///< A place in the catalogue.
    // Kept as an int so that it can also hold kNoFilter.
    int roomGameModeIdFilter = kNoFilter;  ///< An OnlineGameMode.

    Ref<InputField> roomNameInputField, passwordInputField;
    Ref<Label> playersCountText, hostMapNameText, hostMapsCounterText, hostMapLockXpRequiredText;
    Ref<Button> hostButton;
    Ref<Image> hostMapImage, freePlayButtonImage, rushHourButtonImage;
    Ref<SceneObject> hostMapLockPanel;
    Color selectedGameModeButtonColor = Theme::kSelected;
    Color deselectedGameModeButtonColor = Theme::kControl;
    std::vector<Ref<Button>> changeMaxRoomPlayersButtons;

    void OpenHome();
    void OpenSingleplayer();
    void OpenParkingMissions();
    void OpenRacingMissions();
    void OpenStuntMissions();
    void OpenMultiplayerJoin();
    void OpenMultiplayerHost();
    void OpenHostMapPicker();

    void JoinSelectedRoom();
    void JoinRandomRoom();
    void OpenRoomSearchWindow();
    void SubmitRoomSearchText(const std::string& text);
    // Goes through the submit path, so clearing rebuilds the list too.
    void CleanRoomSearchFilter() { SubmitRoomSearchText({}); }
    void NextMapFilter() { StepMapFilter(1); }
    void PrevMapFilter() { StepMapFilter(-1); }
    void NextGameModeFilter() { StepGameModeFilter(1); }
    void PrevGameModeFilter() { StepGameModeFilter(-1); }

    void SelectHostGameMode(OnlineGameMode mode);
    void NextHostMap();
    void PrevHostMap();
    void ChangeMaxPlayers(bool add);
    void OnRoomNameChanged() { UpdateHostButton(); }
    void HostRoom();

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    static PlayScreenController& ps();

    void OnInitialized();
    void OnStateChanged();
    // Reads the controller's state, so the result is good only until the next change of page.
    Action<> BackAction();
    void BuildMapsList();
    void BuildMissionsList();

    void InitializeMultiplayerJoinScreen();
    void StepMapFilter(int step);
    void StepGameModeFilter(int step);
    void ShowFilters() const;
    // Rebuilds the rows from the lobby's cache and drops the selection.
    void RefreshRoomsList();
    // Repaints the selection on the rows that are there, without reading the lobby.
    void UpdateRoomList();
    void FillNativeAdContent();
    void OnFailedJoiningRandomRoom();
    // Also puts the player back on the join page.
    void OnFailedConnectingToRoom();

    void SetupHostScreen();
    void OnHostMaxPlayersChanged() { UpdateHostScreen(); }
    void UpdateHostScreen();
    void UpdateHostButton();
    void UpdateHostGameModeButtons();
    void OnOnlineGameModeSelected();
    void OnSelectedHostMap();

    // Rows on display; each list is cleared with DestroyRows before it is refilled.
    std::vector<Ref<MapUIEntry>> spawnedMapEntries;
    std::vector<Ref<MissionUiElement>> spawnedMissions;
    std::vector<Ref<RoomUiEntry>> spawnedRoomUiEntries;
    // Starts at 0, so the join page asks for an ad as soon as time passes on it; it runs only
    // while that page is open.
    float nativeAdTimer = 0;  ///< s to the next ad; below 0 there is none.
    // Found on first use and kept.
    Ref<NativeAdUI> nativeAdUI;
};

}  // namespace ct
