/*
 * Lists the lobby's rooms, filtered by name, map and mode, and lets the player pick one to join.
 * Each filter change ends in RefreshRoomsList, which reads MultiplayerManager's cached rooms,
 * drops the listings that ReadListing rejects and makes a row for each that passes. A tap on a row
 * goes to the controller, whose OnSelectedRoom event comes back to UpdateRoomList, which only
 * repaints. OnFrame keeps the connection panels and the ad timer going while the page is open.
 */
#include "game/foundation/LanguageManager.h"
#include "game/foundation/LoadingScreen.h"
#include "game/foundation/MessageController.h"
#include "game/foundation/Tools.h"
#include "game/gameplay/MapsInfo.h"
#include "game/menu/PlayScreenController.h"
#include "game/menu/PlayScreenLines.h"
#include "game/menu/PlayScreen_UI.h"
#include "game/menu/RoomUiEntry.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/services/AdsController.h"
#include "game/services/NativeAdLoader.h"
#include "platform/core/Utf8.h"
#include "platform/ui/Rows.h"

namespace ct {
namespace {

namespace Lines = PlayScreenLines;

// Right only while Deathmatch is the last mode and the values run from 0 without gaps.
constexpr int kModeCount = static_cast<int>(OnlineGameMode::Deathmatch) + 1;

/// What the browser shows of a listing.
struct RoomFacts {
    std::string name;
    const MapInfo* map;
    OnlineGameMode mode;
    bool locked;
};

/// Nothing for a listing that this game cannot make sense of: its properties are another player's word.
std::optional<RoomFacts> ReadListing(const Json& properties) {
    const Json& name = properties[MultiplayerManager::roomNameProp];
    const Json& mode = properties[MultiplayerManager::onlineGameModeProp];
    const Json& password = properties[MultiplayerManager::roomPasswordProp];
    const MapInfo* map =
        MapsInfo::Shared().GetMapInfoBySceneName(properties[MultiplayerManager::sceneNameProp].String());
    // A null mode or password is allowed, but one of the wrong type rejects the listing.
    if (!map || !name.IsString() || !(mode.IsNull() || mode.IsInteger()) || !(password.IsNull() || password.IsString()))
        return std::nullopt;
    // Only an empty string marks the room as open; a null password shows it as locked.
    return RoomFacts{name.String(), map, static_cast<OnlineGameMode>(mode.Int()),
                     password.IsNull() || !password.String().empty()};
}

/// Steps through kNoFilter, 0 .. count - 1, in a ring.
int StepFilter(int filter, int step, int count) { return (filter + 1 + step + count + 1) % (count + 1) - 1; }

}  // namespace

void PlayScreen_UI::InitializeMultiplayerJoinScreen() {
    // Set before the call below, which ends in a refresh that reads them.
    roomMapIdFilter = roomGameModeIdFilter = kNoFilter;
    CleanRoomSearchFilter();
}

void PlayScreen_UI::ShowFilters() const {
    const bool searching = !roomFilterRoomName.empty();
    roomNameCaptionText->SetText(searching ? Format(LanguageManager::GetString(Lines::kRoomsCalled), roomFilterRoomName)
                                           : LanguageManager::GetString(Lines::kRoomName));
    roomSearchButton->SetActive(!searching);
    roomSearchCleanButton->SetActive(searching);
    roomMapFilterText->SetText(roomMapIdFilter == kNoFilter ? LanguageManager::GetString(Lines::kAllMaps)
                                                            : MapsInfo::Shared().maps[roomMapIdFilter].displayedName);
    roomGameModeFilterText->SetText(
        roomGameModeIdFilter == kNoFilter
            ? LanguageManager::GetString(Lines::kAllModes)
            : Tools::FormatOnlineGameMode(static_cast<OnlineGameMode>(roomGameModeIdFilter)));
}

void PlayScreen_UI::RefreshRoomsList() {
    // Cleared directly, as SelectRoom would fire OnSelectedRoom and repaint rows that are about to
    // go; the UpdateRoomList at the end brings the join button into line.
    ps().selectedRoomId.clear();
    DestroyRows(spawnedRoomUiEntries);
    ShowFilters();

    const std::string sought = Utf8::ToLower(roomFilterRoomName);
    const auto passes = [&](const RoomFacts& room) {
        // An empty search is found at the start of any name, so it passes them all. Maps compare
        // by address, as both sides point into the catalogue.
        return Utf8::ToLower(room.name).find(sought) != std::string::npos &&
               (roomMapIdFilter == kNoFilter || room.map == &MapsInfo::Shared().maps[roomMapIdFilter]) &&
               (roomGameModeIdFilter == kNoFilter || static_cast<int>(room.mode) == roomGameModeIdFilter);
    };
    for (const CachedRoom& cached : MultiplayerManager::cachedRoomsList) {
        const std::optional<RoomFacts> room = ReadListing(cached.info.properties);
        if (!room || !passes(*room)) continue;
        RoomUiEntry& row = AddRowLike(*roomUiEntryPrefab);
        // The action captures a copy of the service's name, since the cached list can change while
        // the row stands.
        row.Fill(room->name, room->map->displayedName, Tools::FormatOnlineGameMode(room->mode), cached.info.playerCount,
                 cached.info.maxPlayers, room->locked, {this, [id = cached.info.name] { ps().SelectRoom(id); }},
                 cached.info.name);
        spawnedRoomUiEntries.push_back(row);
    }
    // Also shown when there are rooms but the filters pass none.
    noRoomsPanel->SetActive(spawnedRoomUiEntries.empty());
    UpdateRoomList();
}

void PlayScreen_UI::UpdateRoomList() {
    for (const Ref<RoomUiEntry>& row : spawnedRoomUiEntries)
        row->SetSelected(row->myFullListRoomId == ps().selectedRoomId);
    joinRoomButton->interactable = !ps().selectedRoomId.empty();
}

void PlayScreen_UI::OpenRoomSearchWindow() {
    MessageController::ShowInputFieldMessage(LanguageManager::GetString(Lines::kSearch),
                                             LanguageManager::GetString(Lines::kSearchPrompt),
                                             {this, &PlayScreen_UI::SubmitRoomSearchText}, "", true);
}

void PlayScreen_UI::SubmitRoomSearchText(const std::string& text) {
    roomFilterRoomName = text;
    RefreshRoomsList();
}

void PlayScreen_UI::StepMapFilter(int step) {
    // kNoFilter is one stop of the ring: with 3 maps, back from -1 gives (-1 + 1 - 1 + 3 + 1) % 4
    // - 1 = 2, and on from 2 gives -1 again.
    roomMapIdFilter = StepFilter(roomMapIdFilter, step, static_cast<int>(MapsInfo::Shared().maps.size()));
    RefreshRoomsList();
}

void PlayScreen_UI::StepGameModeFilter(int step) {
    roomGameModeIdFilter = StepFilter(roomGameModeIdFilter, step, kModeCount);
    RefreshRoomsList();
}

void PlayScreen_UI::JoinSelectedRoom() { ps().JoinSelectedRoom(); }
void PlayScreen_UI::JoinRandomRoom() { ps().JoinRandomRoom(); }

void PlayScreen_UI::OnFrame() {
    // On the other pages the ad timer stands still, and it goes on from there on return.
    if (ps().state != PlayScreenState::MultiplayerJoin) return;
    youreOnlinePanel->SetActive(MultiplayerManager::IsConnected());
    youreOfflinePanel->SetActive(!MultiplayerManager::IsConnected());
    if (nativeAdTimer < 0) return;
    nativeAdTimer -= Time::Delta();
    if (nativeAdTimer >= 0) return;
    // A negative count stops the ads, as the first test of the timer then returns each frame.
    nativeAdTimer = static_cast<float>(AdsController::nativeRemoteConfigCounter);
    FillNativeAdContent();
}

void PlayScreen_UI::FillNativeAdContent() {
    // Searched again at each ad until found; inactive children are included, so a hidden ad is
    // found as well.
    if (!nativeAdUI) nativeAdUI = multiplayerJoinScreen->GetInChildren<NativeAdUI>(Inactive::Include);
    if (nativeAdUI) nativeAdUI->Refresh();
}

void PlayScreen_UI::OnFailedJoiningRandomRoom() { MessageController::ShowError(Lines::kNoRoomToJoin); }

// Also reached from OnJoinedRoom when the room's map is unknown. Entering the join page again
// clears the filters and reads the cached rooms afresh.
void PlayScreen_UI::OnFailedConnectingToRoom() {
    MessageController::ShowError(Lines::kCouldNotJoin);
    LoadingScreen::Hide();
    ps().ChangeState(PlayScreenState::MultiplayerJoin);
}

}  // namespace ct
