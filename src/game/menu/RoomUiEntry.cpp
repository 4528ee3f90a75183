/*
 * Fills one row of the room list with a room's details and keeps the room's id beside them.
 */
#include "game/menu/RoomUiEntry.h"

namespace ct {

void RoomUiEntry::Fields(FieldList& fields) {
    CT_FIELDS(fields, roomNameText, mapNameText, gameModeText, playersCountText, lockIcon, panelImage, button,
              selectedColor, deselectedColor);
    CT_STATE_FIELDS(fields, myFullListRoomId);
}

void RoomUiEntry::Fill(std::string_view roomName, std::string_view mapName, std::string_view gameMode, int playersCount,
                       int maxPlayers, bool locked, Action<> onClick, std::string fullListRoomId) {
    myFullListRoomId = std::move(fullListRoomId);
    roomNameText->SetText(roomName);
    mapNameText->SetText(mapName);
    gameModeText->SetText(gameMode);
    playersCountText->SetText(Format("{0}/{1}", playersCount, maxPlayers));
    lockIcon->SetActive(locked);
    // A row can be filled more than once. Without clearing, the handler of the room shown before
    // would still run on a click, along with the new one.
    button->onClick.Clear();
    button->onClick.Subscribe(this, std::move(onClick));
    button->interactable = playersCount < maxPlayers;
}

}  // namespace ct
