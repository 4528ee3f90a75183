/*
 * Turns input events, which may come at any moment, into a state that holds still for a frame. The
 * InputFeed functions queue touches, mark keys and buttons in their Switch, and add up text,
 * keystrokes and wheel in arriving; BeginFrame then moves all that into what the Input functions
 * read. Tilt, typing and blocking take effect at once instead. The state lives in globals without
 * a lock, so feeding, BeginFrame and reading have to share one thread.
 */
#include "platform/input/Input.h"

#include <cctype>
#include <utility>
#include <vector>

#include "platform/input/Switch.h"

namespace ct {
namespace {

constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);
constexpr float kPinchPixelsPerNotch = 40;

// Indexed by Key, so the order has to follow the enum; the assertion below checks only the count.
constexpr std::string_view kKeyNames[] = {
    "",           "A",           "B",         "C",          "D",        "E",      "F",      "G",         "H",
    "I",          "J",           "K",         "L",          "M",        "N",      "O",      "P",         "Q",
    "R",          "S",           "T",         "U",          "V",        "W",      "X",      "Y",         "Z",
    "0",          "1",           "2",         "3",          "4",        "5",      "6",      "7",         "8",
    "9",          "F1",          "F2",        "F3",         "F4",       "F5",     "F6",     "F7",        "F8",
    "F9",         "F10",         "F11",       "F12",        "Space",    "Return", "Escape", "Backspace", "Delete",
    "Tab",        "Left",        "Right",     "Up",         "Down",     "Home",   "End",    "PageUp",    "PageDown",
    "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", ",",      ".",      "-",         "="};
static_assert(std::size(kKeyNames) == kKeyCount);

struct TouchEvent {
    int id;
    TouchPhase phase;
    Vec2 position;
};

/// What adds up over a frame.
struct Gathered {
    std::string text;
    std::vector<Key> keystrokes;
    float wheel = 0;
};

std::vector<TouchEvent> touchEvents;
std::vector<Touch> touches;
std::array<Switch, kKeyCount> keys;
std::array<bool, kKeyCount> keysTyped;  ///< Went down in a field, so the game does not see this press at all.
std::array<Switch, 3> mouseButtons;
Gathered arriving, thisFrame;
Vec2 arrivingPointer, pointer, pointerDelta;
Vec3 tilt;
bool typing = false;
bool keysBlocked = false;

// Gives a copy, so that a hidden key can read as a fresh Switch with all three flags false. A key
// that went down in a field stays hidden after the field closes, until it is pressed anew.
Switch GameKey(Key key) {
    const auto index = static_cast<size_t>(key);
    return typing || keysBlocked || keysTyped[index] ? Switch() : keys[index];
}

/// False for an event that must wait for the next frame, so that no reader misses a short tap.
bool Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(touches, event.id, &Touch::id);
    if (touch == touches.end()) {
        // An unknown finger can only come down; a move or release without a touch is used up here
        // and dropped.
        if (event.phase != TouchPhase::Began) return true;
        touches.push_back({event.id, event.phase, event.position});
        // Both are set, so that a new finger makes no jump: from 100 to 300, PointerDelta reads 0
        // and not 200.
        pointer = arrivingPointer = event.position;
        return true;
    }
    // With down and up in one batch, the first frame shows Began, the second Ended, and the third
    // no longer has the touch.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
    if (event.phase == TouchPhase::Ended) {
        touch->phase = TouchPhase::Ended;
    } else if (event.position != touch->position) {
        touch->phase = TouchPhase::Moved;
        // Moves within a frame add up: 10 to 14 to 17 gives a delta of 7.
        touch->delta += event.position - touch->position;
        touch->position = arrivingPointer = event.position;
    }
    return true;
}

void AdvanceTouches() {
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) touch.phase = TouchPhase::Stationary, touch.delta = {};
    // Stops at the first event that has to wait. All later ones wait with it, even those of other
    // fingers, so the order of events is kept.
    auto waiting = touchEvents.begin();
    while (waiting != touchEvents.end() && Apply(*waiting)) ++waiting;
    touchEvents.erase(touchEvents.begin(), waiting);
    mouseButtons[0].Set(!touches.empty() && touches.front().phase != TouchPhase::Ended);
}

}  // namespace

std::span<const Touch> Input::Touches() { return touches; }

