#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// One finger on a widget. Positions are pixels from the bottom left.
struct PointerEvent {
    int touchId = 0;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
};

/// A second base for a component that wants touches. A touch goes to the handlers on the nearest object, at or above
/// the widget that it landed on, that has any. Several fingers work at once.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Lifted over the widget that it went down on, without having scrolled anything.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// The widget was hidden or disabled while held, or a scroll view took the touch: no release and no click follow.
    virtual void OnPointerCancel(const PointerEvent&) {}
    /// False lets a scroll view above take a touch that starts to move.
    virtual bool KeepsDrag() const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace ct
