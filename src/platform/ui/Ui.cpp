/*
 * Flattens the active canvases into one back-to-front list of widgets with their matrix, tint and
 * clip; drawing reads it forwards, hit tests backwards. DispatchInput follows each finger or
 * shortcut key as a Press and sends its events to the handlers on the target object. Lay turns the
 * list into triangles, and Draw sends them. The list is shared and holds plain pointers, so it
 * must be gathered again once handlers have run.
 */
#include "platform/ui/Ui.h"

#include <ranges>

#include "platform/app/Application.h"
#include "platform/render/Glyphs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/QuadBatch.h"

namespace ct::Ui {
namespace {

constexpr float kDragUnits = 10;
constexpr float kHeldShade = 0.72f;
constexpr float kDisabledAlpha = 0.38f;

/// A widget as it lies on the screen, with what it inherits from those above it.
struct Shown {
    UiRect* rect;
    Mat3 toScreen;
    Color tint = kWhite;
    Rect clip;
    bool blocksTouches = true;
};

/// A finger, or a shortcut key, that is down on a widget.
struct Press {
    PointerEvent event;
    Ref<SceneObject> target;  ///< Empty when the widget has no use for it.
    Key key = Key::None;
    bool dragging = false;
};

std::vector<Shown> shown;  // Back to front.
std::vector<Press> presses;
QuadBatch batch;
/// The glyph texture's generation when the widgets were laid out for drawing; -1 when they were not.
int laidOutIn = -1;

Rect WholeScreen() { return {0, 0, Application::ScreenSize().x, Application::ScreenSize().y}; }

Rect Overlap(Rect a, Rect b) {
    const Vec2 low = glm::max(a.Min(), b.Min()), size = glm::max(glm::min(a.Max(), b.Max()) - low, 0.f);
    return {low.x, low.y, size.x, size.y};
}

// The state comes by value, so what a widget adds to it reaches its children but not its siblings.
void Gather(UiRect& rect, Shown state) {
    const UiRect::Parts& parts = rect.Siblings();
    state.rect = &rect;
    state.toScreen = state.toScreen * rect.ToParent();
    if (parts.group) state.tint.a *= Clamp01(parts.group->alpha), state.blocksTouches &= parts.group->blocksTouches;
    if (parts.control && parts.control->IsHeld()) state.tint = state.tint.Shaded(kHeldShade);
    if (parts.control && !parts.control->interactable) state.tint.a *= kDisabledAlpha;
    shown.push_back(state);
    // Frees only this widget from the masks above; its children still take their clip from
    // `state`.
    if (parts.graphic && !parts.graphic->maskable) shown.back().clip = WholeScreen();
    // Comes after the push, so a mask cuts what is below it and not its own graphic.
    if (parts.mask && parts.mask->Enabled()) state.clip = Overlap(state.clip, rect.ScreenRect());
    for (const SceneObject* child : rect.Object().Children()) {
        // A nested canvas is skipped because GatherAll starts from it separately. An object
        // without a UiRect ends the descent.
        if (UiRect* below = child->ActiveInHierarchy() ? UiRect::Of(child) : nullptr;
            below && !below->Siblings().isCanvas)
            Gather(*below, state);
    }
}

void GatherAll() {
    static std::vector<std::pair<int, size_t>> order;
    const std::vector<Canvas*>& canvases = ActiveList<Canvas>::All();
    order.clear();
    shown.clear();
    // The index settles ties, so canvases with equal sortOrder keep the order of the list.
    for (size_t i = 0; i < canvases.size(); ++i) order.emplace_back(canvases[i]->sortOrder, i);
    std::ranges::sort(order);
    for (const auto& [sortOrder, index] : order) {
        if (UiRect* rect = UiRect::Of(&canvases[index]->Object())) Gather(*rect, {.clip = WholeScreen()});
    }
}

/// Among those last gathered.
SceneObject* WidgetAt(Vec2 pixel) {
    for (const auto& widget : std::views::reverse(shown)) {
        const UiRect::Parts& parts = widget.rect->Siblings();
        const bool solid =
            parts.handlesPointer || (parts.graphic && parts.graphic->Enabled() && parts.graphic->blocksTouches);
        // The clip is tested in pixels and the widget in its own units, so a turned widget is hit
        // on its true shape and not on the box around it.
        if (solid && widget.blocksTouches && widget.clip.Contains(pixel) &&
            widget.rect->LocalRect().Contains(glm::inverse(widget.toScreen) * Vec3(pixel, 1)))
            return &widget.rect->Object();
    }
    return nullptr;
}

// Reads the list as it stands, so the caller must have gathered. Objects on the way up that have
// no UiRect are stepped over.
Ref<SceneObject> HandlerAt(Vec2 pixel) {
    Ref<SceneObject> object = WidgetAt(pixel);
    while (object && !(UiRect::Of(&*object) && UiRect::Of(&*object)->Siblings().handlesPointer))
        object = object->Parent();
    return object;
}

// The object must have a UiRect. Without a Control beside it, being active is enough.
bool IsUsable(const Ref<SceneObject>& object) {
    if (!object || !object->ActiveInHierarchy()) return false;
    const Control* control = UiRect::Of(&*object)->Siblings().control;
    return !control || control->IsUsable();
}

// Tests a single point, the middle of the part on the screen: a control from -100 to 60 pixels
// across is tested at 30. It needs a gathered list, for HandlerAt.
bool IsPressable(const Control& control) {
    const Rect area = control.Get<UiRect>()->ScreenRect();
    return control.IsUsable() && HandlerAt(Overlap(area, WholeScreen()).Center()).Pointer() == &control.Object();
}

void Send(const Press& press, void (PointerHandler::*callback)(const PointerEvent&)) {
    // The target and the count are checked again in each round, since a callback may destroy the
    // object or change its components.
    for (size_t i = 0; press.target && i < press.target->Components().size(); ++i) {
        Component* component = press.target->Components()[i];
        auto* handler = dynamic_cast<PointerHandler*>(component);
        // A cancel also reaches disabled components, as being disabled can be the very reason for
        // it.
        if (handler && (component->IsActiveAndEnabled() || callback == &PointerHandler::OnPointerCancel))
            Guarded([&] { (handler->*callback)(press.event); });
    }
}

void Begin(Press press) {
    const Ref<InputField> field = InputField::Focused();
    // The focused field lets go before the new target hears of the press, unless the press is on
    // that field.
    if (field && press.target.Pointer() != &field->Object()) Guarded([&] { field->LoseFocus(); });
    if (!IsUsable(press.target)) press.target = {};
    Send(press, &PointerHandler::OnPointerDown);
    // Kept even without a target, so that TookTouch still answers for a touch on a disabled or
    // plain widget.
    presses.push_back(press);
}

void BeginDrag(Press& press) {
    press.dragging = true;
    // One handler that keeps its drag is enough to hold the touch back from a scroll view.
    const bool kept =
        press.target && std::ranges::any_of(press.target->Components(), [](Component* component) {
            return dynamic_cast<PointerHandler*>(component) && dynamic_cast<PointerHandler*>(component)->KeepsDrag();
        });
    GatherAll();
    // Looks where the finger came down, not where it is now, as it may have left the scroll view
    // already.
    const SceneObject* under = WidgetAt(press.event.pressPosition);
    if (const Ref<ScrollView> view = under && !kept ? under->GetInParents<ScrollView>() : nullptr;
        view && view->IsUsable()) {
        // The old target must hear of the cancel before it is replaced. The view then gets
        // OnBeginDrag without an OnPointerDown for this touch.
        Send(press, &PointerHandler::OnPointerCancel);
        press.target = view->Object();
    }
    Send(press, &PointerHandler::OnBeginDrag);
}

/// False once the press is over.
bool Follow(Press& press) {
    const Touch* touch = press.key == Key::None ? Input::FindTouch(press.event.touchId) : nullptr;
    // Presses are followed before new ones begin, so a touch that has just begun cannot be the one
    // this press started with.
    if (touch && touch->phase == TouchPhase::Began) return false;  // The next touch with the same id.
    if (press.target && !IsUsable(press.target)) {
        Send(press, &PointerHandler::OnPointerCancel);
        // Only the target goes; the press stays, so the finger counts as taken until it is lifted.
        press.target = {};
    }
    if (touch) {
        press.event.position = touch->position;
        press.event.delta = touch->delta;
        // The threshold grows with the canvas: at 1.5 pixels per unit a finger has to move more
        // than 15 pixels. OnDrag can follow OnBeginDrag in the same frame.
        if (!press.dragging &&
            Distance(touch->position, press.event.pressPosition) > kDragUnits * Canvas::PixelsPerUnit())
            BeginDrag(press);
        if (press.dragging && touch->delta != Vec2{}) Send(press, &PointerHandler::OnDrag);
        if (touch->phase != TouchPhase::Ended) return true;
    } else if (press.key == Key::None || Input::KeyHeld(press.key)) {
        return press.key != Key::None;
    }
    GatherAll();
    // Decided before any event goes out, since those handlers may move or hide widgets. A key has
    // no position to check, and a scroll view that was dragged gets no click.
    const bool clicked = press.target && (!touch || HandlerAt(touch->position) == press.target) &&
                         !(press.dragging && press.target->Get<ScrollView>());
    if (press.dragging) Send(press, &PointerHandler::OnEndDrag);
    Send(press, &PointerHandler::OnPointerUp);
    if (clicked) Send(press, &PointerHandler::OnPointerClick);
    // The press may stay in the list for the rest of this frame, and must not send anything more.
    press.target = {};
    return touch != nullptr;  // An ended touch still counts as taken in its last frame.
}

void BeginShortcuts() {
    const std::vector<Control*>& controls = ActiveList<Control>::All();
    for (Key key = Key::A; key != Key::Count; key = static_cast<Key>(static_cast<int>(key) + 1)) {
        if (!Input::KeyPressed(key)) continue;
        // Gathered for each pressed key, because the handlers of the key before may have changed
        // the widgets.
        GatherAll();
        const auto found = std::ranges::find_if(
            controls, [key](const Control* it) { return it->shortcut == key && IsPressable(*it); });
        if (found == controls.end()) continue;
        const Vec2 middle = (*found)->Get<UiRect>()->ScreenRect().Center();
        // The negated key serves as touch id, which keeps it apart from ids of zero and up; Follow
        // goes by `key` instead.
        Begin({{-static_cast<int>(key), middle, {}, middle}, (*found)->Object(), key});
    }
}

std::string TextOf(const Control& control) {
    if (const auto* field = dynamic_cast<const InputField*>(&control)) return field->label->Text();
    // A scroll view reports no text, as the first label found in it would belong to its contents.
    const Ref<Label> label =
        dynamic_cast<const ScrollView*>(&control) ? nullptr : control.Object().GetInChildren<Label>();
    return label ? label->Text() : "";
}

}  // namespace

bool IsOverWidget(Vec2 pixel) {
    GatherAll();
    return WidgetAt(pixel) != nullptr;
}

bool TookTouch(int touchId) {
    return std::ranges::any_of(presses, [touchId](const Press& press) { return press.event.touchId == touchId; });
}

std::vector<WidgetInfo> VisibleWidgets() {
    std::vector<WidgetInfo> widgets;
    GatherAll();
    for (const Shown& it : shown) {
        const UiRect::Parts& parts = it.rect->Siblings();
        auto* label = dynamic_cast<Label*>(parts.graphic);
        // Lets through whatever handles touches, and of the rest only enabled labels with a text
        // that is not fully transparent.
        if (!parts.handlesPointer &&
            !(label && label->Enabled() && !label->Text().empty() && it.tint.a * label->color.a > 0))
            continue;
        const Rect area = Overlap(it.rect->ScreenRect(), it.clip);
        if (area.width <= 0 || area.height <= 0) continue;
        SceneObject& object = it.rect->Object();
        // Tested at the middle of the part left by the clip, so a row half scrolled out of view
        // can still be pressable.
        const bool pressable =
            parts.handlesPointer && IsUsable(object) && HandlerAt(area.Center()).Pointer() == &object;
        widgets.push_back({object.HierarchyPath(),
                           label           ? label->Text()
                           : parts.control ? TextOf(*parts.control)
                                           : "",
                           area, pressable, label ? label->FittedScale() : 1});
    }
    return widgets;
}

void DispatchInput() {
    if (const Ref<InputField> field = InputField::Focused())
        Guarded([&] { field->IsUsable() ? field->ReadKeyboard() : field->LoseFocus(); });
    // Runs before new touches are taken in, so an old press with a reused id is gone when its
    // successor is added.
    for (size_t i = 0; i < presses.size();) {
        if (Follow(presses[i])) {
            ++i;
        } else {
            presses.erase(presses.begin() + static_cast<long>(i));
        }
    }
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Began) continue;
        if (IsOverWidget(touch.position)) {
            Begin({{touch.id, touch.position, {}, touch.position}, HandlerAt(touch.position)});
        } else if (const Ref<InputField> field = InputField::Focused()) {
            // A touch beside all widgets makes no press, so TookTouch is false for it; it only
            // ends text entry.
            Guarded([&] { field->LoseFocus(); });
        }
    }
    BeginShortcuts();
    if (Input::Wheel() != 0 && IsOverWidget(Input::PointerPosition())) {
        // The widget cannot be null here: IsOverWidget has just gathered and found one at the same
        // position.
        if (const Ref<ScrollView> view = WidgetAt(Input::PointerPosition())->GetInParents<ScrollView>())
            view->ScrollByWheel(Input::Wheel());
    }
}

void Lay() {
    GatherAll();
    batch.Clear();
    for (const Shown& it : shown) {
        Graphic* graphic = it.rect->Siblings().graphic;
        // A scale of zero flattens the widget to nothing and would leave its matrix without an
        // inverse.
        if (!graphic || !graphic->Enabled() || it.tint.a * graphic->color.a <= 0 || glm::determinant(it.toScreen) == 0)
            continue;
        batch.SetClip(it.clip);
        batch.toScreen = it.toScreen;
        graphic->Draw(batch, it.rect->LocalRect(), it.tint);
    }
    // Lets go of the last texture, so the batch's parts alone hold it until they are drawn.
    batch.SetTexture(nullptr);
    laidOutIn = Glyphs::Generation();
}

void Draw() {
    // Once the glyph texture has started anew, what was laid out points at letters that are gone.
    if (laidOutIn != Glyphs::Generation()) Lay();
    batch.Draw();
    // The batch is empty now, so another Draw without Lay must lay out again.
    laidOutIn = -1;
}

}  // namespace ct::Ui
