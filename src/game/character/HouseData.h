#pragma once

#include "game/character/IdList.h"
#include "platform/core/Fields.h"

namespace ct {

/// Which houses the player owns, and lives in. House 0 is owned without being listed.
struct HousesData {
    int selectedHouseId = 0;
    std::vector<int> purchasedHouses;

    bool IsHousePurchased(int id) const { return id == 0 || HoldsId(purchasedHouses, id); }
    void SetHousePurchased(int id) { AddId(purchasedHouses, id); }
    void Fields(FieldList& fields);
};

struct HouseRoomData {
    int selectedFloorMatId = 0;
    int selectedWallMatId = 0;
    std::vector<int> purchasedFloorMaterials;
    std::vector<int> purchasedWallMaterials;

    void Fields(FieldList& fields);
};

/// One placed piece of furniture or garden prop.
struct HousePropData {
    std::string instanceGuid;
    std::string path;  ///< Of its template.
    float angle = 0;   ///< Degrees. A garden prop's yaw in the house's space; for furniture, the opposite of that.
    Vec3 localPos;     ///< In the house's space.
    int floor = 0;

    void Fields(FieldList& fields);
};

/// A house's materials and props. Material 0 of each list is owned without being listed.
struct HouseCustomizationData {
    std::vector<Shareable<HouseRoomData>> houseRoomDatas;  ///< In the order of the template's rooms.
    int selectedExteriorWallMatId = 0;
    int selectedRoofMatId = 0;
    std::vector<int> purchasedExteriorWalls;
    std::vector<int> purchasedRoofs;
    std::vector<Shareable<HousePropData>> furnitureProps;
    std::vector<Shareable<HousePropData>> gardenProps;

    void AddFurniturePropData(HousePropData prop) { furnitureProps.push_back(std::move(prop)); }
    void AddGardenPropData(HousePropData prop) { gardenProps.push_back(std::move(prop)); }
    void RemoveFurniturePropData(std::string_view instanceGuid);
    void RemoveGardenPropData(std::string_view instanceGuid);

    bool IsExteriorWallPurchased(int id) const { return id == 0 || HoldsId(purchasedExteriorWalls, id); }
    bool IsRoofPurchased(int id) const { return id == 0 || HoldsId(purchasedRoofs, id); }
    bool IsFloorPurchased(int roomId, int id) const;
    bool IsInteriorWallPurchased(int roomId, int id) const;
    void SetExteriorWallPurchased(int id) { AddId(purchasedExteriorWalls, id); }
    void SetRoofPurchased(int id) { AddId(purchasedRoofs, id); }
    void SetFloorPurchased(int roomId, int id) { AddId(houseRoomDatas.at(roomId)->purchasedFloorMaterials, id); }
    void SetInteriorWallPurchased(int roomId, int id) { AddId(houseRoomDatas.at(roomId)->purchasedWallMaterials, id); }

    /// Takes the values of `other` in lists of its own, which hold `other`'s very room and prop records: a prop taken
    /// out of the one stays in the other, but a prop moved in the one moves in both.
    void Inherit(const HouseCustomizationData& other);
    void Fields(FieldList& fields);
};

/// All that is kept of one house: in the save, and in a room's spawn data.
struct HouseData {
    int houseId = 0;
    std::optional<HouseCustomizationData> customizationData;

    void Fields(FieldList& fields);
};

}  // namespace ct
