#pragma once

#include "platform/scene/ActiveList.h"
#include "platform/scene/Component.h"

namespace ct {

class CanvasGroup;
class Control;
class Graphic;
class LayoutGroup;
class UiMask;

/// The rectangle of a UI object, placed against its parent's by anchors, in canvas units with y up. The object's own
/// local scale and its rotation about z apply about the pivot.
class UiRect : public Component {
public:
    void Fields(FieldList& fields) override;
    bool IsFacility() const override { return true; }

    /// Shares of the parent's rectangle. Where they differ, the rectangle stretches with it.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    /// The size beyond that which the anchors span. Where they span nothing, 0 means as large as the content.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);

    // These lay out first whatever is out of date, also on inactive objects.

    Vec2 Size() const;
    /// The upright rectangle around it, in pixels.
    Rect ScreenRect() const;
    /// The same for one of many children of a parent whose ToScreen() the caller works out once.
    Rect ScreenRectUnder(const Mat3& parentToScreen) const;
    /// Local points count from the pivot.
    Vec2 ScreenToLocal(Vec2 pixel) const;
    Vec2 LocalToScreen(Vec2 local) const;
    Rect LocalRect() const;
    /// Moves the pivot there.
    void SetScreenPosition(Vec2 pixel);
    /// From local points to the parent's, or to pixels for a canvas.
    Mat3 ToParent() const;
    /// From local points to pixels.
    Mat3 ToScreen() const;

    /// In a row or column: its share of the space that is left over.
    float flex = 0;
    /// Placed by its anchors even inside a layout group.
    bool ignoreLayout = false;

    /// Call after changing a field that layout reads, here or in a LayoutGroup or Label.
    static void InvalidateLayout();
    void OnChildrenChanged() override { InvalidateLayout(); }

    /// The other UI components of its object; null where there is none.
    struct Parts {
        Graphic* graphic = nullptr;
        Control* control = nullptr;
        CanvasGroup* group = nullptr;
        LayoutGroup* layout = nullptr;
        UiMask* mask = nullptr;
        bool isCanvas = false;
        bool handlesPointer = false;
    };
    const Parts& Siblings() const;
    /// Null for an object that is no widget.
    static UiRect* Of(const SceneObject* object);

private:
    friend class LayoutGroup;

    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    void Refresh() const;

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta;

    mutable Rect placed;  ///< From the parent's bottom left corner.
    mutable uint64_t placedVersion = 0;
    mutable Parts parts;
    mutable size_t partsCount = 0;
    mutable AnyRef partsLast;
};

/// Places the active children of its object. A child without a size along a row or column is as long as its content;
/// one without a size across it is stretched.
class LayoutGroup : public Component {
public:
    enum class Kind { Row, Column, Grid };

    void Fields(FieldList& fields) override;
    bool IsFacility() const override { return true; }

    Kind kind = Kind::Column;
    float spacing = 0;
    Vec2 padding;
    Vec2 alignment{0.5f};  ///< Where the children gather, as shares of the free space from the bottom left.
    int columns = 1;       ///< A grid's; they share its width.
    float rowHeight = 64;  ///< A grid's.

private:
    friend class UiRect;

    float ContentWidth() const;
    float ContentHeight(float width) const;
    void Arrange(Vec2 size, uint64_t version) const;
    template <class Visit>
    void EachChild(Visit visit) const;
    template <class Length>
    std::pair<float, float> SpareAndFlex(float room, Length length) const;
    float WidthOf(const UiRect& child, float innerWidth) const;
};

/// The top of a tree of widgets. It fills the screen, and is 720 units high and at least 1280 wide (on a screen
/// narrower than 16:9, 1280 wide and higher).
class Canvas : public Component {
public:
    void Fields(FieldList& fields) override;
    bool IsFacility() const override { return true; }

    int sortOrder = 0;  ///< Higher lies on top.

    static float PixelsPerUnit();
    void OnEnable() override { ActiveList<Canvas>::Join(this); }
    void OnDisable() override { ActiveList<Canvas>::Leave(this); }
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
