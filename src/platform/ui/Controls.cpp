/*
 * Turns pointer events, typed keys and calls from code into the state of the controls, and raises
 * their handlers when it changes. Buttons count the touches on them and pass the result to
 * VirtualInput. Slider and text changes go through SetValue and SetText, which limit the value
 * before anyone hears of it. One text field at a time has the focus, and a scroll view gathers the
 * frame's drags and applies them in OnLateFrame.
 */
#include "platform/ui/Controls.h"

#include "platform/core/Utf8.h"
#include "platform/input/VirtualInput.h"

namespace ct {

void Control::Fields(FieldList& fields) { CT_FIELDS(fields, interactable, shortcut); }

// The walk starts at the control's own object and goes up to the root; a single group that is not
// interactable is enough to refuse.
bool Control::IsUsable() const {
    for (Ref<SceneObject> above = Object(); above; above = above->Parent()) {
        const UiRect* rect = UiRect::Of(&*above);
        if (rect && rect->Siblings().group && !rect->Siblings().group->interactable) return false;
    }
    return interactable && IsActiveAndEnabled();
}

void Button::Fields(FieldList& fields) {
    Control::Fields(fields);
    CT_FIELDS(fields, onClick, onDown, onUp, virtualButton, virtualAxis, axisValue);
}

// Each pass cancels one touch, and the last one lets go of the virtual button and axis, without
// onUp.
void Button::OnDisable() {
    Control::OnDisable();
    while (IsHeld()) OnPointerCancel({touches.back()});
}

void Button::OnPointerDown(const PointerEvent& event) {
    touches.push_back(event.touchId);
    // A second finger is only noted. With fingers 1 and 2 down, lifting 1 does nothing and lifting
    // 2 releases the button.
    if (touches.size() > 1) return;
    if (!virtualButton.empty()) VirtualInput::Press(virtualButton);
    WriteAxis();
    onDown();
}

void Button::OnPointerUp(const PointerEvent& event) {
    // A touch that is not in the list, such as one already cancelled, is ignored.
    if (std::erase(touches, event.touchId) == 0 || IsHeld()) return;
    if (!virtualButton.empty()) VirtualInput::Release(virtualButton);
    WriteAxis();
    onUp();
}

void Button::OnPointerCancel(const PointerEvent& event) {
    if (std::erase(touches, event.touchId) == 0 || IsHeld()) return;
    if (!virtualButton.empty()) VirtualInput::Cancel(virtualButton);
    WriteAxis();
}

// Several buttons can share an axis, as the two steering arrows do.
void Button::WriteAxis() const {
    if (virtualAxis.empty()) return;
    // The sum is made afresh from the held buttons, so touches must be updated first. With -1 and
    // 1 both held it is 0; letting go of the second gives -1, and of both 0.
    float sum = 0;
    for (const Control* control : ActiveList<Control>::All()) {
        const auto* button = dynamic_cast<const Button*>(control);
        if (button && button->IsHeld() && button->virtualAxis == virtualAxis) sum += button->axisValue;
    }
    VirtualInput::SetAxis(virtualAxis, Clamp(sum, -1, 1));
}

void Toggle::Fields(FieldList& fields) {
    Control::Fields(fields);
    CT_FIELDS(fields, onValueChanged, checkmark, on);
}

void Toggle::SetOn(bool value) {
    if (checkmark) checkmark->SetActive(value);
    // The state changes before the handler runs, so a handler that asks IsOn gets the new answer.
    if (std::exchange(on, value) != value) onValueChanged(value);
}

void Slider::Fields(FieldList& fields) {
    Control::Fields(fields);
    CT_FIELDS(fields, onValueChanged, minValue, maxValue, wholeNumbers, fill, handle, value);
}

void Slider::SetValue(float newValue) {
    // Rounding comes before the limits, so the ends may be fractions: 2.8 with a maximum of 2.5
    // becomes 3, then 2.5.
    newValue = Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
    // NaN equals nothing, not even itself, so once stored it would count as a change at every
    // call.
    if (std::isnan(newValue) || std::exchange(value, newValue) == newValue) return;
    Show();
    onValueChanged(newValue);
}

void Slider::SetRange(float min, float max) {
    minValue = min, maxValue = max;
    SetValue(value);
}

void Slider::Show() const {
    const float share = InverseLerp(minValue, maxValue, value);
    fill->SetAnchors({0, 0}, {share, 1});
    handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::OnDrag(const PointerEvent& event) {
    const UiRect& track = *UiRect::Of(&*fill->Object().Parent());
    // On a track from -100 to 100, a finger at 50 has a share of 0.75, which in a range of 0 to 10
    // gives 7.5.
    SetValue(Lerp(minValue, maxValue,
                  InverseLerp(track.LocalRect().x, track.LocalRect().Max().x, track.ScreenToLocal(event.position).x)));
}

void InputField::Fields(FieldList& fields) {
    Control::Fields(fields);
    CT_FIELDS(fields, onValueChanged, onSubmit, onEndEdit, characterLimit, secret, label, placeholder, text);
}

// Limit and caret count decoded letters, not bytes, so a cut cannot fall inside a UTF-8 sequence.
void InputField::SetText(std::string_view value) {
    std::u32string letters = Utf8::Decode(value);
    letters.resize(std::min<size_t>(letters.size(), characterLimit));
    caret = std::min(caret, letters.size());
    const bool changed = std::exchange(text, Utf8::Encode(letters)) != Utf8::Encode(letters);
    Show();
    // The handler gets a copy, which stays whole if it calls SetText itself.
    if (changed) onValueChanged(std::string(text));
}

void InputField::Show() const {
    label->SetText(secret ? Utf8::Encode(std::u32string(Utf8::Decode(text).size(), U'\u2022')) : text);
    label->caret = HasFocus() ? static_cast<int>(caret) : -1;
    placeholder->Object().SetActive(text.empty() && !HasFocus());
}

void InputField::Focus() {
    // The old field must leave while it still has the focus, or LoseFocus would return early and
    // its onEndEdit would be missed. It also turns typing off, so SetTyping(true) has to follow.
    if (focused && !HasFocus()) focused->LoseFocus();
    focused = this;
    caret = Utf8::Decode(text).size();
    Input::SetTyping(true);
    Show();
}

void InputField::LoseFocus() {
    if (!HasFocus()) return;
    // Cleared before the handler runs, so that a handler which disables this field does not end
    // the edit twice.
    focused = {};
    Input::SetTyping(false);
    Show();
    if (IsActiveAndEnabled()) onEndEdit(std::string(text));
}

void InputField::OnDisable() {
    Control::OnDisable();
    LoseFocus();
}

void InputField::ReadKeyboard() {
    if (Input::TypedText().empty() && Input::Keystrokes().empty()) return;
    std::u32string letters = Utf8::Decode(text);
    for (const char32_t letter : Utf8::Decode(Input::TypedText())) {
        if (letter >= ' ' && std::ssize(letters) < characterLimit) letters.insert(caret++, 1, letter);
    }
    // Keys act in order, after the text. In "abc" with the caret at 3, Left then Backspace leaves
    // "ac" and the caret at 1.
    for (const Key key : Input::Keystrokes()) {
        if (key == Key::Backspace && caret > 0) letters.erase(--caret, 1);
        // At the end of the text this erases nothing, since a position equal to the size is
        // allowed.
        if (key == Key::Delete) letters.erase(caret, 1);
        if (key == Key::Left && caret > 0) --caret;
        if (key == Key::Right && caret < letters.size()) ++caret;
        if (key == Key::Home) caret = 0;
        if (key == Key::End) caret = letters.size();
    }
    SetText(Utf8::Encode(letters));
    const auto typed = [](Key key) { return std::ranges::count(Input::Keystrokes(), key) > 0; };
    // Return raises onEndEdit before onSubmit; Escape raises only the former.
    if (typed(Key::Return) || typed(Key::Escape)) LoseFocus();
    if (typed(Key::Return)) onSubmit(std::string(text));
}

void ScrollView::Fields(FieldList& fields) {
    Control::Fields(fields);
    CT_FIELDS(fields, content, horizontal, vertical);
}

Vec2 ScrollView::ContentCorner() const {
    return Vec2(content->ToParent() * Vec3(content->LocalRect().Min(), 1)) - Get<UiRect>()->LocalRect().Min();
}

// A view of 100 with content of 300 gives -200 to 0. Content of 60 with its pivot at 0.5 gives 20
// for both, so it cannot move.
std::pair<Vec2, Vec2> ScrollView::Limits() const {
    const Vec2 spare = Get<UiRect>()->Size() - content->Size();
    const Vec2 resting = glm::max(spare, 0.f) * content->Pivot();  // Content that fits stays where its pivot puts it.
    return {glm::min(spare, resting), resting};
}

void ScrollView::MoveContent(Vec2 by) {
    const auto [low, high] = Limits();
    const Vec2 corner = ContentCorner(), wanted = corner + by, allowed = glm::clamp(wanted, low, high);
    const Vec2 step = (allowed - corner) * Vec2(horizontal, vertical);
    // An axis that ran into its limit loses its speed; the other keeps it.
    velocity *= Vec2(glm::equal(wanted, allowed));
    if (Length(step) > 0.01f) content->SetAnchoredPosition(content->AnchoredPosition() + step);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    velocity = {};
    // The upper limit belongs to 0: moving the content's corner down and left is what brings its
    // top right into view.
    MoveContent(glm::mix(Limits().second, Limits().first, position) - ContentCorner());
}

void ScrollView::ScrollByWheel(float notches) {
    constexpr float kUnitsPerNotch = 70;
    MoveContent((vertical ? Vec2{0, -1} : Vec2{1, 0}) * (notches * kUnitsPerNotch));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    draggedThisFrame += event.delta / Canvas::PixelsPerUnit() * Vec2(horizontal, vertical);
}

void ScrollView::OnLateFrame() {
    constexpr float kSpeedKeptPerSecond = 0.1f, kFollowRate = 20, kSlowest = 2;
    const float step = Time::RealDelta();
    const Vec2 dragged = std::exchange(draggedThisFrame, {});
    // The speed follows the finger, at 60 frames a second by a third of the difference each frame,
    // so a finger that rests before lifting leaves little. Afterwards a tenth remains after one
    // second, at any frame rate.
    velocity = dragging && step > 0 ? Lerp(velocity, dragged / step, step * kFollowRate)
                                    : velocity * std::pow(kSpeedKeptPerSecond, step);
    if (Length(velocity) < kSlowest) velocity = {};
    MoveContent(dragging ? dragged : velocity * step);
}

}  // namespace ct
