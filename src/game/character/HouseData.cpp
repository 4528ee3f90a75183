/*
 * Edits, queries and copies the record of a house. Props are removed by their guid, while
 * purchases are looked up by material id, for floors and inner walls within one room. Inherit
 * makes new lists but shares the room and prop records inside them, so edits to a list and edits
 * to a record reach differently far.
 */
#include "game/character/HouseData.h"

namespace ct {
namespace {

// Erases the first match and no further ones; an unknown guid leaves the list unchanged.
void RemoveFirst(std::vector<Shareable<HousePropData>>& props, std::string_view instanceGuid) {
    const auto found = std::ranges::find_if(
        props, [&](const Shareable<HousePropData>& prop) { return prop->instanceGuid == instanceGuid; });
    if (found != props.end()) props.erase(found);
}

// Three records give a new vector with three aliases and no new record. Alias() is called for each
// entry so that the sharing does not depend on how Shareable copies itself.
template <class T>
std::vector<Shareable<T>> Aliases(const std::vector<Shareable<T>>& records) {
    std::vector<Shareable<T>> aliases;
    aliases.reserve(records.size());
    for (const Shareable<T>& record : records) aliases.push_back(record.Alias());
    return aliases;
}

}  // namespace

void HouseCustomizationData::RemoveFurniturePropData(std::string_view instanceGuid) {
    RemoveFirst(furnitureProps, instanceGuid);
}
void HouseCustomizationData::RemoveGardenPropData(std::string_view instanceGuid) {
    RemoveFirst(gardenProps, instanceGuid);
}

bool HouseCustomizationData::IsFloorPurchased(int roomId, int id) const {
    // Id 0 is answered before the room is looked up, so it gives true even for a bad roomId. With
    // another id, a roomId outside the list makes `at` throw.
    return id == 0 || HoldsId(houseRoomDatas.at(roomId)->purchasedFloorMaterials, id);
}

bool HouseCustomizationData::IsInteriorWallPurchased(int roomId, int id) const {
    return id == 0 || HoldsId(houseRoomDatas.at(roomId)->purchasedWallMaterials, id);
}

void HouseCustomizationData::Inherit(const HouseCustomizationData& other) {
    houseRoomDatas = Aliases(other.houseRoomDatas);
    selectedExteriorWallMatId = other.selectedExteriorWallMatId;
    selectedRoofMatId = other.selectedRoofMatId;
    // These id lists are copied, so a roof bought later in one record stays unknown to the other.
    // Floors and inner walls differ: their purchases lie in the shared room records.
    purchasedExteriorWalls = other.purchasedExteriorWalls;
    purchasedRoofs = other.purchasedRoofs;
    furnitureProps = Aliases(other.furnitureProps);
    gardenProps = Aliases(other.gardenProps);
}

void HousesData::Fields(FieldList& fields) { CT_FIELDS(fields, selectedHouseId, purchasedHouses); }

void HouseRoomData::Fields(FieldList& fields) {
    CT_FIELDS(fields, selectedFloorMatId, selectedWallMatId, purchasedFloorMaterials, purchasedWallMaterials);
}

void HousePropData::Fields(FieldList& fields) { CT_FIELDS(fields, instanceGuid, path, angle, localPos, floor); }

void HouseCustomizationData::Fields(FieldList& fields) {
    CT_FIELDS(fields, houseRoomDatas, selectedExteriorWallMatId, selectedRoofMatId, purchasedExteriorWalls,
              purchasedRoofs, furnitureProps, gardenProps);
}

void HouseData::Fields(FieldList& fields) { CT_FIELDS(fields, houseId, customizationData); }

}  // namespace ct
