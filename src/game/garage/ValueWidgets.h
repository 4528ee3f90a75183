#pragma once

#include "platform/ui/Controls.h"

namespace ct {

/// "1,234.50".
std::string FormatNumber(float value, int decimalPlaces);

/// Shows the value of the slider on its object.
class DisplaySliderValue : public Component {
public:
    Ref<Label> valueText;
    int digitsAfterPoint = 0;
    std::string units;

    void Fields(FieldList& fields) override;
    void OnStart() override { slider = Get<Slider>(); }
    void OnFrame() override;

private:
    Ref<Slider> slider;
    std::optional<float> lastValue;
};

/// Says when the slider on its object is let go, which is when a screen saves its value.
class SliderRelease : public Component, public PointerHandler {
public:
    Event<> onReleased;

    void Fields(FieldList& fields) override { CT_FIELDS(fields, onReleased); }
    void OnPointerUp(const PointerEvent&) override { onReleased(); }
};

/// A bar with a number, only to be read.
class FillSlider : public Component {
public:
    Ref<Label> valueText;
    Ref<Image> fillImage;

    void SetValue(float normalizedValue, float textValue, int decimalPlaces, std::string_view units);

    void Fields(FieldList& fields) override;
};

}  // namespace ct
