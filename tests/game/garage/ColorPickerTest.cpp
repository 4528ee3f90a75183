/*
 * Checks two colour pickers side by side, driven by real drags, taps and button presses. Each
 * reports to its own Owner record through two callbacks, one for the changed colour and one for
 * the finished change. The left picker is dragged and its colour copied, and the right one
 * receives it by pasting, so equal records prove that the clipboard is shared.
 */
#include "game/garage/ColorPicker.h"

#include "content/garage/GarageWidgets.h"
#include "support/TestGame.h"

namespace ct {
namespace {

TEST(ColorPicker, ADragStopsAtTheTracksEndATapMovesNothingAndTheClipboardServesAnotherPicker) {
    TestGame game;
    const Widget canvas = Widget::Screen(SceneObject::Create("Canvas"));
    struct Owner {
        Ref<ColorPicker> picker;
        std::optional<Color> color;
        int finished = 0;
    } left, right;
    for (Owner* owner : {&left, &right}) {
        const Widget column = canvas.Column(owner == &left ? "Left" : "Right").Width(300);
        owner->picker = GarageWidgets::AddColorPicker(column.At(owner == &left ? Anchor::kLeft : Anchor::kRight));
        ColorPicker* picker = owner->picker.Pointer();
        picker->SetOnColorChangedCallback({picker, [owner](Color color) { owner->color = color; }},
                                          {picker, [owner] { ++owner->finished; }});
        // Setting the colour from code must not call back, as the check after the empty paste
        // still expects both records without a colour.
        picker->SetColor({0, 0, 0.5f, 0.25f});
    }
    game.Frames(2);
    game.Press("Right/ColorPicker/Clipboard/Paste");  // Nothing was copied yet.
    game.Frames(2);
    game.Press("Ok");
    EXPECT_FALSE(left.color || right.color);

    const Vec2 middle = left.picker->valSlider->Get<UiRect>()->ScreenRect().Center();
    // The drag goes 300 up, past the end of the track, so blue must stop at 1. The sideways 80
    // must have no effect.
    game.Drag(middle, middle + Vec2{80, 300});
    game.Frames(2);
    game.Press("Left/ColorPicker/Clipboard/Copy");
    game.Frames(2);
    game.Press("Ok");
    game.Frames(2);
    game.Press("Right/ColorPicker/Clipboard/Paste");
    for (const Owner& owner : {left, right}) {
        EXPECT_EQ(owner.finished, 1);
        ASSERT_TRUE(owner.color);
        EXPECT_NEAR(owner.color->r + owner.color->g, 0, 1e-3f);
        EXPECT_NEAR(owner.color->b, 1, 1e-3f);
        EXPECT_NEAR(owner.color->a, 0.25f, 1e-3f);
    }

    game.Tap(middle);  // A tap moves nothing.
    game.Frames(2);
    EXPECT_NEAR(left.color->b, 1, 1e-3f);
    EXPECT_EQ(left.finished, 1);

    // The knob, taken from the top, follows the finger down; only the height counts.
    const Rect track = left.picker->valSlider->handleArea->ScreenRect();
    // The finger's final height counts, not the way it went: a quarter up the track gives 0.25,
    // whereas subtracting the travelled quarter from 1 would give 0.75.
    game.Drag(middle, {middle.x - 60, track.y + track.height / 4});
    game.Frames(2);
    EXPECT_NEAR(left.color->b, 0.25f, 0.02f);
    EXPECT_EQ(left.finished, 2);
}

}  // namespace
}  // namespace ct
