// The frame rate at default settings in a full room, with all ten cars in view.

#include <chrono>
#include <cstdio>
#include <deque>

#include "game/multiplayer/PlayerWebData.h"
#include "platform/render/Graphics.h"
#include "support/RoomGame.h"

int main() {
    using namespace ct;
    constexpr int kOthers = 9, kWarmUpFrames = 30, kFrames = 240, kFramesPerSnapshot = 6;

    RoomGame game;
    game.Host();
    game.StartDriving();
    std::deque<Bot> bots;
    for (int slot = 1; slot <= kOthers; ++slot) {
        bots.emplace_back(game.ServerAddress(), Format("Guest{}", slot)).JoinAnyRoom();
        bots.back().Spawn(game.StockSpawnData(slot));
        game.Hear(bots.back());
    }

    long triangles = 0, drawCalls = 0;
    const auto draw = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            for (int i = 0; i < kOthers && frame % kFramesPerSnapshot == 0; ++i) {
                const Vec3 place{(i % 3 - 1) * 3, 0, 6 + i / 3 * 6};
                bots[i].Snapshot(
                    PlayerWebData{.carPos = game.Car().Object().TransformPoint(place), .carRot = game.Car().Rotation()}
                        .Serialize());
            }
            game.engine->RunFrame(true);
            triangles += Graphics::Statistics().triangles, drawCalls += Graphics::Statistics().drawCalls;
        }
        game.engine->Screenshot();  // Waits for the last frame.
    };
    draw(kWarmUpFrames);
    triangles = drawCalls = 0;
    const auto start = std::chrono::steady_clock::now();
    draw(kFrames);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    game.Screenshot("room-bench");
    std::puts(Json::Object({{"fps_room", kFrames / seconds},
                            {"room_triangles", static_cast<int>(triangles / kFrames)},
                            {"room_draw_calls", static_cast<int>(drawCalls / kFrames)}})
                  .Dump()
                  .c_str());
}
