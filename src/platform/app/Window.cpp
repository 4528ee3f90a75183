/*
 * Keeps the one SDL window and its OpenGL ES context, and turns SDL events into touches, keys,
 * tilt and foreground notices. A run either calls `Open` for a visible window, or sets a size with
 * `UseOffscreen` and lets `RequireContext` make a hidden one. The size in pixels scales pointer
 * positions, and `visible` decides whether events are read and frames presented.
 */
#include "platform/app/Window.h"

#include <SDL.h>

#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"

namespace ct::Window {
namespace {

constexpr glm::ivec2 kSmallestSize{640, 360};
// The left mouse button acts as a touch with this id. Finger ids are reduced modulo the same
// number, so none can equal it.
constexpr int kMouseTouchId = 1000;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
SDL_Sensor* accelerometer = nullptr;
glm::ivec2 size{1280, 720};
bool visible = false;
bool minimised = false;
std::function<bool(const void*)> eventFilter;

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(Format("{}: {}", what, SDL_GetError())); }

/// A window shown on a desktop has no alpha, which a compositor could take for see-through.
void Create(const std::string& title, Uint32 flags, int alphaBits = 0) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("Cannot open the display");
    // The attributes must be set before the window is created, since its pixel format is chosen
    // from them.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, alphaBits);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | flags);
    if (window) context = SDL_GL_CreateContext(window);
    // The context is also null when the window failed, so one check covers both.
    if (!context) Fail("Cannot get an OpenGL ES 3.0 context");
}

// Does its work quietly: without a sensor no tilt events arrive, and the window opens all the
// same.
void OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors() && !accelerometer; ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer = SDL_SensorOpen(i);
    }
}

Vec2 FromShares(float x, float y) { return Vec2{x, 1.f - y} * Vec2(size); }

// Mouse events come in window points, which a high-density display has fewer of than pixels. The
// half takes the middle of a point: in a window 640 points wide with 1280 pixels, x 319 becomes
// 639.
Vec2 FromWindowPoint(int x, int y) {
    glm::ivec2 points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    return FromShares((static_cast<float>(x) + 0.5f) / static_cast<float>(points.x),
                      (static_cast<float>(y) + 0.5f) / static_cast<float>(points.y));
}

void SetMinimised(bool value) {
    // Components hear of changes only, as a window may report being restored and maximised in
    // turn.
    if (std::exchange(minimised, value) != value) World::Broadcast([value](Component& it) { it.OnForeground(!value); });
}

void HandleMouseButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_RIGHT) InputFeed::MouseButton(1, down);
    if (event.button == SDL_BUTTON_MIDDLE) InputFeed::MouseButton(2, down);
    if (event.button != SDL_BUTTON_LEFT) return;
    down ? InputFeed::TouchDown(kMouseTouchId, FromWindowPoint(event.x, event.y)) : InputFeed::TouchUp(kMouseTouchId);
}

void Handle(const SDL_Event& event) {
    const auto finger = [&] { return static_cast<int>(event.tfinger.fingerId % kMouseTouchId); };
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_FINGERDOWN: InputFeed::TouchDown(finger(), FromShares(event.tfinger.x, event.tfinger.y)); break;
        case SDL_FINGERMOTION: InputFeed::TouchMove(finger(), FromShares(event.tfinger.x, event.tfinger.y)); break;
        case SDL_FINGERUP: InputFeed::TouchUp(finger()); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button); break;
        case SDL_MOUSEWHEEL: InputFeed::Wheel(event.wheel.preciseY); break;
        case SDL_TEXTINPUT: InputFeed::Text(event.text.text); break;
        case SDL_MOUSEMOTION:
            InputFeed::MouseMove(FromWindowPoint(event.motion.x, event.motion.y));
            InputFeed::TouchMove(kMouseTouchId, FromWindowPoint(event.motion.x, event.motion.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The keypad's Enter counts as Return, so the game needs to know only one key.
            const SDL_Scancode code =
                event.key.keysym.scancode == SDL_SCANCODE_KP_ENTER ? SDL_SCANCODE_RETURN : event.key.keysym.scancode;
            InputFeed::KeyChange(Input::KeyFromName(SDL_GetScancodeName(code)).value_or(Key::None),
                                 event.type == SDL_KEYDOWN);
            break;
        }
        case SDL_SENSORUPDATE:  // The sensor's axes are those of a device held upright; the game is played on its side.
            // In units of gravity: a reading of 9.80665 along the sensor's y alone becomes 1 along
            // x.
            InputFeed::Tilt(Vec3{event.sensor.data[1], -event.sensor.data[0], -event.sensor.data[2]} /
                            SDL_STANDARD_GRAVITY);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) SetMinimised(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                SetMinimised(false);
            break;
        default: break;
    }
}

}  // namespace

void Open(const std::string& title, glm::ivec2 wantedSize) {
    size = wantedSize;
    // Otherwise SDL would also report each touch as a mouse event, and a finger would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Create(title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    visible = true;
    SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
    // The drawable may have more pixels than the size asked for, which is in window points.
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    SDL_GL_SetSwapInterval(1);
    OpenAccelerometer();
}

// Comes before `RequireContext`, which creates the hidden window at this size.
void UseOffscreen(glm::ivec2 wantedSize) { size = wantedSize; }
bool IsVisible() { return visible; }
glm::ivec2 Size() { return size; }

void RequireContext() {
    // A visible window's context serves as well, so this may be called repeatedly.
    if (context) return;
    // The override priority wins over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would otherwise turn an interrupt into a quit event, which `PumpEvents` does not read
    // without a visible window, and the program would not stop.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Nothing shows it, so it keeps its alpha: with it, the screen is read back in the order that it is kept in,
    // without a conversion of each pixel.
    Create("", SDL_WINDOW_HIDDEN, 8);
}

void PumpEvents() {
    if (!visible) return;
    // An installed filter gets text input even when no field of the game is being typed in.
    const bool wantsText = Input::IsTyping() || eventFilter;
    if (wantsText != (SDL_IsTextInputActive() == SDL_TRUE)) wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // A filter that returns true keeps the event from the game.
        if (!eventFilter || !eventFilter(&event)) Handle(event);
    }
    // Read again in each pump, so a resize needs no event of its own. Positions handled above
    // still used the earlier size.
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
}

void SetEventFilter(std::function<bool(const void*)> filter) { eventFilter = std::move(filter); }
void* NativeHandle() { return window; }

void Present() {
    if (visible) SDL_GL_SwapWindow(window);
}

// The context stays to the end of the process, since shared assets free their device memory as statics are destroyed.
void Close() {
    if (visible) SDL_HideWindow(window);
    // From here on `PumpEvents` and `Present` do nothing.
    visible = false;
}

}  // namespace ct::Window
