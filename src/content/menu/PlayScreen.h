#pragma once

#include "platform/ui/Widget.h"

namespace ct {

/// The play screen with its five pages, hidden. Its controller and view get an object of their own.
Widget AddPlayScreen(Widget canvas);

}  // namespace ct
