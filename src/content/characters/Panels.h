#pragma once

#include "platform/ui/Widget.h"

/// The parts of the HUD that belong to the character. Each returns what it added.
namespace ct {

/// The walking stick's half of the screen and the camera's. They fill `parent`, so they go in before its buttons.
Widget AddWalkingControls(Widget parent);
/// The screen is returned hidden; its controller and view go on `parent`, which must always be active.
Widget AddInventoryScreen(Widget parent);
/// Returns the round button, for the caller to place. The panel opens at the bottom of the canvas, the bubbles float
/// on it, and the controller sits there too.
Widget AddEmotionsPanel(Widget parent);
/// Returns the round button, for the caller to place. The panel opens at the bottom of the canvas.
Widget AddGesturesPanel(Widget parent);

}  // namespace ct
