#pragma once

#include "platform/ui/Widget.h"

namespace ct {

/// The house editor: its controller, the plot far from the garage on which it shows a house, and its page, which is
/// returned hidden.
Widget AddHouseScreen(Widget canvas);

}  // namespace ct
