#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer's own count; g++ ships its runtime without the header.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "platform/render/Graphics.h"
#include "platform/scene/Scenes.h"
#include "support/MapGame.h"

namespace ct {
namespace {

/// What the heap holds, the renderer's buffers and textures included. The address sanitizer keeps a heap of its own,
/// which the C library cannot see.
double MegabytesInUse() {
    constexpr double kBytesPerMegabyte = 1 << 20;
#ifdef __SANITIZE_ADDRESS__
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / kBytesPerMegabyte;
#else
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesPerMegabyte;
#endif
}

/// How much `values` grow from one to the next, as the median of the slopes between every pair of them: a cache that
/// happens to empty on one trip moves it hardly at all, where it would tilt a least-squares line.
double GrowthPerStep(const std::vector<double>& values) {
    std::vector<double> slopes;
    for (size_t i = 0; i < values.size(); ++i)
        for (size_t j = i + 1; j < values.size(); ++j)
            slopes.push_back((values[j] - values[i]) / static_cast<double>(j - i));
    const auto middle = slopes.begin() + static_cast<std::ptrdiff_t>(slopes.size() / 2);
    std::nth_element(slopes.begin(), middle, slopes.end());
    return *middle;
}

/// As a window draws a scene, frame after frame, until all of it is on the device: what is left to preload waits for
/// the next frame, and the programs that a single picture shows would otherwise compile as each visit shows them.
/// Never fewer than a few frames, however soon the preloading ends: from its third frame on the menu holds some
/// megabytes more, so a visit that preloaded in two would seem to have let go of them.
void DrawUntilPreloaded(MapGame& game) {
    constexpr int kLeastFrames = 10, kMostFrames = 60;
    for (int frame = 0; frame < kLeastFrames || (Graphics::Preloading() && frame < kMostFrames); ++frame) {
        game.Frames();
        game.Screenshot();
    }
}

TEST(Memory, StaysLevelOverFiftyChangesBetweenMenuAndMap) {
    constexpr int kWarmUpTrips = 4, kTrips = 25;  // A trip is two changes: into the map and back to the menu.
    // Caches still fill a little: each visit shows other traffic and other passers-by. A leak of a few kilobytes a
    // trip hides in that leeway, but not from the trend; the test's own log grows by about one.
    constexpr double kLeewayMegabytes = 4, kLeakMegabytesPerTrip = 0.003;
    MapGame game({320, 180});
    SaveManager::SetInt("NetworkRegion", 0);
    std::vector<double> levels;  // After each trip past the warm-up, in the menu.
    int changes = 0;
    for (int trip = 1; trip <= kTrips; ++trip) {
        game.StartFreePlay();
        DrawUntilPreloaded(game);
        changes += Scenes::CurrentName() == "Harbourside" && static_cast<bool>(PlayerSpawner::Car());
        game.LoadScene("Menu");
        DrawUntilPreloaded(game);
        changes += Scenes::CurrentName() == "Menu";
        if (trip < kWarmUpTrips) continue;
        // The rasteriser keeps each of its sets of bins with what that set last drew, and makes more of them the
        // busier the machine is: what it holds of the last frames is let go of first, so that it cannot tilt the trend.
        Graphics::LetGoOfWhatWasDrawn();
        levels.push_back(MegabytesInUse());
    }
    ASSERT_EQ(changes, 2 * kTrips) << "each change reaches its scene";
    ASSERT_GT(levels.front(), 0) << "the heap can be measured";
    EXPECT_NEAR(levels.back(), levels.front(), kLeewayMegabytes);
    EXPECT_LT(GrowthPerStep(levels), kLeakMegabytesPerTrip) << "a leak on every trip, hidden by the leeway";
}

}  // namespace
}  // namespace ct
