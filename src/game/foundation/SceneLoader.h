#pragma once

#include <string>

namespace ct {

struct MapInfo;

/// The only way into a map, or back to the menu.
class SceneLoader {
public:
    /// Shows an interstitial first when the last one is long enough ago. `mapInfo` is an entry of the catalogue.
    static void LoadScene(const MapInfo& mapInfo, bool multiplayer, std::string displayedGameMode, bool leaveRoom);
    static void LoadFunc(const MapInfo& mapInfo, bool multiplayer, const std::string& displayedGameMode,
                         bool leaveRoom);
};

}  // namespace ct
