#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace ct {

/// A visible text or control, as the pilot reports it.
struct WidgetInfo {
    std::string path;
    std::string text;        ///< For a control, its first label's or its field's.
    Rect rect;               ///< Pixels.
    bool pressable = false;  ///< False also when something covers it.
    float textScale = 1;     ///< For a text, the share of its size it shows at: 0 when it does not fit even shrunk.
};

namespace Ui {

/// Whether a touch there would go to a widget.
bool IsOverWidget(Vec2 pixel);
std::vector<WidgetInfo> VisibleWidgets();

/// Whether that touch went to a widget when it came down.
bool TookTouch(int touchId);

// The engine's steps.

/// Turns this frame's touches, keys and text into widget events.
void DispatchInput();
/// Lays this frame's widgets out into triangles, before the scene is drawn: a letter shown for the first time is drawn
/// into the glyph texture then, while the device reads nothing from it, rather than waiting for the scene to be done.
void Lay();
/// Draws what Lay laid out, over the scene; lays it out first where Lay was not called.
void Draw();

}  // namespace Ui
}  // namespace ct
