/*
 * Gives names to the numbered lines of text on the play pages, so that page code can ask for a
 * text by name.
 */
#pragma once

#include "platform/core/Line.h"

namespace ct::PlayScreenLines {

constexpr Line kNoRoomToJoin{110};
constexpr Line kCouldNotJoin{111};
constexpr Line kRoomName{123};
constexpr Line kAllModes{356};
constexpr Line kAllMaps{357};
// A pattern: the room browser puts the sought name into it with Format.
constexpr Line kRoomsCalled{360};
constexpr Line kSearch{361};
constexpr Line kSearchPrompt{362};

// Out of step with the run below, so no number follows from its place.
constexpr Line kSingleplayer{494};
constexpr Line kSingleplayerHint{471};
constexpr Line kMultiplayer{472};
constexpr Line kMultiplayerHint{473};
constexpr Line kMissions{474};
constexpr Line kChooseMap{475};
constexpr Line kOnline{476};
constexpr Line kOffline{477};
constexpr Line kJoin{478};
constexpr Line kJoinRandom{479};
constexpr Line kHostRoom{480};
constexpr Line kNoRooms{481};
constexpr Line kPassword{482};
constexpr Line kNoPassword{483};
constexpr Line kGameMode{484};
constexpr Line kPlayers{485};
constexpr Line kCreateRoom{486};
constexpr Line kBusinesses{487};
constexpr Line kSecrets{488};
constexpr Line kSpeedTraps{489};

}  // namespace ct::PlayScreenLines
