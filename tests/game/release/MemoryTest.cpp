#include <malloc.h>

#include "support/MapGame.h"

namespace ct {
namespace {

double MegabytesInUse() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

TEST(Memory, StaysLevelOverFiftyChangesBetweenMenuAndMap) {
    constexpr int kWarmUpTrips = 4, kTrips = 25;
    MapGame game({320, 180});
    SaveManager::SetInt("NetworkRegion", 0);
    double level = 0;
    for (int trip = 1; trip <= kTrips; ++trip) {
        game.StartFreePlay();
        game.Screenshot();
        game.LoadScene("Menu");
        game.Screenshot();
        if (trip == kWarmUpTrips) level = MegabytesInUse();
    }
    // Caches still fill a little: each visit shows other traffic and other passers-by.
    EXPECT_NEAR(MegabytesInUse(), level, 4);
}

}  // namespace
}  // namespace ct
