#pragma once

#include <string_view>

/// Named axes and buttons: on-screen controls write them, and the game reads them by name.
namespace ct::VirtualInput {

/// 0 for an axis that nobody writes.
float Axis(std::string_view name);
bool Held(std::string_view name);
/// Each is true for one frame, for every reader.
bool Pressed(std::string_view name);
bool Released(std::string_view name);

void SetAxis(std::string_view name, float value);
void RemoveAxis(std::string_view name);
/// Written from a UI event, these show in the same frame; written later in a frame, in the next.
void Press(std::string_view name);
void Release(std::string_view name);
/// Stops holding the button without reporting a release.
void Cancel(std::string_view name);

/// The engine's steps: after the UI's events, and when a scene is unloaded.
void Advance();
void Reset();

}  // namespace ct::VirtualInput
