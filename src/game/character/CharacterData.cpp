#include "game/character/CharacterData.h"

namespace ct {

void CharacterCustomizationData::Fields(FieldList& fields) {
    CT_FIELDS(fields, hairId, topId, bottomId, hairColor, purchasedHairs, purchasedTops, purchasedBottoms, stamina,
              hunger, thirst);
}

// Takes out the first match alone, as each unit has its own entry: of two equal names one stays.
// When the list is shared, the unit is gone from the other records too.
bool InventoryData::Remove(std::string_view itemName) {
    const auto unit = std::ranges::find(*entries, itemName);
    if (unit == entries->end()) return false;
    entries->erase(unit);
    return true;
}

void InventoryData::Fields(FieldList& fields) { CT_FIELDS(fields, entries); }

void CharacterData::Inherit(const CharacterData& other) {
    characterId = other.characterId;
    if (other.customizationData) customizationData = other.customizationData;
    if (!other.inventoryData) return;
    // A record without an inventory needs an empty one first, to have something that can share the
    // other's list.
    if (!inventoryData) inventoryData.emplace();
    inventoryData->Inherit(&*other.inventoryData);
}

void CharacterData::Fields(FieldList& fields) { CT_FIELDS(fields, characterId, customizationData, inventoryData); }

}  // namespace ct
