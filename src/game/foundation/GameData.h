#pragma once

#include "game/gameplay/GameplayTypes.h"
#include "game/world/MissionTypes.h"
#include "platform/core/Fields.h"

namespace ct {

struct MapInfo;

/// The game that a map scene is to run.
struct GameConfig {
    GameMode gameMode = GameMode::Singleplayer;
    const MapInfo* mapInfo = nullptr;
    MissionGroup missionGroup = MissionGroup::Parking;
    std::string missionGuid;
    OnlineGameMode onlineGameMode = OnlineGameMode::FreePlay;

    /// Whether the character gets hungry and thirsty in this game.
    bool HasNeeds() const { return gameMode != GameMode::Mission && onlineGameMode == OnlineGameMode::FreePlay; }

    void Fields(FieldList& fields) { CT_FIELDS(fields, gameMode, missionGroup, missionGuid, onlineGameMode); }
};

/// What the menu hands to a map, and the flags that last for the whole run.
struct GameData {
    static inline GameConfig gameConfig;
    static inline const MapInfo* currentMapInfo = nullptr;  ///< Of the scene being loaded or played.
    static inline bool beenInMap = false;
    static inline bool isTutorial = false;

    /// False in the menu.
    static bool IsGameplayScene();
};

}  // namespace ct
