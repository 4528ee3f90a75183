#pragma once

#include "platform/ui/Pointer.h"

namespace ct {

/// Turns a drag that begins on the right half of the screen into "CharacterRotateX" and "CharacterRotateY".
class CharacterTouchPad : public Component, public PointerHandler {
public:
    float sensetivity = 1;  ///< Per pixel.

    void Fields(FieldList& fields) override { CT_FIELDS(fields, sensetivity); }
    void OnFrame() override;
    void OnDisable() override { EndDrag(); }
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerCancel(const PointerEvent& pointer) override { OnPointerUp(pointer); }

private:
    void EndDrag();

    std::optional<int> fingerId;
    Vec2 prevTouchPos;
};

}  // namespace ct
