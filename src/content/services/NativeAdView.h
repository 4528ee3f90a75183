#pragma once

#include "platform/ui/Widget.h"

namespace ct {

/// A hidden strip with a NativeAdUI, 72 units high. Outside a column it needs a place and a width of 500 or more.
Widget AddNativeAdView(Widget parent);

}  // namespace ct
