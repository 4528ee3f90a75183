#pragma once

#include "platform/ui/Widget.h"

namespace ct {

/// Adds the sticker editor to the tuning screen as a hidden tab, and returns that. The car stands at the origin.
Widget AddStickersScreen(Widget page);

}  // namespace ct
