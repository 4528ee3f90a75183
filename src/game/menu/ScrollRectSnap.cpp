/*
 * Slides the scroll view's content until a wanted element is in front, and tells that element when
 * it has been chosen. Everything turns on wantedElement: a tap or a call to AlignToElement sets it
 * directly, while after a drag OnFrame waits for the list to slow down and takes the nearest one.
 * In frames with neither a drag nor a roll, the content eases towards it.
 */
#include "game/menu/ScrollRectSnap.h"

namespace ct {

void ScrollRectSnap::Fields(FieldList& fields) {
    CT_FIELDS(fields, snapVelocityThreshold, snapSpeed);
    CT_STATE_FIELDS(fields, wantedElement);
}

void ScrollRectSnap::OnStart() {
    // An alignment asked for before the start is kept; otherwise the list opens on its first
    // element without raising its event.
    if (!everAligned) AlignToElement(0, true, false);
}

void ScrollRectSnap::FindElements() {
    elements.clear();
    for (SceneObject* child : scrollRect().content->Object().Children()) {
        const Ref<UiRect> element = child->Get<UiRect>();
        // Inactive children are left out, so an element's id is its place among the active ones,
        // not among all children.
        if (!element || !child->ActiveSelf()) continue;
        Button& button = child->GetOrAdd<Button>();
        // The elements are gathered again on every alignment. Without this, each pass would add
        // one more handler to the same button.
        button.onClick.Clear();
        button.onClick.Subscribe(this, [this, element] { AlignToElement(element, false, true); });
        elements.push_back(element);
    }
}

void ScrollRectSnap::AlignToElement(int id, bool immediately, bool invokeAction) {
    FindElements();
    wantedElement = id;
    everAligned = true;
    if (immediately) LerpContent(true);
    if (invokeAction) RaiseWanted();
}

void ScrollRectSnap::AlignToElement(Ref<UiRect> element, bool immediately, bool invokeAction) {
    FindElements();
    const auto found = std::ranges::find(elements, element);
    // An element that is not in the list leaves the current target as it was.
    AlignToElement(found == elements.end() ? wantedElement : static_cast<int>(found - elements.begin()), immediately,
                   invokeAction);
}

void ScrollRectSnap::OnFrame() {
    if (rollingToPosition && std::abs(scrollRect().velocity.x) < snapVelocityThreshold) {
        // This also ends the roll, so the event is raised once for each release and easing can
        // begin in the same frame.
        FindClosestElement();
        RaiseWanted();
    }
    if (!dragging && !rollingToPosition) LerpContent(false);
}

Ref<UiRect> ScrollRectSnap::Wanted() const {
    return wantedElement >= 0 && wantedElement < std::ssize(elements) ? elements[wantedElement] : nullptr;
}

void ScrollRectSnap::FindClosestElement() {
    // Content moves left, to negative x, as the list advances, so sizes are compared without
    // signs. With elements at 0, 300 and 600 and the content at -310, the distances are 310, 10
    // and 290, and index 1 wins.
    const float offset = std::abs(scrollRect().content->AnchoredPosition().x);
    const auto closest = std::ranges::min_element(elements, {}, [offset](const Ref<UiRect>& element) {
        return element ? std::abs(std::abs(element->AnchoredPosition().x) - offset) : kInfinity;
    });
    wantedElement = elements.empty() ? -1 : static_cast<int>(closest - elements.begin());
    rollingToPosition = false;
}

void ScrollRectSnap::LerpContent(bool immediately) {
    if (!Wanted()) return;
    UiRect& content = *scrollRect().content;
    const Vec2 now = content.AnchoredPosition();
    // At a speed of 15, a frame of 0.02 s covers 0.3 of the way that is left, so the movement
    // slows as it nears the element. The height is kept.
    content.SetAnchoredPosition(
        {Lerp(now.x, -Wanted()->AnchoredPosition().x, immediately ? 1 : Time::Delta() * snapSpeed), now.y});
}

void ScrollRectSnap::RaiseWanted() const {
    if (!Wanted()) return;
    if (const Ref<ScrollRectSnapElement> element = Wanted()->Get<ScrollRectSnapElement>()) element->onClickEvent();
}

}  // namespace ct
