/*
 * Turns numbers into grouped text and shows them beside sliders and bars.
 */
#include "game/garage/ValueWidgets.h"

namespace ct {

std::string FormatNumber(float value, int decimalPlaces) {
    constexpr int kGroup = 3;
    std::string text = Format("{:.{}f}", std::abs(value), decimalPlaces);
    // The sign is kept only if a digit other than zero survives rounding, so -0.04 with one
    // decimal gives "0.0", not "-0.0".
    const bool negative = value < 0 && text.find_first_not_of("0.") != std::string::npos;
    // Works leftwards from the point, or from the end if there is none, so earlier insertions do
    // not shift later ones. For "1234567.5" commas go in at 4 and 1, giving "1,234,567.5"; "123"
    // starts at 0 and gets none.
    for (int at = static_cast<int>(std::min(text.find('.'), text.size())) - kGroup; at > 0; at -= kGroup)
        text.insert(static_cast<size_t>(at), ",");
    return negative ? "-" + text : text;
}

void DisplaySliderValue::Fields(FieldList& fields) {
    CT_OPTIONAL_FIELDS(fields, valueText);
    CT_FIELDS(fields, digitsAfterPoint, units);
}

void DisplaySliderValue::OnFrame() {
    // lastValue starts empty, so the first frame writes the text even for a slider at zero.
    if (lastValue == slider->Value()) return;
    lastValue = slider->Value();
    if (valueText) valueText->SetText(FormatNumber(*lastValue, digitsAfterPoint) + units);
}

void FillSlider::Fields(FieldList& fields) {
    CT_OPTIONAL_FIELDS(fields, valueText);
    CT_FIELDS(fields, fillImage);
}

void FillSlider::SetValue(float normalizedValue, float textValue, int decimalPlaces, std::string_view units) {
    if (valueText)
        valueText->SetText(Format("{}{}{}", FormatNumber(textValue, decimalPlaces), units.empty() ? "" : " ", units));
    fillImage->fillAmount = normalizedValue;
}

}  // namespace ct
