#pragma once

#include "game/gameplay/GameplayTypes.h"
#include "game/vehicle/CarTypes.h"
#include "platform/storage/ProtectedValue.h"
#include "platform/ui/Graphic.h"

namespace ct {

struct SpeedTrapInfo {
    std::string guid;

    void Fields(FieldList& fields) { CT_FIELDS(fields, guid); }
};

struct BusinessInfo {
    std::string guid;
    std::string name;
    ProtectedInt dailyProfit;

    void Fields(FieldList& fields) { CT_FIELDS(fields, guid, name, dailyProfit); }
};

struct SecretInfo {
    std::string guid;

    void Fields(FieldList& fields) { CT_FIELDS(fields, guid); }
};

/// What the game knows of a map without loading it.
struct MapInfo {
    std::string displayedName;
    std::string sceneName;
    Sprite sprite;              ///< For the map picker.
    Sprite loadingImageSprite;  ///< Behind the loading screen.
    SideLat mapSteeringWheelSide = SideLat::Left;
    int xpRequired = 0;
    std::vector<OnlineGameMode> onlineGameModes;
    bool availableForSingleplayer = true;
    std::vector<SpeedTrapInfo> speedTrapInfos;
    std::vector<BusinessInfo> businessInfos;
    std::vector<SecretInfo> secretInfos;

    void Fields(FieldList& fields);
};

/// The catalogue of maps: assets/data/MapsInfo.json.
struct MapsInfo {
    static const MapsInfo& Shared();

    MapInfo menu;
    std::vector<MapInfo> maps;  ///< In the order of the play screen.

    /// Null when no playable map has that scene.
    const MapInfo* GetMapInfoBySceneName(std::string_view sceneName) const;
    /// For authoring: makes the second map the first.
    void Rearrange();

    void Fields(FieldList& fields);
};

}  // namespace ct
