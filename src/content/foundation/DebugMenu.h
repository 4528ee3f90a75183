#pragma once

#include "platform/ui/Widget.h"

namespace ct {

/// The testers' screens, with the buttons that open them added to `buttons`. For a development build.
void AddDebugScreens(Widget buttons);

}  // namespace ct
