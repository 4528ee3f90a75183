/*
 * Holds a live character's items; applying a record makes both use one list, so changes reach
 * both.
 */
#pragma once

#include "game/character/CharacterComponents.h"
#include "game/character/CharacterData.h"

namespace ct {

/// What a character carries.
class CharacterInventory : public CharacterPart {
public:
    InventoryData data;

    void ApplyData(const InventoryData& other) { data.Inherit(&other); }

    void Fields(FieldList& fields) override { CT_FIELDS(fields, data); }
};

}  // namespace ct
