/*
 * Works the sticker editor as a player does, by pressing widgets, dragging and typing, and checks
 * the editor's live layers, the car's saved record and the magenta seen on the stage. The fixture
 * opens the garage's sticker tab and turns the camera to the car's right side. While a sticker is
 * being edited the camera follows it, so presses and drags are followed by a pause. Edits stay in
 * the live layers until the tab is left, and only then reach the saved record.
 */
#include "game/foundation/SaveManager.h"
#include "game/menu/MenuCamera.h"
#include "game/menu/MenuController.h"
#include "game/stickers/StickersScreenController.h"
#include "game/tools/VideoCapture.h"
#include "game/vehicle/CarDataHolder.h"
#include "platform/ui/UiRect.h"
#include "support/Magenta.h"
#include "support/MapGame.h"

namespace ct {
namespace {

// The centre of the 1280 by 720 window, where the camera brings the sticker that is being edited.
constexpr Vec2 kMiddle{640, 360};
/// Clear of the panels, which have colours of their own.
constexpr Rect kStage{260, 230, 640, 300};

/// The garage's sticker tab, looking at the right side of a saloon.
class StickerEditor : public testing::Test {
protected:
    StickerEditor() {
        OpenMenu(game);
        Press({"Sections/Tuning", "Tabs/Stickers"});
        MenuCamera::Instance->SetOrbitValues(MenuCamera::Instance->orbitTargetPos, -90, 0, 6, true);
    }

    static StickersScreenController& Editor() { return *StickersScreenController::Instance; }
    static Vec2 Handle() { return Editor().controlRect->ScreenRect().Center(); }

    /// Gives the camera time to arrive after each.
    void Press(std::initializer_list<std::string_view> widgets) {
        for (const std::string_view widget : widgets) {
            game.Press(widget);
            game.Run(0.4f);
        }
    }

    static std::vector<std::string> Guids(const StickerLayers& layers) {
        std::vector<std::string> guids;
        for (const auto& layer : layers) guids.push_back(layer->prefabGuid);
        return guids;
    }

    // Reads the stored record and not the editor's layers, so a test can tell an edit from a save.
    static StickerLayers Saved() {
        return FromJsonText<CarData>(SaveManager::GetCarJson("Car_test")).value().stickersData.stickerLayers;
    }

    // The field is pressed first to receive the text, and two frames pass before it is submitted.
    void Type(std::string_view text) {
        game.Press("Input/Answer");
        InputFeed::Text(text);
        game.Frames(2);
        Press({"Input/Submit"});
    }

