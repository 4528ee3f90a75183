// Baking a full car of stickers, and the frame rate while one is dragged over it.

#include <chrono>
#include <cstdio>

#include "game/foundation/SaveManager.h"
#include "game/menu/MenuController.h"
#include "game/stickers/CarStickers.h"
#include "game/stickers/StickersSettings.h"
#include "platform/core/Build.h"
#include "support/MapGame.h"

namespace ct {
namespace {

/// Half are mirrored, and they come from every category in turn.
CarStickersData FullLivery() {
    const StickersSettings& settings = StickersSettings::Shared();
    CarStickersData livery;
    for (int i = 0; i < settings.stickersLayersLimit; ++i) {
        const StickerCategory& category = settings.stickerCategories[i % settings.stickerCategories.size()];
        StickerLayer& layer = *livery.stickerLayers.emplace_back(std::make_shared<StickerLayer>());
        layer.prefabGuid = category.stickers[i / 6 % category.stickers.size()].prefabGuid;
        layer.stickerText = category.textCategory ? "Crosstown" : "";
        layer.projRot = Euler(static_cast<float>(i % 4) * 15, static_cast<float>(i) * 47, 0);
        layer.projPos = Vec3{0, 0.6f, static_cast<float>(i % 7 - 3) * 0.55f} - layer.projRot * kForward * 6.f;
        layer.size = 0.5f;
        layer.color = Color::FromHsv(static_cast<float>(i % 10) / 10, 0.7f, 1);
        layer.mirror = i % 2 == 0;
    }
    return livery;
}

double SecondsOf(TestGame& game, const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    game.engine->Screenshot();  // Waits for the device.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace
}  // namespace ct

int main() {
    using namespace ct;
    constexpr int kFrames = 90;

    MapGame game({1280, 720}, "Cars/Saloon");
    SaveManager::SetInt("NetworkRegion", 0);
    SaveManager::SetLastPlayedVersion(kGameVersion);
    game.LoadScene("Menu");
    game.Run(1);

    CarStickers& stickers = *MenuController::Instance->car->carStickers();
    const auto bake = [&] { stickers.ImportData(FullLivery()); };
    SecondsOf(game, bake);            // Compiles the shaders.
    stickers.SetStockModification();  // Lets go of the pictures.
    const double bakeSeconds = SecondsOf(game, bake), rebakeSeconds = SecondsOf(game, bake);

    stickers.data.stickerLayers.pop_back();
    for (const char* widget :
         {"Sections/Tuning", "Tabs/Stickers", "Categories/Flames", "flames.HotRod", "Tools/Mirror"}) {
        game.Press(widget);
        game.Run(0.5f);
    }
    InputFeed::TouchDown(0, {640, 360});
    game.Screenshot("sticker-bench");
    const double dragSeconds = SecondsOf(game, [&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            InputFeed::TouchMove(0, Vec2(640 + frame, 360));
            game.engine->RunFrame(true);
        }
    });
    std::puts(Json::Object({{"sticker_bake_s", bakeSeconds},
                            {"sticker_rebake_s", rebakeSeconds},
                            {"fps_sticker_drag", kFrames / dragSeconds}})
                  .Dump()
                  .c_str());
}
