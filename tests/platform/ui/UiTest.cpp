/*
 * Feeds touches, keys and text to widgets on a running TestGame and checks what the controls
 * report. The fixture builds its controls under one screen object and aims at them through their
 * screen rectangles. Touches fed by hand are judged only after frames have run. All counted
 * buttons add to one counter, so a test can also show that nothing was clicked.
 */
#include "platform/input/VirtualInput.h"
#include "platform/ui/Ui.h"
#include "platform/ui/Widget.h"
#include "support/TestGame.h"

namespace ct {
namespace {

class UiTest : public testing::Test {
protected:
    static Vec2 MiddleOf(Widget widget) { return widget.As<UiRect>().ScreenRect().Center(); }
    void CountClicks(Widget button) {
        button.As<Button>().onClick.Subscribe(Referent::Process(), [this] { ++clicks; });
    }

    // Declared before the screen, so the game exists when the screen object is created and
    // outlives it.
    TestGame game;
    Widget screen = Widget::Screen(SceneObject::Create("Screen"));
    int clicks = 0;
};

TEST_F(UiTest, TwoFingersHoldTwoControlsAndAHiddenOneLetsGoSilently) {
    const Widget gas = screen.IconButton("Gas", "car").At(Anchor::kBottomRight).Holds("Gas");
    const Widget left = screen.IconButton("Left", "car").At(Anchor::kBottomLeft).Axis("Steer", -1);
    CountClicks(gas);
    InputFeed::TouchDown(1, MiddleOf(gas));
    InputFeed::TouchDown(2, MiddleOf(left));
    game.Frames();
    EXPECT_TRUE(VirtualInput::Pressed("Gas"));
    EXPECT_EQ(VirtualInput::Axis("Steer"), -1);

    // Finger 1 is still down here, and so is finger 2 on a control that only loses its
    // interactable flag. Either way the hold must end.
    gas.Hidden();
    left.As<Button>().interactable = false;
    game.Frames();
    // A hidden control must not count as released either, or code waiting for the release would
    // act on it.
    EXPECT_FALSE(VirtualInput::Held("Gas") || VirtualInput::Released("Gas"));
    EXPECT_EQ(VirtualInput::Axis("Steer"), 0);
    // Shown again before the finger lifts, so the lift happens over a visible button and still
    // must give neither a release nor a click.
    gas.Object().SetActive(true);
    InputFeed::TouchUp(1);
    game.Frames();
    EXPECT_FALSE(VirtualInput::Released("Gas"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, AShortcutWorksOnlyWhileItsControlIsPressableAndNothingIsBeingTyped) {
    CountClicks(screen.Button("Go", "Go").Width(200).Shortcut(Key::G));
    InputField& field = screen.Field("Name", {}, 3).At(Anchor::kTop).Width(200).As<InputField>();
    game.PressKey(Key::G);
    EXPECT_EQ(clicks, 1);

    // The backdrop covers the button, so this G must not count. The last check of clicks covers
    // this press and the one made while typing.
    const Widget cover = screen.Backdrop("Cover");
    game.PressKey(Key::G);
    cover.Hidden();
    game.Press("Name");
    // The field holds 3 characters: of "géhij" it keeps "géh", and Backspace leaves "gé". Since é
    // takes two bytes in UTF-8, counting bytes would have stopped at "gé" and left less.
    InputFeed::Text("g\u00e9hij");
    game.PressKey(Key::G);
    game.PressKey(Key::Backspace);
    EXPECT_EQ(field.Text(), "g\u00e9");
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, DraggingARowScrollsWithInertiaAndClicksNothing) {
    const Widget list = screen.Scroll("List").Size(300, 300);
    for (int i = 0; i < 30; ++i) CountClicks(list.Child("Content").Button("Row", std::to_string(i)));
    EXPECT_FALSE(game.Shows("29"));
    game.Drag(MiddleOf(list) - Vec2{0, 100}, MiddleOf(list) + Vec2{0, 100}, 4);
    // Taken right after the drag ends, so the 50 units gained later can come only from inertia.
    const float atRelease = list.Child("Content").As<UiRect>().AnchoredPosition().y;
    game.Run(0.3f);
    EXPECT_GT(list.Child("Content").As<UiRect>().AnchoredPosition().y, atRelease + 50);
    EXPECT_EQ(clicks, 0);

    // Position 0 is the end of the list, where row 29 is in view. Its click also shows that the
    // drag left the rows pressable.
    list.As<ScrollView>().SetNormalizedPosition({0, 0});
    game.Press("29");
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ASliderReportsEachChangeFromAFingerOrFromCodeOnce) {
    const Widget widget = screen.Slider("Volume", 0, 10).Width(400);
    Slider& slider = widget.As<Slider>();
    slider.wholeNumbers = true;
    std::vector<float> reported;
    slider.onValueChanged.Subscribe(&slider, [&](float value) { reported.push_back(value); });
    // The tap in the middle of 0 to 10 gives 5. Setting 5 again changes nothing, 99 is clamped to
    // 10 and reported, and the final 10 is again no change, which leaves 5 and 10.
    game.Tap(MiddleOf(widget));
    for (const float value : {5.f, 99.f, 10.f}) slider.SetValue(value);
    EXPECT_EQ(reported, (std::vector{5.f, 10.f}));
}

TEST_F(UiTest, TextWrapsThenShrinksAndIsMarkupOnlyWhenAsked) {
    Label& label = screen.Text("Text", "<b>several</b> words that need room").Size(200, 0).As<Label>();
    // Measured without a width limit, so wrapping plays no part. The tags still count as plain
    // text here and make the line wider.
    const float literalWidth = label.Measure(kInfinity).x;
    label.markup = true;
    EXPECT_LT(label.Measure(kInfinity).x, literalWidth - 40);
    // With a height of 0 given, the label grows to about two lines and has no need to shrink. Only
    // the fixed height of 30 below forces a smaller scale.
    EXPECT_GT(label.Get<UiRect>()->Size().y, 1.9f * label.fontSize);
    EXPECT_EQ(label.FittedScale(), 1);
    label.Get<UiRect>()->SetSizeDelta({200, 30});
    EXPECT_GT(label.FittedScale(), 0);
    EXPECT_LT(label.FittedScale(), 1);
}

TEST_F(UiTest, AMovedWidgetTakesWhatItHoldsAlongAndLeavesTheRestWhereTheyWere) {
    UiRect& panel = screen.Panel("Panel").Size(300, 200).As<UiRect>();
    UiRect& inner = Widget(panel.Object()).Panel("Inner").Size(100, 50).At(Anchor::kTopRight).As<UiRect>();
    Widget row = screen.Row("Row").At(Anchor::kBottomLeft);
    row.Button("First", "First");
    UiRect& last = row.Button("Second", "Second").As<UiRect>();
    const Rect panelBefore = panel.ScreenRect(), innerBefore = inner.ScreenRect(), lastBefore = last.ScreenRect();

    constexpr Vec2 kMove{40, -30};
    panel.SetAnchoredPosition(panel.AnchoredPosition() + kMove);
    last.SetAnchoredPosition(last.AnchoredPosition() + kMove);  // A row places its children itself.
    // Anchored positions are in canvas units but screen rectangles are in pixels, so the move is
    // converted before comparing.
    const Vec2 pixels = kMove * Canvas::PixelsPerUnit();
    EXPECT_LT(Distance(panel.ScreenRect().Min(), panelBefore.Min() + pixels), 0.01f);
    EXPECT_LT(Distance(inner.ScreenRect().Min(), innerBefore.Min() + pixels), 0.01f);
    EXPECT_LT(Distance(last.ScreenRect().Min(), lastBefore.Min()), 0.01f);
}

// Each size needs a game of its own, hence no fixture. At 1024x768 the panel scales by 0.8 to
// 1024x576 and touches the left edge; at 2520x1080 it scales by 1.5 to 1920x1080 and touches the
// bottom. So the smaller of x and y is 0 in both.
TEST(Ui, AnchorsHoldFromFourByThreeToUltraWide) {
    for (const glm::ivec2& size : {glm::ivec2{1024, 768}, glm::ivec2{2520, 1080}}) {
        TestGame game(size);
        const Rect area = Widget::Screen(SceneObject::Create("Screen"))
                              .Panel("Corner")
                              .At(Anchor::kTopRight)
                              .Size(1280, 720)
                              .As<UiRect>()
                              .ScreenRect();
        EXPECT_LT(Distance(area.Max(), Vec2(size)), 0.01f);
        EXPECT_NEAR(std::min(area.x, area.y), 0, 0.01f);
    }
}

}  // namespace
}  // namespace ct
