#pragma once

#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "support/TempFolder.h"

namespace ct {

/// The engine in this process, with no window, on a simulated clock, with an empty scene and an empty data folder.
/// The test fails on any logged exception that it does not take with TakeExceptions.
class TestGame {
public:
    explicit TestGame(glm::ivec2 screenSize = {1280, 720});
    ~TestGame();

    void Frames(int count = 1);
    void Run(float seconds);
    /// False when `seconds` pass first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& test, float seconds = 10);
    /// Loads it, and runs its first frame.
    void LoadScene(std::string_view name);

    void Tap(Vec2 pixel);
    /// Taps the pressable widget with that text, or whose path ends so. The test fails when there is none.
    void Press(std::string_view textOrPath);
    /// Whether a visible widget's text contains `text`.
    bool Shows(std::string_view text) const;
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    /// With the right mouse button, as a player at a desk would.
    void RightDrag(Vec2 from, Vec2 to);
    void PressKey(Key key);

    /// Draws the frame. A named one is a screen worth seeing: each of its texts must fit. With CROSSTOWN_SHOTS naming a
    /// folder, it is also written there as `name`.png.
    ImageData Screenshot(std::string_view name = {});

    bool Logged(std::string_view text) const;
    std::vector<std::string> TakeExceptions();

    TempFolder dataFolder;
    std::vector<LogMessage> log;
    std::optional<Engine> engine;

private:
    int listener = 0;
};

}  // namespace ct
