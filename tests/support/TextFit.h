#pragma once

#include <string>
#include <vector>

#include "platform/ui/Ui.h"

namespace ct {

/// Below this share of its size a shrunk text reads as broken as a clipped one: on a 1024x768 screen a body text of
/// 24 units would come out smaller than the smallest caption the theme uses.
constexpr float kSmallestReadableTextScale = 0.7f;

/// Each visible text that does not fit its box, or fits only when shrunk past reading, as "path "text" at 0.62".
std::vector<std::string> BadlyFittedTexts(const std::vector<WidgetInfo>& widgets);

/// Fails the test once for each such text on the screen called `screen`.
void ExpectTextsFit(const std::vector<WidgetInfo>& widgets, std::string_view screen);

}  // namespace ct
