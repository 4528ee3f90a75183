#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "journeys/support/Process.h"
#include "platform/core/Format.h"
#include "platform/core/Json.h"
#include "platform/ui/Ui.h"
#include "support/TempFolder.h"

namespace ct {

struct PlayerOptions {
    std::string date = "2027-03-14T12:00:00Z";
    std::string size = "1280x720";
    int seed = 1;
    Path cloudDir;       ///< Empty for the one inside the data folder.
    std::string server;  ///< HOST:PORT; empty for a private one.
    bool realtime = false;
};

/// Somebody playing the game through the pilot, with a data folder of their own that lasts over restarts.
/// A step that cannot be done throws, saying what is on the screen; a logged exception fails the test.
/// Widgets are named by their text, or by the end of their path ("Garage/Back").
class Player {
public:
    explicit Player(PlayerOptions options = {});
    ~Player();

    /// Quits as by closing the window, if still running, and starts again with `options` as they are now.
    void Restart();
    void Quit();
    bool HasQuit() const { return !pilot; }

    /// One command of the pilot, and its answer.
    Json Send(const std::string& command);
    void Wait(float seconds);
    void WaitUntil(std::string_view what, const std::function<bool()>& test, float seconds = 20);
    void WaitForScene(std::string_view name, float seconds = 30);
    void WaitForText(std::string_view text, float seconds = 20);

    std::string Scene();
    std::vector<WidgetInfo> Widgets();
    /// A pressable one, if several match.
    std::optional<WidgetInfo> Find(std::string_view name);
    bool CanPress(std::string_view name);
    /// Whether a visible text contains `text`.
    bool Sees(std::string_view text);
    std::string TextOf(std::string_view name);

    /// Waits up to a few seconds for the widget to be pressable and at rest, then taps its middle.
    void Press(std::string_view widget);
    /// At a share of the widget's width, as on a slider.
    void PressAt(std::string_view widget, float share);
    void Hold(std::string_view widget, float seconds);
    /// Pushes the walking stick ahead until the car's door is in reach, then gets in and starts the engine.
    void WalkIntoTheCarAndStartIt();
    void Tap(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void PressKey(std::string_view key, float seconds = 0);
    /// Replaces the text of a field.
    void Type(std::string_view field, std::string_view text);

    Json Get(std::string_view classAndField);
    Json Save();
    /// Whether a line of the log, since the first start, contains `text`.
    bool Logged(std::string_view text);
    /// A screen worth seeing: each of its texts must fit. Writes `name`.png when CROSSTOWN_SHOTS names a folder.
    void Shot(std::string_view name);

    PlayerOptions options;
    TempFolder folder;
    Path DataDir() const { return folder / "data"; }
    /// Runs after every wait; lets the other players of a room have their frames too.
    std::function<void(float seconds)> alongside;

private:
    void Start();
    void ReadLog();
    Rect WaitForPressable(std::string_view name);
    [[noreturn]] void Fail(const std::string& reason);

    std::optional<Process> pilot;
    std::vector<std::string> log;
};

}  // namespace ct
