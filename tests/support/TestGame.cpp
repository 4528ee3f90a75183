/*
 * Runs the engine frame by frame and plays the user's part: each gesture feeds input, then runs
 * frames so that the engine takes it in. A listener gathers log messages from before the engine
 * starts until after it is gone. Logged and TakeExceptions read that log, and the destructor turns
 * the exceptions left in it into test failures.
 */
#include "support/TestGame.h"

#include "platform/app/Window.h"
#include "platform/core/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "support/TextFit.h"

namespace ct {
namespace {

constexpr int64_t kStartDate = 1805025600000;  // 2027-03-14, noon.

}  // namespace

TestGame::TestGame(glm::ivec2 screenSize) {
    // The listener, clock, random seed and window are set before the engine is made, so that its
    // start already runs under them and is logged.
    listener = Log::AddListener([this](const LogMessage& message) { log.push_back(message); });
    Log::PrintFrom(LogKind::Warning);
    Time::Simulate(kStartDate);
    Random::Shared().Seed(1);
    Window::UseOffscreen(screenSize);
    engine.emplace(dataFolder.path);
}

TestGame::~TestGame() {
    // The engine goes first, while the listener still hears it, so an exception during shutdown
    // also fails the test. The listener holds `this` and must be removed before the object is
    // gone.
    engine.reset();
    for (const std::string& exception : TakeExceptions()) ADD_FAILURE() << "Logged exception: " << exception;
    Log::RemoveListener(listener);
}

void TestGame::Frames(int count) {
    for (int i = 0; i < count; ++i) engine->RunFrame(false);
}

void TestGame::Run(float seconds) { Frames(RoundToInt(seconds * Time::kHighestFrameRate)); }

bool TestGame::RunUntil(const std::function<bool()>& test, float seconds) {
    // The test is tried before the first frame and again after the last, so one that already holds
    // costs no frames, and 0 seconds still tries it once.
    for (int left = RoundToInt(seconds * Time::kHighestFrameRate); !test(); --left) {
        if (left <= 0) return false;
        Frames();
    }
    return true;
}

void TestGame::LoadScene(std::string_view name) {
    Scenes::Load(name);
    Frames(2);
}

// With no moves, a drag is just a touch down and up on one spot.
void TestGame::Tap(Vec2 pixel) { Drag(pixel, pixel, 0); }

void TestGame::Press(std::string_view textOrPath) {
    for (const WidgetInfo& widget : Ui::VisibleWidgets()) {
        // The slash makes the path match whole names: "Title" finds "Head/Title" but not
        // "Head/SubTitle". The first match is tapped.
        if (widget.pressable && (widget.text == textOrPath || widget.path.ends_with(Format("/{}", textOrPath))))
            return Tap(widget.rect.Center());
    }
    ADD_FAILURE() << "Nothing pressable is called " << textOrPath;
}

bool TestGame::Shows(std::string_view text) const {
    return std::ranges::any_of(Ui::VisibleWidgets(),
                               [&](const WidgetInfo& widget) { return widget.text.find(text) != std::string::npos; });
}

void TestGame::Drag(Vec2 from, Vec2 to, int frames) {
    InputFeed::TouchDown(0, from);
    Frames();
    // The touch is already at `from`, so the moves start one step along and end exactly on `to`: 0
    // to 100 in 10 frames goes 10, 20, up to 100.
    for (int i = 1; i <= frames; ++i) {
        InputFeed::TouchMove(0, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Frames();
    }
    InputFeed::TouchUp(0);
    Frames(2);
}

void TestGame::RightDrag(Vec2 from, Vec2 to) {
    constexpr int kRightButton = 1, kSteps = 10;
    // The pointer gets there a frame before the button goes down, so the drag starts at `from`.
    InputFeed::MouseMove(from);
    Frames();
    InputFeed::MouseButton(kRightButton, true);
    Frames();
    for (int step = 1; step <= kSteps; ++step) {
        InputFeed::MouseMove(Lerp(from, to, static_cast<float>(step) / kSteps));
        Frames();
    }
    InputFeed::MouseButton(kRightButton, false);
    Frames();
}

void TestGame::PressKey(Key key) {
    // Both changes are fed before any frame runs, so the key is not held across frames.
    InputFeed::KeyChange(key, true);
    InputFeed::KeyChange(key, false);
    Frames(3);
}

ImageData TestGame::Screenshot(std::string_view name) {
    if (!name.empty()) ExpectTextsFit(Ui::VisibleWidgets(), name);
    ImageData image = engine->Screenshot();
    const char* folder = std::getenv("CROSSTOWN_SHOTS");
    if (folder && !name.empty()) {
        EXPECT_TRUE(WritePng(Path(folder) / Format("{}.png", name), image));
    }
    return image;
}

bool TestGame::Logged(std::string_view text) const {
    return std::ranges::any_of(log,
                               [&](const LogMessage& message) { return message.text.find(text) != std::string::npos; });
}

std::vector<std::string> TestGame::TakeExceptions() {
    std::vector<std::string> texts;
    // Taken exceptions leave the log, so the destructor no longer fails on them; other messages
    // stay for Logged.
    std::erase_if(log, [&](const LogMessage& message) {
        if (message.kind == LogKind::Exception) texts.push_back(message.text + "\n" + message.stack);
        return message.kind == LogKind::Exception;
    });
    return texts;
}

}  // namespace ct
