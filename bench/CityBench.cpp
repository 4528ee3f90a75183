// What the city costs: a drive round a downtown block at 1280x720, with the densest traffic. With CROSSTOWN_SHOTS
// naming a folder, the last frame of each lap is kept there, and the drawn frame of the first lap with the most smoke
// and sparks, so that a change to the drawing can be compared picture by picture.

#include <chrono>
#include <cstdio>
#include <fstream>

#include "game/menu/SettingsController.h"
#include "platform/render/Effects.h"
#include "platform/render/Graphics.h"
#include "support/LaneDriver.h"
#include "support/MapGame.h"

namespace {

using namespace ct;

constexpr Vec3 kDowntownLane{65, 0, -165};
constexpr int kLapFrames = 45 * Time::kHighestFrameRate;
constexpr int kFramesPerPicture = 9;  // Drawing some of the frames covers the whole lap in less time.
constexpr int kDarkFrames = 8;        // A scene is still being made ready during its first frames.
constexpr int kHighestShadows = 2;

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Lap {
    std::vector<double> logicMs;
    double drawnMs = 0, worstMs = 0;
    int drawn = 0, triangles = 0, drawCalls = 0;
    ImageData thickestSmoke;  ///< Kept only when pictures are asked for.
    int mostParticles = 0;

    double Fps() const { return 1000 * drawn / drawnMs; }
};

int ParticleCount() {
    int count = 0;
    for (const Ref<ParticleSystem>& system : World::FindAll<ParticleSystem>()) count += system->ParticleCount();
    return count;
}

Lap DriveLap(MapGame& game) {
    const bool keepsPictures = std::getenv("CROSSTOWN_SHOTS");
    LaneDriver driver(game.Car(), kDowntownLane);
    game.PutCar(driver.LastPoint(), driver.Heading());
    game.Run(8);  // Traffic and walkers gather.
    ImageData picture = game.engine->Screenshot();
    Lap lap;
    for (int frame = 0; frame < kLapFrames; ++frame) {
        driver.Drive();
        if (frame % kFramesPerPicture != 0) {
            lap.logicMs.push_back(Milliseconds([&] { game.Frames(); }));
            continue;
        }
        // Reading the picture back waits until it is really drawn.
        const double ms = Milliseconds([&] { game.Frames(), picture = game.engine->Screenshot(std::move(picture)); });
        lap.drawnMs += ms;
        lap.worstMs = std::max(lap.worstMs, ms);
        lap.triangles += Graphics::Statistics().triangles;
        lap.drawCalls += Graphics::Statistics().drawCalls;
        ++lap.drawn;
        if (const int particles = keepsPictures ? ParticleCount() : 0; particles > lap.mostParticles)
            lap.mostParticles = particles, lap.thickestSmoke = picture;
    }
    std::ranges::sort(lap.logicMs);
    return lap;
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmRSS:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

}  // namespace

int main() {
    MapGame game;
    SaveManager::SetInt("TrafficDensity", static_cast<int>(TrafficDensity::High));
    SettingsController::ApplySettings();
    game.engine->Screenshot();
    const double loadMs = Milliseconds([&] {
        game.Load({});
        for (int frame = 0; frame < kDarkFrames || !PlayerSpawner::Car(); ++frame) game.engine->RunFrame(true);
    });
    game.Run(1);
    game.StartDriving();
    Lap plain = DriveLap(game);
    game.Screenshot("city-bench");
    if (plain.mostParticles > 0) {
        if (!WritePng(Path(std::getenv("CROSSTOWN_SHOTS")) / "city-bench-smoke.png",
                      std::exchange(plain.thickestSmoke, {})))
            std::fputs("Cannot keep the picture of the smoke\n", stderr);
    }
    const double resident = ResidentMegabytes();

    SaveManager::SetInt("ShadowsQuality", kHighestShadows);
    SettingsController::ApplySettings();
    const Lap shadowed = DriveLap(game);
    game.Screenshot("city-bench-shadows");

    // Every setting of the drawing at its lowest; the traffic stays at its densest.
    for (const std::string_view key : {"AA", "Resolution", "ShadowsQuality", "TexturesQuality", "ViewDistance"})
        SaveManager::SetInt(key, 0);
    SettingsController::ApplySettings();
    SettingsController::OnSettingsChanged();
    const Lap lowest = DriveLap(game);
    game.Screenshot("city-bench-lowest");
    std::puts(Json::Object({{"fps_default", plain.Fps()},
                            {"fps_shadows", shadowed.Fps()},
                            {"fps_lowest", lowest.Fps()},
                            {"logic_ms", plain.logicMs[plain.logicMs.size() / 2]},
                            {"worst_frame_ms", plain.worstMs},
                            {"map_load_s", loadMs / 1000},
                            {"rss_mb", resident},
                            {"triangles", plain.triangles / plain.drawn},
                            {"draw_calls", plain.drawCalls / plain.drawn},
                            {"lowest_triangles", lowest.triangles / lowest.drawn},
                            {"lowest_draw_calls", lowest.drawCalls / lowest.drawn}})
                  .Dump()
                  .c_str());
}
