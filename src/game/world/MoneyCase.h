#pragma once

#include "platform/ui/Graphic.h"

namespace ct {

/// The spinning case itself: the template "MoneyCase", with a trigger of the same tag.
class MoneyCase : public Component {
public:
    Sprite mapSprite;
    Color mapSpriteColor = kWhite;

    void Fields(FieldList& fields) override { CT_FIELDS(fields, mapSprite, mapSpriteColor); }
    void OnStart() override;
    void OnFrame() override;
};

/// A place where a money case may appear. None may lie at the origin, which in a room means "no case".
class MoneyCasePosition : public Component {
public:
    void OnStart() override;
    void OnDrawGizmos() override;
};

}  // namespace ct
