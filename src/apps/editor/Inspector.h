#pragma once

#include "apps/editor/Editor.h"

namespace ct {

/// The name under which an object is dragged from the hierarchy onto a reference; it carries a Ref<SceneObject>.
constexpr const char* kObjectPayload = "SceneObject";

/// Fills the current panel with the selection: its pose, and each component's fields, buttons and menu entries.
void ShowInspector(Editor& editor);

}  // namespace ct
