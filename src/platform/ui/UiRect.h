#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// The rectangle of a UI object, placed against its parent's by anchors, in canvas units with y up. The object's own
/// local scale and its rotation about z apply about the pivot.
class UiRect : public Component {
public:
    void Fields(FieldList& fields) override;
    bool IsFacility() const override { return true; }

    /// Shares of the parent's rectangle. Where they differ, the rectangle stretches with it.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const;
    void SetPivot(Vec2 value);
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    /// The size beyond that which the anchors span.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 value);

    // These lay out first whatever is out of date, also on inactive objects.

    Vec2 Size() const;
    /// The upright rectangle around it, in pixels.
    Rect ScreenRect() const;
    /// Local points count from the pivot.
    Vec2 ScreenToLocal(Vec2 pixel) const;
    Vec2 LocalToScreen(Vec2 local) const;
};

/// The top of a tree of widgets. It fills the screen, and is 720 units high and at least 1280 wide (on a screen
/// narrower than 16:9, 1280 wide and higher).
class Canvas : public Component {
public:
    void Fields(FieldList& fields) override;
    bool IsFacility() const override { return true; }

    int sortOrder = 0;  ///< Higher lies on top.

    float PixelsPerUnit() const;
};

/// Fades or disables everything at and below its object.
class CanvasGroup : public Component {
public:
    void Fields(FieldList& fields) override;
    bool IsFacility() const override { return true; }

    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;
};

/// Cuts what is below its object to its rectangle.
class UiMask : public Component {
public:
    bool IsFacility() const override { return true; }
};

}  // namespace ct
