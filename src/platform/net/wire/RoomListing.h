#pragma once

#include "platform/core/Fields.h"

namespace ct {

/// What the lobby tells of one room.
struct RoomListing {
    std::string name;  ///< Given by the server, and never used again.
    int playerCount = 0;
    int maxPlayers = 0;
    bool removed = false;
    Json properties;

    void Fields(FieldList& fields) { CT_FIELDS(fields, name, playerCount, maxPlayers, removed, properties); }
};

enum class RoomRefusal { NotAsked, Gone, Full, WrongPassword, TooManyGuesses, ServerFull, Disconnected };

}  // namespace ct
