// The whole game as a player runs it, every frame drawn: from the start to the menu, into a map and on a drive
// downtown, with the densest traffic. How long the longest frame is while a loading screen shows, how much memory the
// process holds at its peak, and the frame rate of the drive with every frame shown.

#include <chrono>
#include <cstdio>
#include <fstream>

#include "apps/common/BuiltInServer.h"
#include "game/foundation/FadeScreenController.h"
#include "game/foundation/LoadingScreen.h"
#include "game/foundation/SceneLoader.h"
#include "game/menu/SettingsController.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Widget.h"
#include "support/LaneDriver.h"
#include "support/MapGame.h"

namespace {

using namespace ct;

constexpr Vec3 kDowntownLane{65, 0, -165};
constexpr float kMenuSeconds = 3, kDriveSeconds = 30;
constexpr float kMostLoadingSeconds = 30;

/// Of this process, in megabytes: what it holds now, or the most that it has held.
double Megabytes(std::string_view figure) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != figure) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// A frame as a window shows it: drawn, and waited for as a window waits to show the picture.
void ShownFrame(TestGame& game) {
    game.engine->RunFrame(false);
    game.engine->Screenshot();
}

/// Whether the player is looking at a loading screen, or at the black that comes before a scene is shown.
bool Loading() {
    const bool black = FadeScreenController::Instance && FadeScreenController::Instance->fadeGroup->alpha >= 1;
    const std::string& scene = Scenes::CurrentName();
    return LoadingScreen::Instance || black || Scenes::IsLoadPending() || scene == "Consent" || scene == "Loading";
}

/// Draws frames until `done`, and returns the longest of those that showed a loading screen, as they began or ended,
/// in milliseconds. Answers what a new player would be asked on the way.
template <class Done>
double LongestLoadingFrame(TestGame& game, Done done) {
    double longest = 0;
    for (int frame = 0; !done(); ++frame) {
        if (frame > kMostLoadingSeconds * Time::kHighestFrameRate) throw std::runtime_error("The loading never ended");
        const bool loadingBefore = Loading();
        const auto start = std::chrono::steady_clock::now();
        ShownFrame(game);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (loadingBefore || Loading()) longest = std::max(longest, ms);
        for (const std::string_view button : {"Consent/Box/Buttons/Accept", "Changelog/Box/Close"}) {
            if (MapGame::CanPress(button)) game.Press(button);
        }
    }
    return longest;
}

}  // namespace

int main() {
    MapGame game;  // A returning player who owns a car.
    // As the game runs one: with no server to answer, the menu would try to connect again every second, and on the
    // simulated clock each try waits 15 ms a frame for half a second for an answer that never comes.
    const std::unique_ptr<Server> server = StartBuiltInServer(0);
    SaveManager::SetInt("LanguageId", 0);
    SaveManager::SetInt("NetworkRegion", 0);
    SaveManager::SetLastPlayedVersion(kGameVersion);
    SaveManager::SetInt("TrafficDensity", static_cast<int>(TrafficDensity::High));

    Scenes::Load(0);
    const double toMenu = LongestLoadingFrame(game, [] { return Scenes::CurrentName() == "Menu"; });
    for (int frame = 0; frame < kMenuSeconds * Time::kHighestFrameRate; ++frame) ShownFrame(game);

    GameData::gameConfig = {};
    const MapInfo& map = *MapsInfo::Shared().GetMapInfoBySceneName("Harbourside");
    GameData::gameConfig.mapInfo = &map;
    SceneLoader::LoadScene(map, false, "", false);
    const double toMap = LongestLoadingFrame(game, [] { return PlayerSpawner::Car() && !LoadingScreen::Instance; });

    for (int frame = 0; frame < Time::kHighestFrameRate; ++frame) ShownFrame(game);
    game.StartDriving();
    LaneDriver driver(game.Car(), kDowntownLane);
    game.PutCar(driver.LastPoint(), driver.Heading());
    const int driveFrames = static_cast<int>(kDriveSeconds * Time::kHighestFrameRate);
    const auto driveStart = std::chrono::steady_clock::now();
    for (int frame = 0; frame < driveFrames; ++frame) {
        driver.Drive();
        ShownFrame(game);
    }
    const double driveSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - driveStart).count();
    std::puts(Json::Object({{"longest_loading_frame_ms", std::max(toMenu, toMap)},
                            {"loading_frame_to_menu_ms", toMenu},
                            {"loading_frame_to_map_ms", toMap},
                            {"game_rss_mb", Megabytes("VmHWM:")},
                            {"game_rss_after_drive_mb", Megabytes("VmRSS:")},
                            {"fps_drive", driveFrames / driveSeconds}})
                  .Dump()
                  .c_str());
}
