/*
 * Tries small menu components one at a time on a bare screen built in code, with no scene loaded.
 * The tests attach a component to a widget or camera, let frames or a draw pass, and check what it
 * shows, copies or raises.
 */
#include "game/menu/ChildCamera.h"
#include "game/menu/CounterPanel.h"
#include "game/menu/ExpiringButton.h"
#include "game/menu/ScrollRectSnap.h"
#include "platform/ui/Widget.h"
#include "support/TestGame.h"

namespace ct {
namespace {

class MenuWidgets : public testing::Test {
protected:
    TestGame game;
    // Declared after game, so it is created once the game exists and destroyed before it.
    Widget screen = Widget::Screen(SceneObject::Create("Screen"));
};

TEST_F(MenuWidgets, AnOfferGivesWayAfterItsFrames) {
    const Widget offer = screen.Button("Offer", "Double"), fallback = screen.Button("Fallback", "Next");
    ExpiringButton& button = offer.Add<ExpiringButton>();
    button.expireTime = 1;
    button.canvasGroup = offer.Add<CanvasGroup>();
    button.objectToActivateAfterExpire = fallback.Add<CanvasGroup>();
    button.fill = offer;
    button.Activate();
    // The switch has to fall between frame 48 and frame 51, so an expireTime of 1 lasts about
    // fifty frames.
    game.Frames(48);
    EXPECT_TRUE(game.Shows("Double") && !game.Shows("Next"));
    game.Frames(3);
    EXPECT_TRUE(game.Shows("Next") && !game.Shows("Double"));
}

TEST_F(MenuWidgets, ASecondCameraTakesTheMainOnesFieldOfViewAsItDraws) {
    Camera& main = SceneObject::Create("Main").Add<Camera>();
    SceneObject& overlay = SceneObject::Create("Overlay");
    Camera& second = overlay.Add<Camera>();
    second.order = 1;
    second.fieldOfView = 40;
    ChildCamera& follower = overlay.Add<ChildCamera>();  // Its own camera is found beside it.
    follower.mainCamera = main;
    game.Frames();
    for (const float zoom : {70.f, 25.f}) {
        main.fieldOfView = zoom;
        // No game frame runs after the zoom changes, so the value has to be copied during the draw
        // itself.
        game.Screenshot();
        EXPECT_EQ(second.fieldOfView, zoom);
    }
    // Without a main camera the second one keeps the last value it took, 25.
    follower.mainCamera = {};
    game.Screenshot();
    EXPECT_EQ(second.fieldOfView, 25);
}

TEST_F(MenuWidgets, ACounterHasAMarkerForEachPage) {
    const Widget row = screen.Row("Markers");
    CounterPanel& counter = row.Add<CounterPanel>();
    counter.nonSelectedElementPrefab = row.Picture("Dim", {});
    counter.selectedElement = row.Picture("Lit", {});
    game.Frames();
    // The row shrinks, empties and grows again. The lit marker is one of the count, so 5 pages
    // mean four dim markers and one lit.
    for (const int pages : {5, 1, 0, 3}) {
        counter.Setup(pages);
        EXPECT_EQ(std::ranges::count_if(row.Object().Children(), &SceneObject::ActiveSelf), pages);
    }
    counter.SetSelected(2);
    EXPECT_EQ(row.Object().Children()[2]->name, "Lit");
}

TEST_F(MenuWidgets, ACarouselSettlesOnAnElementAndToleratesHavingNone) {
    const Widget view = screen.Scroll("Carousel", true).Size(600, 200);
    ScrollRectSnap& snap = view.Add<ScrollRectSnap>();
    game.Frames(3);
    // There are no elements yet, so index 4 must be tolerated.
    snap.AlignToElement(4, true, true);

    const Widget content = view.Child("Content");
    std::vector<int> raised;
    for (int i = 0; i < 6; ++i) {
        const Widget card = content.Card(Format("Card{}", i)).Width(200);
        card.As<UiRect>().SetAnchors(Anchor::kLeft, Anchor::kLeft);
        card.As<UiRect>().SetPivot(Anchor::kLeft);
        card.Add<ScrollRectSnapElement>().onClickEvent.Subscribe(Referent::Process(),
                                                                 [&raised, i] { raised.push_back(i); });
    }
    snap.AlignToElement(0, true, false);
    // The drag covers 420 pixels, a little over two cards of 200, so the carousel settles on
    // Card2. Cards passed on the way must raise nothing.
    game.Drag({800, 360}, {380, 360}, 200);
    game.Run(2);
    ASSERT_EQ(raised, std::vector{2});
    EXPECT_NEAR(content.As<UiRect>().AnchoredPosition().x, -content.Child("Card2").As<UiRect>().AnchoredPosition().x,
                1);
    game.Press("Card3");
    EXPECT_EQ(raised, (std::vector{2, 3}));
}

}  // namespace
}  // namespace ct
