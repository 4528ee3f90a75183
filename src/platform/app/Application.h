#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/Files.h"
#include "platform/core/Math.h"

/// The running program, as the game sees it.
namespace ct::Application {

/// In pixels.
Vec2 ScreenSize();
/// Ends the game after this frame, as closing the window does.
void Quit();
bool IsQuitting();
/// In the player's browser. `noBrowser` runs, in a later frame, when none took the address: when nothing could start
/// one, when it gave up, or in a windowless run, which has none.
void OpenUrl(const std::string& url, Action<> noBrowser = {});
/// Where this run keeps its files; the engine sets it.
Path& DataFolder();
/// At most 60.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

}  // namespace ct::Application
