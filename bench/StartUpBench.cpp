// How long a returning player waits from starting the program to the menu's first drawn frame.
#include <chrono>
#include <cstdio>

#include "journeys/support/Launch.h"

int main() {
    using namespace ct;
    using Clock = std::chrono::steady_clock;
    constexpr int kRuns = 3;
    constexpr double kStatusLineSeconds = 0.5;  // "Signed in" is held for the player to read.

    Player player;
    ReachMenu(player);
    player.options.realtime = true;
    double best = kInfinity;
    for (int run = 0; run < kRuns; ++run) {
        player.Quit();
        const Clock::time_point start = Clock::now();
        player.Restart();
        while (player.Scene() != "Menu") player.Wait(0.01f);
        player.Wait(0.04f);
        player.Send(Format("shot {}", (player.folder / "menu.png").string()));
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    const Json figures = Json::Object({{"start_to_menu_s", best}, {"start_beyond_waits_s", best - kStatusLineSeconds}});
    std::puts(figures.Dump().c_str());
}
