#include "game/character/CharacterDataHolder.h"

#include "game/character/CharacterCustomization.h"
#include "game/character/CharacterInfo.h"
#include "game/character/CharacterInventory.h"
#include "game/foundation/SaveManager.h"

namespace ct {

// The look is copied as it is now, but the inventory shares the live list, so items gained after
// the export still show up in the record.
CharacterData CharacterDataHolder::ExportData() const {
    InventoryData inventory;
    inventory.Inherit(&components()->characterInventory()->data);
    return {components()->characterInfo()->characterId, components()->characterCustomization()->data,
            std::move(inventory)};
}

// Each part shows its data at once through its own ApplyData. The record's characterId is not
// taken over: the character keeps its own.
void CharacterDataHolder::ImportData(const CharacterData& data) {
    if (data.customizationData) components()->characterCustomization()->ApplyData(*data.customizationData);
    if (data.inventoryData) components()->characterInventory()->ApplyData(*data.inventoryData);
}

void CharacterDataHolder::Save() { SaveManager::SaveCharacterData(ExportData()); }
void CharacterDataHolder::Load() { ImportData(SaveManager::LoadCharacterData()); }

}  // namespace ct
