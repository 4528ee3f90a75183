/*
 * Operates a button, a slider and a text field in a real window, with mouse and keyboard input
 * that comes through the desktop instead of the engine. The checks run in a child process, since
 * UseTheWindow ends by leaving the process; a failed expectation there becomes exit code 1, which
 * fails the outer test.
 */
#include <thread>

#include "journeys/support/Desktop.h"
#include "platform/app/Window.h"
#include "support/Showcase.h"
#include "support/TestGame.h"

namespace ct {
namespace {

void UseTheWindow() {
    constexpr glm::ivec2 kSize{1280, 720};
    Desktop desktop(kSize);
    TestGame game;
    Window::Open("Showcase", kSize);
    const Showcase scene;
    const auto await = [&](const std::function<bool()>& test) {
        // Input arrives in real time, so each frame is followed by a real pause: 3000 of them last
        // at least 30 s.
        for (int frame = 0; frame < 3000 && !test(); ++frame) {
            game.engine->RunFrame(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return test();
    };
    const auto areaOf = [](const Component& widget) { return widget.Get<UiRect>()->ScreenRect(); };
    game.engine->RunFrame(true);
    desktop.Do({"search", "--sync", "--onlyvisible", "--name", "Showcase", "windowfocus", "--sync"});

    int clicks = 0;
    scene.button->onClick.Subscribe(scene.button.Pointer(), [&] { ++clicks; });
    desktop.MoveTo(areaOf(*scene.button).Center());
    desktop.Do({"click", "1"});
    EXPECT_TRUE(await([&] { return clicks == 1; }));

    desktop.MoveTo(areaOf(*scene.slider).Center());
    desktop.Do({"mousedown", "1"});
    EXPECT_TRUE(await([&] { return scene.slider->Value() > 0.4f; }));
    // Past the slider's end and off its rectangle: the held drag must go on, and the value stop at
    // 1.
    desktop.MoveTo(areaOf(*scene.slider).Max() + Vec2{10, 40});
    EXPECT_TRUE(await([&] { return scene.slider->Value() == 1; }));
    desktop.Do({"mouseup", "1"});

    desktop.MoveTo(areaOf(*scene.field).Center());
    desktop.Do({"click", "1"});
    ASSERT_TRUE(await([&] { return scene.field->HasFocus(); }));
    game.engine->RunFrame(true);
    desktop.Do({"type", "Hello 42"});
    EXPECT_TRUE(await([&] { return scene.field->Text() == "Hello 42"; })) << scene.field->Text();

    // The context lasts as long as the process, and could not be let go of once the desktop has gone.
    std::_Exit(testing::Test::HasFailure());
}

TEST(Window, TakesAClickADragAndTypedText) { EXPECT_EXIT(UseTheWindow(), testing::ExitedWithCode(0), ""); }

}  // namespace
}  // namespace ct
