#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer's own count; g++ ships its runtime without the header.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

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

/// The least-squares slope of `values` over their index.
double GrowthPerStep(const std::vector<double>& values) {
    const double count = static_cast<double>(values.size()), middle = (count - 1) / 2;
    double mean = 0;
    for (const double value : values) mean += value / count;
    double covariance = 0, variance = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        covariance += (static_cast<double>(i) - middle) * (values[i] - mean);
        variance += (static_cast<double>(i) - middle) * (static_cast<double>(i) - middle);
    }
    return covariance / variance;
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
        game.Screenshot();
        changes += Scenes::CurrentName() == "Harbourside" && static_cast<bool>(PlayerSpawner::Car());
        game.LoadScene("Menu");
        game.Screenshot();
        changes += Scenes::CurrentName() == "Menu";
        if (trip >= kWarmUpTrips) levels.push_back(MegabytesInUse());
    }
    ASSERT_EQ(changes, 2 * kTrips) << "each change reaches its scene";
    ASSERT_GT(levels.front(), 0) << "the heap can be measured";
    EXPECT_NEAR(levels.back(), levels.front(), kLeewayMegabytes);
    EXPECT_LT(GrowthPerStep(levels), kLeakMegabytesPerTrip) << "a leak on every trip, hidden by the leeway";
}

}  // namespace
}  // namespace ct
