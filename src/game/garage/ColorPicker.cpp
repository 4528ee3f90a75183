/*
 * Turns the dragging of knobs on vertical tracks into a colour, and keeps the gradients behind the
 * sliders in step with it. A drag moves a knob and raises its event, which `ColorPicker` answers
 * by recolouring the gradients and passing the new colour to its callback. The knob positions are
 * the only record of the chosen colour, so a hidden slider still counts towards it.
 */
#include "game/garage/ColorPicker.h"

#include "game/foundation/LanguageManager.h"
#include "game/foundation/MessageController.h"
#include "game/garage/GarageLines.h"

namespace ct {

float ColorPickerHandle::GetValue() const {
    const float height = ParentHeight(), share = Knob().AnchoredPosition().y / height;
    // A track without height gives 0, whatever the division yielded.
    return height == 0 || share < 0 ? 0 : std::min(share, 1.f);
}

// Raises no event, which is what lets `SetColor` place the sliders silently.
void ColorPickerHandle::SetValue(float normalizedValue) {
    Knob().SetAnchoredPosition({Knob().AnchoredPosition().x, ParentHeight() * normalizedValue});
}

void ColorPickerHandle::OnBeginDrag(const PointerEvent&) {
    dragBeginAnchPos = Knob().AnchoredPosition();
    dragBeginPos = Knob().LocalToScreen({});
}

void ColorPickerHandle::OnDrag(const PointerEvent& event) {
    const UiRect& own = *Get<UiRect>();
    const float pixelsPerUnit = own.LocalToScreen({0, 1}).y - own.LocalToScreen({}).y;
    // With the knob at 40 units and 300 pixels, 2 pixels to a unit and the pointer at 360, this
    // gives 40 + 60 / 2 = 70.
    const float y = dragBeginAnchPos.y + (event.position.y - dragBeginPos.y) / pixelsPerUnit;
    Knob().SetAnchoredPosition({dragBeginAnchPos.x, std::clamp(y, 0.f, ParentHeight())});
    ValueChanged();
}

void ColorPicker::Fields(FieldList& fields) {
    CT_FIELDS(fields, hueSlider, satSlider, valSlider, alphaSlider, satColorGradient, satWhiteBackground,
              valColorGradient);
}

void ColorPicker::OnStart() {
    for (const Ref<ColorPickerSlider>& slider : {hueSlider, satSlider, valSlider, alphaSlider}) {
        slider->OnValueChanged.Subscribe(this, &ColorPicker::SliderChanged);
        slider->OnFinishedDragging.Subscribe(this, &ColorPicker::FinishedModifyingColor);
    }
}

void ColorPicker::Setup(bool hue, bool saturation, bool value, bool alpha) {
    hueSlider->Object().SetActive(hue);
    satSlider->Object().SetActive(saturation);
    valSlider->Object().SetActive(value);
    alphaSlider->Object().SetActive(alpha);
}

void ColorPicker::SetOnColorChangedCallback(Action<Color> changedCallback, Action<> finishedChangingColorCallback) {
    // Both callbacks are replaced together, so leaving out the second drops the one set before.
    OnColorChanged = std::move(changedCallback);
    OnFinishedModifyingColor = std::move(finishedChangingColorCallback);
}

void ColorPicker::SetColor(Color color) {
    const Vec3 hsv = color.ToHsv();
    hueSlider->SetValue(hsv.x);
    satSlider->SetValue(hsv.y);
    valSlider->SetValue(hsv.z);
    alphaSlider->SetValue(color.a);
    UpdateSliders(hsv.x, hsv.y, hsv.z);
}

void ColorPicker::CopyColor() {
    colorCopied = true;
    colorClipboard = ChosenColor();
    MessageController::ShowOkMessage(LanguageManager::GetString(FoundationLines::kSuccess),
                                     LanguageManager::GetString(GarageLines::kColorCopied));
}

void ColorPicker::PasteColor() {
    if (!colorCopied) return MessageController::ShowError(GarageLines::kNoColorCopied);
    SetColor(colorClipboard);
    // `SetColor` is silent, so both handlers are called here, in the order a drag would cause.
    SliderChanged();
    FinishedModifyingColor();
}

Color ColorPicker::ChosenColor() const {
    return Color::FromHsv(hueSlider->GetValue(), satSlider->GetValue(), valSlider->GetValue(), alphaSlider->GetValue());
}

void ColorPicker::SliderChanged() {
    UpdateSliders(hueSlider->GetValue(), satSlider->GetValue(), valSlider->GetValue());
    OnColorChanged(ChosenColor());
}

void ColorPicker::UpdateSliders(float h, float s, float v) {
    // Each gradient shows its own component at full strength and takes the others from the current
    // colour.
    satColorGradient->color = Color::FromHsv(h, 1, v);
    satWhiteBackground->color = kWhite.Shaded(Clamp01(v));
    valColorGradient->color = Color::FromHsv(h, s, 1);
}

}  // namespace ct
