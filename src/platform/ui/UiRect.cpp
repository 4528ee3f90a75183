/*
 * Works out where widgets lie, and only when asked: a placed rectangle is kept until a global
 * version moves on. A change that can affect other widgets, or a new screen size, raises that
 * version. Refresh asks the parent for its size first, then uses the anchors or leaves the work to
 * the parent's layout group. Matrices built on the placed rectangles lead from local units up to
 * pixels.
 */
#include "platform/ui/UiRect.h"

#include "platform/app/Application.h"
#include "platform/ui/Controls.h"

namespace ct {
namespace {

constexpr Vec2 kReferenceSize{1280, 720};

// Starts above 0, the value SetAnchoredPosition stores to mark one rectangle as out of date.
uint64_t layoutVersion = 1;

uint64_t CurrentVersion() {
    static Vec2 screen;
    // Stores the new size and compares it with the old in one step, so a resized screen is noticed
    // at the next query.
    if (std::exchange(screen, Application::ScreenSize()) != Application::ScreenSize()) ++layoutVersion;
    return layoutVersion;
}

void Change(Vec2& field, Vec2 value) {
    // Setting the value a field already has keeps the layout, so setters may be called in every
    // frame.
    if (std::exchange(field, value) != value) UiRect::InvalidateLayout();
}

UiRect* ParentOf(const UiRect& rect) {
    // A canvas counts as a root even when its object sits below another widget.
    return rect.Siblings().isCanvas ? nullptr : UiRect::Of(rect.Object().Parent().Pointer());
}

}  // namespace

void UiRect::Fields(FieldList& fields) {
    CT_FIELDS(fields, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, flex, ignoreLayout);
}
void UiRect::InvalidateLayout() { ++layoutVersion; }
void UiRect::SetAnchors(Vec2 min, Vec2 max) { Change(anchorMin, min), Change(anchorMax, max); }
void UiRect::SetPivot(Vec2 value) { Change(pivot, value); }
void UiRect::SetAnchoredPosition(Vec2 value) {
    // Its children are placed within it, a layout places its children by their sizes alone, and a parent's size depends
    // on the sizes of what it holds: so where one stands changes only its own place, as a map's markers move each
    // frame, which would otherwise lay out the whole of the screen again in every frame.
    if (std::exchange(anchoredPosition, value) != value) placedVersion = 0;
}
void UiRect::SetSizeDelta(Vec2 value) { Change(sizeDelta, value); }

UiRect* UiRect::Of(const SceneObject* object) {
    if (!object) return nullptr;
    const auto found = std::ranges::find(object->Components(), &ComponentType::Of<UiRect>(),
                                         [](const Component* it) { return &it->Type(); });
    return found == object->Components().end() ? nullptr : static_cast<UiRect*>(*found);
}

const UiRect::Parts& UiRect::Siblings() const {
    // Components are only ever added at the end, so the count and the last one tell whether any came or went.
    const std::vector<Component*>& components = Object().Components();
    if (partsCount == components.size() && (components.empty() || partsLast.Target() == components.back()))
        return parts;
    partsCount = components.size();
    partsLast = components.empty() ? nullptr : components.back();
    parts = {Get<Graphic>().Pointer(),
             Get<Control>().Pointer(),
             Get<CanvasGroup>().Pointer(),
             Get<LayoutGroup>().Pointer(),
             Get<UiMask>().Pointer(),
             static_cast<bool>(Get<Canvas>()),
             std::ranges::any_of(components, [](Component* it) { return dynamic_cast<PointerHandler*>(it); })};
    return parts;
}

float UiRect::PreferredWidth() const {
    // Zero or less means that no width was given. A label is then measured without a limit, so it
    // breaks only at its own line breaks.
    if (sizeDelta.x > 0) return sizeDelta.x;
    if (auto* label = dynamic_cast<Label*>(Siblings().graphic)) return label->Measure(kInfinity).x;
    return Siblings().layout ? Siblings().layout->ContentWidth() : 0;
}

float UiRect::PreferredHeight(float width) const {
    if (sizeDelta.y > 0) return sizeDelta.y;
    if (auto* label = dynamic_cast<Label*>(Siblings().graphic)) return label->Measure(width).y;
    return Siblings().layout ? Siblings().layout->ContentHeight(width) : 0;
}

void UiRect::Refresh() const {
    const uint64_t version = CurrentVersion();
    if (placedVersion == version && Object().ActiveInHierarchy()) return;  // Inactive objects report no changes.
    const UiRect* parent = ParentOf(*this);
    const Vec2 room = parent ? parent->Size() : Application::ScreenSize() / Canvas::PixelsPerUnit();
    if (const LayoutGroup* layout = parent ? parent->Siblings().layout : nullptr;
        layout && !ignoreLayout && Object().ActiveSelf()) {
        // The group places its children together. One that is switched off itself, or ignores the
        // layout, goes by its anchors below.
        return layout->Arrange(room, version);
    }
    // Anchors that lie apart stretch the widget: from 0 to 1 in a room of 1280, a sizeDelta of -48
    // gives 1232.
    Vec2 size = Siblings().isCanvas ? room : room * (anchorMax - anchorMin) + sizeDelta;
    // A size of 0 between equal anchors means to fit the content. The width comes first, because
    // the height of wrapped text depends on it.
    if (size.x == 0 && anchorMin.x == anchorMax.x) size.x = PreferredWidth();
    if (size.y == 0 && anchorMin.y == anchorMax.y) size.y = PreferredHeight(size.x);
    // Puts the pivot at the anchor point plus the offset. With room 1280, anchors and pivot at
    // 0.5, an offset of 10 and size 200, the corner is 640 + 10 - 100 = 550.
    const Vec2 corner = room * glm::mix(anchorMin, anchorMax, pivot) + anchoredPosition - size * pivot;
    placed = {corner.x, corner.y, size.x, size.y};
    placedVersion = version;
}

Vec2 UiRect::AnchoredPosition() const {
    const UiRect* parent = ParentOf(*this);
    if (!parent || !parent->Siblings().layout) return anchoredPosition;
    Refresh();
    // A layout group does not go by the stored field, so the offset is worked back from the placed
    // rectangle, reversing the sum in Refresh.
    return placed.Min() + placed.Size() * pivot - parent->Size() * glm::mix(anchorMin, anchorMax, pivot);
}

Vec2 UiRect::Size() const {
    Refresh();
    return placed.Size();
}

Rect UiRect::LocalRect() const {
    const Vec2 size = Size();
    // Local coordinates start at the pivot: a width of 200 with pivot 0.5 runs from -100 to 100.
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Mat3 UiRect::ToParent() const {
    const UiRect* parent = ParentOf(*this);
    const Rect local = LocalRect();  // Lays it out, which must happen before `placed` is read.
    // Moves from corner to pivot, and from the parent's corner to its pivot. A child 200 wide,
    // placed at 550 in a parent 1280 wide, both with pivot 0.5, gets 550 + 100 - 640 = 10.
    const Vec2 origin = placed.Min() - local.Min() + (parent ? parent->LocalRect().Min() : Vec2{});
    const Mat3 turn = glm::mat3_cast(Object().LocalRotation());
    const Vec3 scale = Object().LocalScale();
    // Only the root turns units into pixels; doing so at each level would multiply the scale again
    // and again.
    const float toPixels = parent ? 1 : Canvas::PixelsPerUnit();
    return {Vec3(Vec2(turn[0]) * scale.x * toPixels, 0), Vec3(Vec2(turn[1]) * scale.y * toPixels, 0),
            Vec3(origin * toPixels, 1)};
}

Mat3 UiRect::ToScreen() const { return ParentOf(*this) ? ParentOf(*this)->ToScreen() * ToParent() : ToParent(); }
Vec2 UiRect::LocalToScreen(Vec2 local) const { return ToScreen() * Vec3(local, 1); }
Vec2 UiRect::ScreenToLocal(Vec2 pixel) const { return glm::inverse(ToScreen()) * Vec3(pixel, 1); }

Rect UiRect::ScreenRect() const {
    const UiRect* parent = ParentOf(*this);
    return ScreenRectUnder(parent ? parent->ToScreen() : Mat3(1));
}

// Spares a caller that already has the parent's matrix the climb to the root. For a turned widget
// the result is the upright box around it.
Rect UiRect::ScreenRectUnder(const Mat3& parentToScreen) const {
    const Rect local = LocalRect();
    // The third coordinate is 1 because the 3x3 matrix keeps its shift in the third column, also
    // after it is widened to Mat4.
    const Bounds box =
        Bounds{Vec3(local.Min(), 1), Vec3(local.Max(), 1)}.Transformed(Mat4(parentToScreen * ToParent()));
    return {box.min.x, box.min.y, box.Size().x, box.Size().y};
}

void UiRect::SetScreenPosition(Vec2 pixel) {
    // Brings the pivot to the pixel by taking off the parent's anchor point. A root has no parent
    // to be placed in and stays as it is.
    if (const UiRect* parent = ParentOf(*this))
        SetAnchoredPosition(parent->ScreenToLocal(pixel) - parent->LocalRect().Min() -
                            parent->Size() * glm::mix(anchorMin, anchorMax, pivot));
}

void Canvas::Fields(FieldList& fields) { CT_FIELDS(fields, sortOrder); }

float Canvas::PixelsPerUnit() {
    const Vec2 ratio = Application::ScreenSize() / kReferenceSize;
    // The smaller ratio keeps the whole reference area on the screen: 1920 by 1200 gives 1.5 and
    // 1.67, so 1.5, and the canvas is 800 units high.
    return std::min(ratio.x, ratio.y);
}

void CanvasGroup::Fields(FieldList& fields) { CT_FIELDS(fields, alpha, interactable, blocksTouches); }

}  // namespace ct
