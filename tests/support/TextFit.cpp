/*
 * Picks out the widgets whose text was shrunk below the smallest readable scale, and reports each
 * as a test failure.
 */
#include "support/TextFit.h"

#include <gtest/gtest.h>

#include <string_view>

#include "platform/core/Format.h"

namespace ct {

std::vector<std::string> BadlyFittedTexts(const std::vector<WidgetInfo>& widgets) {
    std::vector<std::string> bad;
    for (const WidgetInfo& widget : widgets) {
        // A scale of exactly the limit still passes.
        if (widget.textScale >= kSmallestReadableTextScale) continue;
        bad.push_back(Format("{} \"{}\" at {:.2f}", widget.path, widget.text, widget.textScale));
    }
    return bad;
}

void ExpectTextsFit(const std::vector<WidgetInfo>& widgets, std::string_view screen) {
    // ADD_FAILURE does not stop the test, so one run names every bad text.
    for (const std::string& text : BadlyFittedTexts(widgets))
        ADD_FAILURE() << "Text does not fit on " << screen << ": " << text;
}

}  // namespace ct
