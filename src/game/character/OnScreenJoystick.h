#pragma once

#include "platform/ui/UiRect.h"

namespace ct {

/// The floating walking stick. It appears under the finger that presses "CharacterWalk", and writes "CharacterX" and
/// "CharacterY".
class OnScreenJoystick : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<UiRect> handle;
    float maxHandleDist = 80;  ///< Canvas units to full deflection.

    void ResetAxes();

    void Fields(FieldList& fields) override { CT_FIELDS(fields, canvasGroup, handle, maxHandleDist); }
    void OnStart() override { canvasGroup->alpha = 0; }
    void OnFrame() override;
    void OnDisable() override;

private:
    void Deflect(Vec2 finger);

    bool triggered = false;
    Vec2 startPos;
};

}  // namespace ct
