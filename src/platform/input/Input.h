#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace ct {

/// A key by its place on the keyboard. Letters and digits are in order, so `Key::A` + 1 is `Key::B`.
enum class Key {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Space,
    Return,
    Escape,
    Backspace,
    Delete,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    Comma,
    Period,
    Minus,
    Equals,
    Count,
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger, or the left mouse button. It is Began for one frame and Ended for one, never both in the same.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  ///< Pixels from the bottom left.
    Vec2 delta;     ///< Since the last frame.
};

/// What the player did in this frame. Pressed and released last one frame, for every reader.
namespace Input {

/// In the order in which they came down.
std::span<const Touch> Touches();
/// Null when that finger is not down.
const Touch* FindTouch(int id);
/// The mouse, or the finger that was last used.
Vec2 PointerPosition();
Vec2 PointerDelta();
/// Button 0 is the first touch, 1 the right and 2 the middle mouse button.
bool MouseHeld(int button);
bool MousePressed(int button);
bool MouseReleased(int button);
/// Notches that the wheel turned; positive is away from the player, as spreading two fingers.
float Wheel();
/// Pixels by which two fingers spread in this frame, or the same from the wheel.
float Pinch();
/// Gravity in the screen's axes, in g: x is positive when the right side is lower. Zero without a sensor.
Vec3 Tilt();

/// All false while a field has focus.
bool KeyHeld(Key key);
bool KeyPressed(Key key);
bool KeyReleased(Key key);
/// -1, 0 or 1: "Horizontal" from A, D and the side arrows, "Vertical" from W, S and the other two.
float KeyAxis(std::string_view name);
/// "W", "Left Shift".
std::string_view KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);

// For the UI's text fields.

void SetTyping(bool value);
bool IsTyping();
/// This frame's typed text, as UTF-8.
const std::string& TypedText();
/// This frame's key presses with their repeats, whether or not a field has focus.
std::span<const Key> Keystrokes();

/// While blocked, as under a full-screen ad, the game's keys read as up.
void SetKeysBlocked(bool blocked);

}  // namespace Input

/// Where the window, the pilot and tests put their events. They show in Input from the next frame on.
namespace InputFeed {

void TouchDown(int id, Vec2 position);
void TouchMove(int id, Vec2 position);
void TouchUp(int id);
void MouseMove(Vec2 position);
/// For buttons 1 and 2.
void MouseButton(int button, bool down);
void Wheel(float notches);
void Tilt(Vec3 gravity);
void KeyChange(Key key, bool down);
void Text(std::string_view text);

/// The engine's step.
void BeginFrame();

}  // namespace InputFeed
}  // namespace ct
