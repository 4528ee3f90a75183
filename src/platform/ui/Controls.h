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

    bool IsHeld() const;
};

// Setting a value from code raises the handler too, if the value changed.

class Toggle : public Control {
public:
    void Fields(FieldList& fields) override;

    Event<bool> onValueChanged;

    bool IsOn() const;
    void SetOn(bool value);
};

class Slider : public Control {
public:
    void Fields(FieldList& fields) override;

    Event<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    float Value() const;
    void SetValue(float value);
};

class InputField : public Control {
public:
    void Fields(FieldList& fields) override;

    Event<std::string> onValueChanged;
    Event<std::string> onSubmit;   ///< Return was pressed.
    Event<std::string> onEndEdit;  ///< The focus left.
    int characterLimit = 64;
    bool secret = false;  ///< Shows dots.

    const std::string& Text() const;
    void SetText(std::string_view value);
    void Focus();
    bool HasFocus() const;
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
};

}  // namespace ct
