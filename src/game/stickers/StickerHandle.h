#pragma once

#include "platform/ui/Pointer.h"

namespace ct {

/// A part of the handle over the placed sticker: it says when a finger takes it, and when that is over.
class StickerHandle : public Component, public PointerHandler {
public:
    Event<> onTaken, onReleased;

    void Fields(FieldList& fields) override { CT_FIELDS(fields, onTaken, onReleased); }
    void OnPointerDown(const PointerEvent&) override { onTaken(); }
    void OnPointerUp(const PointerEvent&) override { onReleased(); }
    void OnPointerCancel(const PointerEvent&) override { onReleased(); }
};

}  // namespace ct
