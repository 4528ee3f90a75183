/*
 * Decorates a car in the sticker editor by touch and judges the result from screenshots. Stickers
 * are tinted magenta, which the undecorated car hardly shows, so counting such pixels tells how
 * much of them is visible, and their centre tells where. Each test starts with one bought car, in
 * the menu.
 */
#include "journeys/support/Launch.h"
#include "support/Magenta.h"

namespace ct {
namespace {

constexpr Vec2 kMiddle{640, 360};
// Fewer magenta pixels than this count as none.
constexpr int kStrayPixels = 100;

class Decorator : public testing::Test {
protected:
    Decorator() {
        ReachMenu(player);
        RestartWith(player, Json::Object({{"Money", 100000}, {"TutorialDone", 1}}));
        BuyCar();
    }

    /// Gives the camera time to arrive after each.
    void Press(std::initializer_list<std::string_view> widgets) {
        for (const std::string_view widget : widgets) {
            player.Press(widget);
            player.Wait(0.4f);
        }
    }

    void BuyCar() { Press({"Sections/Cars", "Tabs/Dealer", "Buy", "Choice/Yes"}); }

    /// From white.
    void TintMagenta() {
        // Magenta lies at 300 of 360 degrees of hue, a share of 0.83. White has no saturation, so
        // that slider has to be drawn to its end too.
        for (const auto& [slider, share] : {std::pair{"ColorPicker/Hue", 0.83f}, {"ColorPicker/Saturation", 1.f}}) {
            const Rect track = player.Find(slider).value().rect;
            player.Drag({track.Center().x, track.y + 1}, {track.Center().x, track.y + track.height * share});
        }
    }

    // Both points are offsets from the window's middle: (78, -78) is pressed at (718, 282).
    void DragHandle(Vec2 from, Vec2 to) {
        player.Drag(kMiddle + from, kMiddle + to);
        player.Wait(0.4f);
    }

    /// Swipes over the garage's floor until the camera has that yaw.
    void Orbit(float yaw) {
        constexpr Vec2 kFloor{640, 250};
        const float perPixel = player.Get("MenuCamera.orbitMoveSpeed").Float();
        for (int swipe = 0; swipe < 6; ++swipe) {
            // The yaw is read anew before each swipe, which corrects what the last one missed. At
            // 0.25 degrees per pixel, a turn of 180 needs 720 pixels: one swipe of 400, then one
            // of 320. Once there, the remaining swipes have next to no length.
            const float pixels = DeltaAngle(player.Get("MenuCamera.x").Float(), yaw) / perPixel;
            player.Drag(kFloor, kFloor + Vec2{Clamp(pixels, -400, 400), 0});
        }
        player.Wait(1);
    }

    Patch Look(std::string_view name) {
        player.Wait(1);
        player.Shot(name);
        // A second shot in a known place, as this one is read back and measured.
        const Path file = player.folder / "look.png";
        player.Send("shot " + file.string());
        return FindMagenta(ReadPng(file).value());
    }

    Player player;
};

TEST_F(Decorator, StickersLastOverARestartAndIntoTheCity) {
    // Shows that the bare car has no magenta of its own, without which the later counts would mean
    // nothing.
    EXPECT_LT(Look("stickers-plain").pixels, kStrayPixels);
    // Kept so that the camera can return to the view it began with; pixel counts compare only from
    // the same side.
    const float front = player.Get("MenuCamera.x").Float();
    Press({"Sections/Tuning", "Tabs/Stickers", "Categories/Flames"});
    Orbit(-90);
    Press({"flames.HotRod", "Tools/Mirror", "Tools/Flip"});
    TintMagenta();
    DragHandle({78, -78}, {130, -110});
    DragHandle({}, {20, -10});
    Look("stickers-editing");
    Press({"Tools/Apply"});

    Orbit(0);
    Press({"ToCategories", "Categories/Text"});
    player.Type("Answer", "Kota");
    Press({"Submit", "text.Racing", "Tools/Mirror", "Tools/Flip", "Tools/Target", "Tools/Target"});
    TintMagenta();
    DragHandle({}, {0, 40});
    Press({"Tools/Apply"});
    Orbit(front);
    Press({"Back"});
    const Patch decorated = Look("stickers-home");
    EXPECT_GT(decorated.pixels, 1000);

    player.Restart();
    ReachMenu(player);
    const Patch restarted = Look("stickers-restarted");
    // A tenth either way: 2000 pixels before the restart allow 1800 to 2200 after it.
    EXPECT_NEAR(restarted.pixels, decorated.pixels, decorated.pixels / 10.0);
    EXPECT_LT(Distance(restarted.center, decorated.center), 6);

    Press({"Play", "Singleplayer", "Harbourside"});
    player.WaitForScene("Harbourside");
    player.Wait(2);
    // One layer for the flames and one for the text; mirroring adds none.
    EXPECT_EQ(player.Get("CarStickers.data")["stickerLayers"].Size(), 2u);
    EXPECT_GT(Look("stickers-city").pixels, 400);
}

TEST_F(Decorator, ACarSoldStraightFromTheEditorStaysSold) {
    // A second car, so that one is left after the sale.
    BuyCar();
    Press({"Sections/Tuning", "Tabs/Stickers", "Categories/Shapes", "shapes.Star"});
    TintMagenta();
    // The ring is chosen but not applied when the editor is left, so the car is sold with an edit
    // still pending.
    Press({"Tools/Apply", "shapes.Ring", "Back", "Sections/Cars", "Sell", "Choice/Yes"});
    // The list right after the sale, to compare with once the editor has been opened and left
    // again.
    const std::string owned = Saved(player, "CarGuids").String();
    if (player.CanPress("Back")) Press({"Back"});
    Press({"Sections/Tuning", "Tabs/Stickers"});
    // The remaining car has no stickers; those of the sold one must not pass to it.
    EXPECT_EQ(player.TextOf("Badge/Count"), "0");
    Press({"Back"});
    EXPECT_LT(Look("stickers-sold").pixels, kStrayPixels);
    EXPECT_EQ(Saved(player, "CarGuids").String(), owned);
    EXPECT_EQ(Json::Parse(owned).value()["list"].Size(), 1u);
}

}  // namespace
}  // namespace ct
