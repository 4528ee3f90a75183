#pragma once

#include <functional>
#include <string>

#include "platform/core/Math.h"

/// The window and its OpenGL ES 3 context, and the source of real input.
namespace ct::Window {

/// Opens a visible window; throws with the reason when it cannot.
void Open(const std::string& title, glm::ivec2 size);
/// Runs without a display, on a screen of this size. The context is made only when something is drawn.
void UseOffscreen(glm::ivec2 size);
bool IsVisible();
glm::ivec2 Size();
/// Makes sure that there is a context: whatever draws calls this first. Throws with the reason when it cannot.
void RequireContext();

/// Hands the window's events to the input layer.
void PumpEvents();
/// Lets the editor's panels see each SDL_Event first; true keeps it from the game.
void SetEventFilter(std::function<bool(const void* event)> filter);
/// The SDL_Window.
void* NativeHandle();
void Present();
void Close();

}  // namespace ct::Window
