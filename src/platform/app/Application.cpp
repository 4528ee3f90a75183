#include "platform/app/Application.h"

#include <SDL.h>

#include "platform/app/Window.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace ct::Application {
namespace {

bool quitting = false;
int targetFrameRate = Time::kHighestFrameRate;

}  // namespace

Vec2 ScreenSize() { return Vec2(Window::Size()); }
void Quit() { quitting = true; }
bool IsQuitting() { return quitting; }
void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate =
        framesPerSecond > 0 ? std::min(framesPerSecond, Time::kHighestFrameRate) : Time::kHighestFrameRate;
}
int TargetFrameRate() { return targetFrameRate; }

void OpenUrl(const std::string& url) {
    Log::Info("Opening {}", url);
    if (Window::IsVisible() && SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

Path& DataFolder() {
    static Path folder;
    return folder;
}

}  // namespace ct::Application
