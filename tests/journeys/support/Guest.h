#pragma once

#include <thread>

#include "game/foundation/DateTime.h"
#include "game/foundation/SaveManager.h"
#include "journeys/support/Launch.h"

namespace ct {

/// A pilot in the menu's room list, with a copy of the save of the game in this process under another name.
class Guest : public Player {
public:
    Guest(const std::string& name, const std::string& server, bool realtime = false)
        : Player(OptionsFor(name, server, realtime)) {
        ReachMenu(*this);
        OpenRoomList();
    }

    void OpenRoomList() {
        Press("Play");
        Press("Multiplayer");
    }

    /// `mode` names the host screen's button for the room's mode.
    void Host(const std::string& password = {}, std::string_view mode = "FreePlay") {
        Press("Host");
        Type("RoomName", "Cruise");
        if (!password.empty()) Type("Password", password);
        Press(Format("Modes/{}", mode));
        Press("Create");
        ReachMap();
    }

    void ChooseRoom() {
        AwaitNetwork("a room", [this] {  // The rows are made anew when a filter changes.
            Press("MapFilter/Next");
            Press("MapFilter/Previous");
            return CanPress("Room");
        });
        Press("Room");
        Press("Join");
    }

    void ReachMap() {
        AwaitNetwork("the map", [this] { return CanPress("Pause"); });
    }

    /// As WaitUntil, but no faster than a server can answer.
    void AwaitNetwork(std::string_view what, const std::function<bool()>& test) {
        WaitUntil(
            what, [&] { return std::this_thread::sleep_for(std::chrono::milliseconds(40)), test(); }, 90);
    }

    size_t OtherCars() { return Get("MultiplayerManager.otherPlayerCars").Size(); }

    /// The rush-hour board's texts from the top, as "1 Ana 5 2 Budi 0"; for saying what a failed wait saw.
    std::string Board() {
        std::string rows = options.cloudDir.filename().string() + "'s board:";
        for (const WidgetInfo& widget : Widgets())
            if (widget.path.find("Leaderboard/Row/") != std::string::npos) rows += " " + widget.text;
        return rows;
    }

private:
    static PlayerOptions OptionsFor(const std::string& name, const std::string& server, bool realtime) {
        static const TempFolder clouds;
        const std::string own = SaveManager::PlayerName();
        SaveManager::SetPlayerName(name);
        SaveManager::SetLastPlayDate(DateTime::Now());
        WriteCloudCopy(clouds / name, 100, SaveManager::ExportPlayerPrefsData());
        SaveManager::SetPlayerName(own);
        return {.cloudDir = clouds / name, .server = server, .realtime = realtime};
    }
};

}  // namespace ct