    MapGame game{{1280, 720}, "Cars/Saloon"};
};

TEST_F(StickerEditor, AStickerIsDraggedTurnedAndScaledAndStaysWhereItWasPut) {
    game.Screenshot("stickers-categories");
    Press({"Categories/Shapes", "shapes.Circle"});
    Editor().OnColorPicked(kMagenta);
    EXPECT_LT(Distance(Handle(), kMiddle), 2);

    // The grip goes a quarter turn counter-clockwise, to a quarter of its distance.
    const Vec2 grip{78, -78};
    // From 45 degrees below the horizontal to 45 above makes 90. The distance shrinks from about
    // 110 pixels to 28, so the expected 0.1325 is a quarter of a starting size of 0.53.
    game.Drag(kMiddle + grip, kMiddle + Vec2{78, 78} / 4.f);
    EXPECT_NEAR(Editor().editedLayer->angle, 90, 2);
    EXPECT_NEAR(Editor().editedLayer->size, 0.1325f, 0.005f);

    game.Drag(kMiddle, kMiddle + Vec2{90, -25});
    game.Run(0.5f);
    const Patch previewed = FindMagenta(game.Screenshot("stickers-placed"), kStage);
    EXPECT_GT(previewed.pixels, 1500);
    // The camera has followed the drag, so the sticker is back in the middle although it moved on
    // the car.
    EXPECT_LT(Distance(previewed.center, kMiddle), 6);

    Press({"Tools/Apply"});
    // Applying lets the camera return to its old aim, and the sticker shows where the drag dropped
    // it.
    EXPECT_LT(Distance(FindMagenta(game.Screenshot("stickers-applied"), kStage).center, kMiddle + Vec2{90, -25}), 6);

    Press({"LayersButton", "Layer0"});
    EXPECT_NEAR(FindMagenta(game.Screenshot("stickers-layers"), kStage).pixels, previewed.pixels, 100);
    Press({"Tools/Remove"});
    // No magenta at all: neither the edited sticker nor a baked copy of it may remain.
    EXPECT_EQ(FindMagenta(game.Screenshot(), kStage).pixels, 0);
}

TEST_F(StickerEditor, AReplayPutsTheLayersBackOneAtATime) {
    for (const Vec2& away : {Vec2{}, Vec2{150, 0}}) {
        Press({"Categories/Shapes", "shapes.Circle"});
        Editor().OnColorPicked(kMagenta);
        // One circle stays in the middle and the other goes 150 pixels aside, so that both can be
        // counted.
        game.Drag(kMiddle, kMiddle + away);
        game.Run(0.5f);
        Press({"Tools/Apply", "ToCategories"});
    }
    const int both = FindMagenta(game.Screenshot(), kStage).pixels;
    ASSERT_GT(both, 2000);

    auto& replay = SceneObject::Create("Helpers").Add<VideoCaptureHelper>();
    replay.stickersDelay = 1;
    replay.StartApplyingStickers();
    // With a step each second, the looks at 0.5, 1.5 and 2.5 seconds fall between steps and find
    // no circle, one and both.
    game.Run(0.5f);
    EXPECT_EQ(FindMagenta(game.Screenshot(), kStage).pixels, 0);
    game.Run(1);
    const int first = FindMagenta(game.Screenshot(), kStage).pixels;
    EXPECT_GT(first, 2000);
    EXPECT_LT(first, both - 2000);
    game.Run(1);
    EXPECT_NEAR(FindMagenta(game.Screenshot("stickers-replayed"), kStage).pixels, both, both / 20.0);
}

TEST_F(StickerEditor, AStickerDraggedOffTheCarStaysNearIt) {
    Press({"Categories/Shapes", "shapes.Star"});
    game.Drag(kMiddle, {20, 5});
    game.Run(0.5f);
    // The camera's target tells where the sticker went: dragged far past the car, it stops at the
    // lowest height and at the furthest offset along the car.
    const Vec3 spot = MenuCamera::Instance->orbitTargetPos;
    EXPECT_NEAR(spot.y, 0.1f, 1e-4f);
    EXPECT_NEAR(spot.z, -Editor().maxOffsetZ, 1e-3f);
}

TEST_F(StickerEditor, TheSameStickerShowsAgainAfterItWasRemoved) {
    Press({"Categories/Shapes", "shapes.Circle"});
    const Color32 first = game.Screenshot().At(640, 360);
    Press({"Tools/Remove"});
    EXPECT_NE(game.Screenshot().At(640, 360), first);
    // The same choice as before the removal: an editor that took it for no change would leave the
    // middle bare.
    Press({"shapes.Circle"});
    EXPECT_EQ(game.Screenshot().At(640, 360), first);
}

TEST_F(StickerEditor, LayersAreCopiedOrderedAndRemovedAndSavedOnLeaving) {
    using Names = std::vector<std::string>;
    Press({"Categories/Shapes", "shapes.Ring", "Tools/Mirror", "Tools/Flip", "Tools/Target"});
    game.Press("Tools/Duplicate");
    game.Press("Tools/Duplicate");  // Refused: the camera is on its way to the first copy.
    game.Run(0.4f);
    // The star takes the place of the copied ring instead of adding a layer, and keeps its flip
    // and target. Once it is applied, the square starts a layer of its own.
    Press({"shapes.Star", "Tools/Mirror", "Tools/Apply", "shapes.Square"});
    // A reference to the live list, so the checks below see each later change.
    const StickerLayers& layers = Editor().Layers();
    ASSERT_EQ(Guids(layers), (Names{"shapes.Ring", "shapes.Star", "shapes.Square"}));
    // A copy lies 0.4 metres along the car from its original.
    EXPECT_NEAR(layers[1]->projPos.z - layers[0]->projPos.z, 0.4f, 0.01f);
    EXPECT_TRUE(layers[0]->mirror && !layers[1]->mirror && layers[1]->flip);
    EXPECT_EQ(layers[1]->stickerTarget, StickerTarget::Window);

    // The square starts last, at 2. Up leaves it there, two steps down take it to 1 and 0, and the
    // third does nothing.
    Press({"LayersButton", "Order/Up", "Order/Down", "Order/Down", "Order/Down"});
    EXPECT_EQ(Guids(layers), (Names{"shapes.Square", "shapes.Ring", "shapes.Star"}));
    // Choosing a layer applies the placed sticker, also from the page of categories.
    Press({"ToCategories", "Layer1"});
    // Applying gave the square its projector, which stands some metres off the car. The editor's
    // mirror switch now shows the setting of the chosen ring.
    EXPECT_GT(Length(layers[0]->projPos), 3);
    EXPECT_TRUE(Editor().mirror);
    Press({"Layer2/Delete"});
    EXPECT_EQ(Guids(layers), (Names{"shapes.Square", "shapes.Ring"}));
    EXPECT_TRUE(Saved().empty());

    // The selected layer is dropped, and the camera belongs to the next tab.
    Press({"Layer1"});
    game.Drag(kMiddle, kMiddle + Vec2{120, 0});
    Press({"Tabs/Appearance"});
    EXPECT_EQ(Guids(Saved()), Names{"shapes.Square"});
    EXPECT_EQ(MenuCamera::Instance->orbitTargetPos, MenuController::Instance->garageCameraTarget->Position());
    EXPECT_EQ(MenuCamera::Instance->orbitDistanceShiftTarget, 0);
}

TEST_F(StickerEditor, ALayerHasATextExactlyWhileItsStickerIsAFont) {
    Press({"Categories/Text"});
    Type("URA");
    game.Screenshot("stickers-text");
    // Swapping a sticker changes this same layer in place, so the reference holds for the whole
    // test.
    const StickerLayer& layer = *Editor().Layers().at(0);
    const std::string first = layer.stickerText;
    EXPECT_TRUE(first.ends_with("URA"));

    Press({"Tools/Apply", "EditText"});
    // The layer has been applied, so this text is not meant for it and must not reach it.
    Type("L");
    Press({"LayersButton", "Layer0", "text.Slab"});
    EXPECT_EQ(layer.stickerText, first);
    Press({"ToCategories", "Categories/Flames", "flames.HotRod"});
    game.Screenshot("stickers-flames");
    EXPECT_EQ(layer.stickerText, "");
}

TEST_F(StickerEditor, AFullCarTakesNoMoreButCanStillSwap) {
    Press({"Categories/Shapes", "shapes.Ring", "Tools/Apply"});
    // 48 more entries that share one layer make 49, so one place is left. The star takes it, the
    // circle swaps with the star, and the copy is the first to be refused.
    Editor().Layers().resize(49, Editor().Layers()[0]);
    Press({"shapes.Star", "shapes.Circle", "Tools/Duplicate"});
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_TRUE(game.Shows("cannot take any more stickers"));
        EXPECT_EQ(Editor().Layers().size(), 50u);
        // The circle has been applied by now, so the star would be a new layer and is refused as
        // well.
        Press({"Ok", "shapes.Star"});
    }
    EXPECT_EQ(Editor().Layers().back()->prefabGuid, "shapes.Circle");
}

}  // namespace
}  // namespace ct
