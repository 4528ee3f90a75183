#pragma once

#include "platform/ui/Pointer.h"

namespace ct {

/// Turns a tap on the big map's picture into the player's own mark.
class BigMapImage : public Component, public PointerHandler {
public:
    bool KeepsDrag() const override { return false; }
    void OnPointerUp(const PointerEvent& pointer) override;
};

}  // namespace ct
