#pragma once

#include "platform/ui/Widget.h"

namespace ct {

// Each adds a hidden page to the menu's canvas and returns it. Their controllers go on objects of their own.

/// The owned cars and the dealer.
Widget AddCarsScreen(Widget canvas);
Widget AddTuningScreen(Widget canvas);

// The tuning screen's tabs.
Widget AddPerformanceTab(Widget page);
Widget AddAppearanceTab(Widget page);
Widget AddWheelsTab(Widget page);

}  // namespace ct
