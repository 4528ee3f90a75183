#pragma once

#include "platform/ui/Widget.h"

namespace ct {

/// The ad ladder's page, hidden. Its controller gets an object of its own.
Widget AddAdWatchScreen(Widget canvas);
/// The button of the limited offer, for the caller to place.
Widget AddLimitedOffer(Widget home);

}  // namespace ct
