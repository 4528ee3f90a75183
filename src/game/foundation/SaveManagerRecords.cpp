/*
 * Stores the character and the houses as JSON strings through SetString, which also registers
 * their keys for the export, and reads them back through LoadRecord.
 */
#include "game/character/CharacterData.h"
#include "game/character/HouseData.h"
#include "game/foundation/SaveManager.h"
#include "platform/core/Format.h"

namespace ct {

void SaveManager::SaveCharacterData(const CharacterData& data) { SetString(characterDataKey, ToJsonText(data)); }

CharacterData SaveManager::LoadCharacterData() {
    // A missing or unreadable record yields a default CharacterData, so callers cannot tell it
    // from a saved one.
    return LoadRecord<CharacterData>(characterDataKey).value_or(CharacterData());
}

void SaveManager::SaveHousesData(const HousesData& data) { SetString(housesDataKey, ToJsonText(data)); }
HousesData SaveManager::LoadHousesData() { return LoadRecord<HousesData>(housesDataKey).value_or(HousesData()); }

void SaveManager::SaveHouseData(const HouseData& data, int houseId) {
    SetString(Format("{}{}", houseDataKey, houseId), ToJsonText(data));
}

// House 2 is read from "HouseData2". Here absence reaches the caller as an empty optional, not as
// a default record.
std::optional<HouseData> SaveManager::LoadHouseData(int houseId) {
    return LoadRecord<HouseData>(Format("{}{}", houseDataKey, houseId));
}

}  // namespace ct
