#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Pointer.h"

namespace ct {

/// A knob that is dragged up and down its parent, and gives 0 at the bottom and 1 at the top. It follows the finger
/// from where the knob was when the drag began, so a tap moves nothing.
class ColorPickerHandle : public Component, public PointerHandler {
public:
    Event<> OnValueChanged;

    float GetValue() const;
    void SetValue(float normalizedValue);
    void ValueChanged() { OnValueChanged(); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    float ParentHeight() const { return Track().Size().y; }

private:
    virtual UiRect& Knob() const { return *Get<UiRect>(); }
    virtual UiRect& Track() const { return *Object().Parent()->Get<UiRect>(); }

    Vec2 dragBeginPos;      ///< Of the knob, in pixels.
    Vec2 dragBeginAnchPos;  ///< Of the knob, in its track's units.
};

/// The same, dragged from anywhere on its track, and it says when it is let go.
class ColorPickerSlider : public ColorPickerHandle {
public:
    Ref<UiRect> handleArea, handle;
    Event<> OnFinishedDragging;

    float AreaHeight() const { return ParentHeight(); }

    void Fields(FieldList& fields) override { CT_FIELDS(fields, handleArea, handle); }
    void OnEndDrag(const PointerEvent&) override { OnFinishedDragging(); }

private:
    UiRect& Knob() const override { return *handle; }
    UiRect& Track() const override { return *handleArea; }
};

/// Chooses a colour by hue, saturation, value and alpha. It serves whoever set its callbacks last, and all pickers
/// share one clipboard.
class ColorPicker : public Component {
public:
    static inline Color colorClipboard;
    static inline bool colorCopied = false;

    Ref<ColorPickerSlider> hueSlider, satSlider, valSlider, alphaSlider;
    Ref<Image> satColorGradient, satWhiteBackground, valColorGradient;

    /// Which sliders are shown.
    void Setup(bool hue, bool saturation, bool value, bool alpha);
    void SetOnColorChangedCallback(Action<Color> changedCallback, Action<> finishedChangingColorCallback = {});
    /// Raises no callback.
    void SetColor(Color color);
    void CopyColor();
    void PasteColor();

    void Fields(FieldList& fields) override;
    void OnStart() override;

private:
    Color ChosenColor() const;
    void SliderChanged();
    void FinishedModifyingColor() { OnFinishedModifyingColor(); }
    void UpdateSliders(float h, float s, float v);

    Action<Color> OnColorChanged;
    Action<> OnFinishedModifyingColor;
};

}  // namespace ct
