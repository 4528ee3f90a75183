#pragma once

#include "platform/ui/Controls.h"

namespace ct {

/// On an element of a ScrollRectSnap: raised when the list settles on it, or it is tapped.
class ScrollRectSnapElement : public Component {
public:
    Event<> onClickEvent;

    void Fields(FieldList& fields) override { CT_FIELDS(fields, onClickEvent); }
};

/// Turns the horizontal scroll view on its object into a carousel: once a released list has slowed down, it eases on to
/// the nearest element, and a tap on an element brings that one to the front. Elements must be
/// anchored to the content's left edge, as their anchored places are what the content is moved to.
class ScrollRectSnap : public Component, public PointerHandler {
public:
    float snapVelocityThreshold = 200;  ///< Canvas units per second.
    float snapSpeed = 15;               ///< Share of the remaining way per second.

    int WantedElement() const { return wantedElement; }
    /// An element that is not there is not moved to, and raises nothing.
    void AlignToElement(int id, bool immediately, bool invokeAction);
    void AlignToElement(Ref<UiRect> element, bool immediately, bool invokeAction);

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnFrame() override;
    void OnBeginDrag(const PointerEvent&) override { dragging = true; }
    void OnEndDrag(const PointerEvent&) override { dragging = false, rollingToPosition = true; }
    void OnPointerCancel(const PointerEvent&) override { dragging = false; }

private:
    ScrollView& scrollRect() const { return *Get<ScrollView>(); }
    Ref<UiRect> Wanted() const;
    void FindElements();
    void FindClosestElement();
    void LerpContent(bool immediately);
    void RaiseWanted() const;

    std::vector<Ref<UiRect>> elements;
    int wantedElement = 0;
    bool rollingToPosition = false;
    bool dragging = false;
    bool everAligned = false;
};

}  // namespace ct
