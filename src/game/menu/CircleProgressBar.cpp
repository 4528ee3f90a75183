/*
 * Shows a share, 0 for an empty ring and 1 for a full one, as the ring's fill, its colour and a
 * percentage, skipping whichever part is not set.
 */
#include "game/menu/CircleProgressBar.h"

#include "game/foundation/Tools.h"

namespace ct {

void CircleProgressBar::Fields(FieldList& fields) {
    CT_OPTIONAL_FIELDS(fields, fillImage, percentText, canvasGroup);
    CT_FIELDS(fields, fullCircleFillColor, emptyCircleFillColor, _value);
}

void CircleProgressBar::SetValue(float value) {
    _value = value;
    if (fillImage) {
        fillImage->fillAmount = value;
        fillImage->color = Lerp(emptyCircleFillColor, fullCircleFillColor, value);
    }
    if (percentText) percentText->SetText(Tools::FormatPercentage(value));
}

}  // namespace ct