// The pointer leads into the touches vector and holds only until the next BeginFrame, which erases
// and appends there.
const Touch* Input::FindTouch(int id) {
    const auto found = std::ranges::find(touches, id, &Touch::id);
    return found == touches.end() ? nullptr : &*found;
}

Vec2 Input::PointerPosition() { return pointer; }
Vec2 Input::PointerDelta() { return pointerDelta; }
bool Input::MouseHeld(int button) { return mouseButtons.at(button).held; }
bool Input::MousePressed(int button) { return mouseButtons.at(button).pressed; }
bool Input::MouseReleased(int button) { return mouseButtons.at(button).released; }
float Input::Wheel() { return thisFrame.wheel; }
Vec3 Input::Tilt() { return tilt; }

float Input::Pinch() {
    if (touches.size() != 2) return thisFrame.wheel * kPinchPixelsPerNotch;
    const Touch &a = touches[0], &b = touches[1];
    // Taking each delta off gives the last frame's distance: fingers that were 100 pixels apart
    // and are now 130 apart give 30.
    return Distance(a.position, b.position) - Distance(a.position - a.delta, b.position - b.delta);
}

bool Input::KeyHeld(Key key) { return GameKey(key).held; }
bool Input::KeyPressed(Key key) { return GameKey(key).pressed; }
bool Input::KeyReleased(Key key) { return GameKey(key).released; }

float Input::KeyAxis(std::string_view name) {
    // Two keys for one direction count once, and opposite directions cancel out to 0.
    const auto either = [](Key a, Key b) { return KeyHeld(a) || KeyHeld(b) ? 1.f : 0.f; };
    if (name == "Horizontal") return either(Key::D, Key::Right) - either(Key::A, Key::Left);
    if (name == "Vertical") return either(Key::W, Key::Up) - either(Key::S, Key::Down);
    return 0.f;
}

std::string_view Input::KeyName(Key key) { return kKeyNames[static_cast<size_t>(key)]; }

std::optional<Key> Input::KeyFromName(std::string_view name) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // Starts past None, so None is never the answer. Case is ignored: "left shift" finds
    // LeftShift.
    for (size_t i = 1; i < kKeyCount; ++i) {
        if (std::ranges::equal(name, kKeyNames[i], {}, lower, lower)) return static_cast<Key>(i);
    }
    return std::nullopt;
}

void Input::SetTyping(bool value) { typing = value; }
bool Input::IsTyping() { return typing; }
const std::string& Input::TypedText() { return thisFrame.text; }
std::span<const Key> Input::Keystrokes() { return thisFrame.keystrokes; }
void Input::SetKeysBlocked(bool blocked) { keysBlocked = blocked; }

void InputFeed::TouchDown(int id, Vec2 position) { touchEvents.push_back({id, TouchPhase::Began, position}); }
void InputFeed::TouchMove(int id, Vec2 position) { touchEvents.push_back({id, TouchPhase::Moved, position}); }
void InputFeed::TouchUp(int id) { touchEvents.push_back({id, TouchPhase::Ended, {}}); }
void InputFeed::MouseMove(Vec2 position) { arrivingPointer = position; }
void InputFeed::MouseButton(int button, bool down) { mouseButtons.at(button).Set(down); }
void InputFeed::Wheel(float notches) { arriving.wheel += notches; }
void InputFeed::Tilt(Vec3 gravity) { tilt = gravity; }
void InputFeed::Text(std::string_view text) { arriving.text += text; }

void InputFeed::KeyChange(Key key, bool down) {
    const auto index = static_cast<size_t>(key);
    if (key == Key::None) return;
    if (down) arriving.keystrokes.push_back(key);
    // A repeat still counts as a keystroke above, but only a press of a key that is up decides
    // whether it belongs to a field.
    if (down && !keys[index].held) keysTyped[index] = typing;
    keys[index].Set(down);
}

void InputFeed::BeginFrame() {
    // Must come first: it sets button 0 and arrivingPointer, which the lines below use.
    AdvanceTouches();
    for (Switch& key : keys) key.Advance();
    for (Switch& button : mouseButtons) button.Advance();
    pointerDelta = arrivingPointer - std::exchange(pointer, arrivingPointer);
    std::swap(thisFrame, arriving);
    arriving.text.clear();
    arriving.keystrokes.clear();
    arriving.wheel = 0;
}

}  // namespace ct
