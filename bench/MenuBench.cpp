// The frame rate of the menu at default settings, with a car and its driver in the garage.

#include <chrono>
#include <cstdio>

#include "support/TestGame.h"

int main() {
    using namespace ct;
    constexpr int kWarmUpFrames = 20, kFrames = 240;

    TestGame game;
    game.LoadScene("Menu");
    game.Run(1);
    for (const char* button : {"Languages/Box/Confirm", "Regions/Box/List/eu", "Regions/Box/Confirm", "Sections/Cars",
                               "Tabs/Dealer", "Buy", "Yes"}) {
        game.Press(button);
        game.Run(1);
    }

    const auto draw = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) game.engine->RunFrame(true);
        game.engine->Screenshot();  // Waits for the last frame.
    };
    draw(kWarmUpFrames);
    const auto start = std::chrono::steady_clock::now();
    draw(kFrames);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    game.Screenshot("menu-bench");
    std::puts(Json::Object({{"fps_menu", kFrames / seconds}}).Dump().c_str());
}
