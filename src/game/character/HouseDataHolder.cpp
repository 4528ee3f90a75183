/*
 * Carries a house's record to and from the HouseCustomization on the same object: export pairs its
 * data with houseId, import applies a given record or else the data already there, and without
 * that component export leaves customizationData empty and import does nothing.
 */
#include "game/character/HouseDataHolder.h"

#include "game/character/HouseCustomization.h"
#include "game/foundation/SaveManager.h"

namespace ct {

HouseData HouseDataHolder::ExportData() const {
    const Ref<HouseCustomization> look = Get<HouseCustomization>();
    return {houseId, look ? std::optional(look->data) : std::nullopt};
}

void HouseDataHolder::ImportData(const HouseData* data, bool spawnInteriorProps) {
    const Ref<HouseCustomization> look = Get<HouseCustomization>();
    if (!look) return;
    if (data && data->customizationData) return look->InheritData(*data->customizationData, spawnInteriorProps);
    look->ApplyAllValues(spawnInteriorProps);
}

void HouseDataHolder::SaveHouse() const { SaveManager::SaveHouseData(ExportData(), houseId); }

}  // namespace ct
