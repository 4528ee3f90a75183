#pragma once

#include "platform/ui/Widget.h"

namespace ct {

/// The menu's dressing room, with its controller and its stand in the garage. Returns the hidden page.
Widget AddCharacterScreen(Widget canvas);

}  // namespace ct
