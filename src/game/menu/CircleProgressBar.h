#pragma once

#include "platform/ui/Graphic.h"

namespace ct {

/// A ring that fills and changes colour with a share, around its percentage.
class CircleProgressBar : public Component {
public:
    Ref<Image> fillImage;
    Ref<Label> percentText;
    Color fullCircleFillColor, emptyCircleFillColor;
    Ref<CanvasGroup> canvasGroup;  ///< For its users to dim it with.

    float Value() const { return _value; }
    void SetValue(float value);

    void Fields(FieldList& fields) override;
    void OnEdited() override { SetValue(_value); }

private:
    float _value = 0;
};

}  // namespace ct
