#pragma once

#include "game/menu/Axis.h"
#include "platform/ui/UiRect.h"

namespace ct {

/// Nudges a hint arrow to and fro.
class MoveBlink : public Component {
public:
    Ref<UiRect> rectTransform;
    Axis axis = Axis::Horizontal;
    float offset = 0;  ///< Canvas units.
    Curve curve;       ///< The share of the offset, over the seconds of the way out.

    void Fields(FieldList& fields) override { CT_FIELDS(fields, rectTransform, axis, offset, curve); }
    void OnStart() override { startPos = rectTransform->AnchoredPosition(); }
    void OnFrame() override {
        Vec2 position = startPos;
        position[static_cast<int>(axis)] += offset * Clamp01(curve.Evaluate(PingPong(Time::Now(), curve.Length())));
        rectTransform->SetAnchoredPosition(position);
    }

private:
    Vec2 startPos;
};

}  // namespace ct
