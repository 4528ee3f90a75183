/*
 * Draws the room-hosting page of the play screen from the state that ps() holds, and passes the
 * page's button presses back to it. The press handlers touch no widget themselves; the redraw
 * methods read the chosen mode, map and player limit afresh. Selecting a mode redraws the map too,
 * and redrawing the map ends by working out the lock panel and the host button again.
 */
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tools.h"
#include "game/gameplay/MapsInfo.h"
#include "game/menu/PlayScreenController.h"
#include "game/menu/PlayScreen_UI.h"

namespace ct {
namespace {

constexpr int kRandomNameLetters = 10;

}  // namespace

void PlayScreen_UI::SetupHostScreen() {
    roomNameInputField->SetText("Room_" + Tools::GenerateRandomString(kRandomNameLetters));
    passwordInputField->SetText("");
    UpdateHostScreen();
    UpdateHostButton();
}

void PlayScreen_UI::UpdateHostScreen() { playersCountText->SetText(Format("{}", ps().hostMaxPlayers)); }

void PlayScreen_UI::UpdateHostButton() {
    // HostMap() can give null. A missing map shows no lock, yet still keeps the host button off.
    const MapInfo* map = ps().HostMap();
    // Reaching the requirement is enough: with xpRequired at 500, 499 XP is locked and 500 is not.
    const bool locked = map && SaveManager::XP() < map->xpRequired;
    hostMapLockPanel->SetActive(locked);
    if (locked) hostMapLockXpRequiredText->SetText(Tools::FormatXp(map->xpRequired));
    hostButton->interactable = map && !locked && !roomNameInputField->Text().empty();
}

void PlayScreen_UI::UpdateHostGameModeButtons() {
    const auto colorOf = [this](OnlineGameMode mode) {
        return mode == ps().selectedHostOnlineGameMode ? selectedGameModeButtonColor : deselectedGameModeButtonColor;
    };
    freePlayButtonImage->color = colorOf(OnlineGameMode::FreePlay);
    rushHourButtonImage->color = colorOf(OnlineGameMode::RushHour);
}

void PlayScreen_UI::OnOnlineGameModeSelected() {
    UpdateHostGameModeButtons();
    OnSelectedHostMap();
    for (const Ref<Button>& button : changeMaxRoomPlayersButtons)
        button->interactable = ps().selectedHostOnlineGameMode == OnlineGameMode::FreePlay;
}

void PlayScreen_UI::OnSelectedHostMap() {
    const MapInfo* map = ps().HostMap();
    // The id counts from 0 and the label from 1, so id 2 among 5 maps reads "3/5". Without a map
    // the first number is 0.
    hostMapsCounterText->SetText(
        Format("{}/{}", map ? ps().selectedHostMapId + 1 : 0, ps().hostGameModeAvailableMaps.size()));
    hostMapImage->SetEnabled(map != nullptr);
    if (map) hostMapImage->sprite = map->sprite;
    hostMapNameText->SetText(map ? map->displayedName : "");
    UpdateHostButton();
}

void PlayScreen_UI::SelectHostGameMode(OnlineGameMode mode) { ps().SelectHostGameMode(mode); }
void PlayScreen_UI::NextHostMap() { ps().NextHostMap(); }
void PlayScreen_UI::PrevHostMap() { ps().PrevHostMap(); }
void PlayScreen_UI::ChangeMaxPlayers(bool add) { ps().ChangeHostMaxPlayers(add); }
void PlayScreen_UI::HostRoom() { ps().HostRoom(roomNameInputField->Text(), passwordInputField->Text()); }

}  // namespace ct
