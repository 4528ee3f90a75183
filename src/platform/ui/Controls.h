#pragma once

#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Pointer.h"

namespace ct {

/// A widget that the player operates.
class Control : public Component, public PointerHandler {
public:
    void Fields(FieldList& fields) override;
    bool IsFacility() const override { return true; }

    bool interactable = true;
    Key shortcut = Key::None;  ///< Works as a finger does, while the control is visible and pressable.

    /// Running, interactable, and not in a canvas group that is not.
    bool IsUsable() const;
    virtual bool IsHeld() const { return false; }
    bool KeepsDrag() const override { return false; }
    void OnEnable() override { ActiveList<Control>::Join(this); }
    void OnDisable() override { ActiveList<Control>::Leave(this); }
};

class Button : public Control {
public:
    void Fields(FieldList& fields) override;

    Event<> onClick;
    Event<> onDown;
    Event<> onUp;
    /// While held, it holds this virtual button, and gives this virtual axis its value.
    std::string virtualButton;
    std::string virtualAxis;
    float axisValue = 1;

    bool IsHeld() const override { return !touches.empty(); }
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override { onClick(); }
    void OnPointerCancel(const PointerEvent& event) override;

private:
    void WriteAxis() const;

    std::vector<int> touches;
};

// Setting a value from code raises the handler too, if the value changed.

class Toggle : public Control {
public:
    void Fields(FieldList& fields) override;

    Event<bool> onValueChanged;

    Ref<SceneObject> checkmark;  ///< Shown while on.

    bool IsOn() const { return on; }
    void SetOn(bool value);
    void OnPointerClick(const PointerEvent&) override { SetOn(!on); }

private:
    bool on = false;
};

class Slider : public Control {
public:
    void Fields(FieldList& fields) override;

    Event<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    Ref<UiRect> fill;    ///< Spans its parent, the track, up to the value.
    Ref<UiRect> handle;  ///< Rides on the track.

    float Value() const { return value; }
    void SetValue(float newValue);
    /// Brings the value into the range.
    void SetRange(float min, float max);

    void OnLateFrame() override { Show(); }
    bool KeepsDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    void Show() const;

    float value = 0;
};

class InputField : public Control {
public:
    void Fields(FieldList& fields) override;

    Event<std::string> onValueChanged;
    Event<std::string> onSubmit;   ///< Return was pressed.
    Event<std::string> onEndEdit;  ///< The focus left.
    int characterLimit = 64;
    bool secret = false;  ///< Shows dots.

    Ref<Label> label;
    Ref<Label> placeholder;  ///< Shown while it is empty.

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    void Focus();
    bool HasFocus() const { return focused == Ref<const InputField>(this); }
    /// The one that typing goes to, if any.
    static Ref<InputField> Focused() { return focused; }
    void LoseFocus();
    /// Takes this frame's text and keys.
    void ReadKeyboard();

    void OnDisable() override;
    void OnPointerClick(const PointerEvent&) override { Focus(); }

private:
    void Show() const;

    static inline Ref<InputField> focused;
    std::string text;
    size_t caret = 0;  ///< In letters.
};

/// Moves `content` within its own rectangle by dragging and by the wheel, with inertia.
class ScrollView : public Control {
public:
    void Fields(FieldList& fields) override;

    Ref<UiRect> content;
    bool horizontal = false;
    bool vertical = true;
    Vec2 velocity;  ///< Canvas units per second.

    /// (0, 0) shows the content's bottom left, (1, 1) its top right.
    void SetNormalizedPosition(Vec2 position);
    void ScrollByWheel(float notches);

    void OnLateFrame() override;
    bool KeepsDrag() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { velocity = {}; }
    void OnPointerCancel(const PointerEvent&) override { dragging = false; }
    void OnBeginDrag(const PointerEvent&) override { dragging = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }

private:
    /// The content's bottom left corner lies between these two, from the view's.
    std::pair<Vec2, Vec2> Limits() const;
    Vec2 ContentCorner() const;
    void MoveContent(Vec2 by);

    bool dragging = false;
    Vec2 draggedThisFrame;
};

}  // namespace ct
