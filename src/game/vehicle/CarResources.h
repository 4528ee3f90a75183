#pragma once

#include "game/vehicle/CarTypes.h"
#include "platform/scene/Component.h"
#include "platform/storage/ProtectedValue.h"

namespace ct {

class AudioClip;
class Material;

/// A part's template, by resource path.
struct SpawnablePrefab {
    std::string path;

    /// Empty when the path loads nothing.
    Ref<SceneObject> GetPrefab() const;
    void Fields(FieldList& fields) { CT_FIELDS(fields, path); }
};

struct RimPrefab : SpawnablePrefab {};

struct RimGroup {
    std::string name;
    std::vector<RimPrefab> rimPrefabs;

    void Fields(FieldList& fields) { CT_FIELDS(fields, name, rimPrefabs); }
};

enum class RoofRackPosition { Central, Frontal };

struct RoofRackPrefab : SpawnablePrefab {
    RoofRackPosition position = RoofRackPosition::Central;
    bool paintable = false;

    void Fields(FieldList& fields) { CT_FIELDS(fields, path, position, paintable); }
};

/// Whether an id from a save or a peer may index `list`.
template <class List>
bool IsListed(const List& list, int id) {
    return id >= 0 && id < static_cast<int>(list.size());
}

/// Every part list and every price of parts, upgrades and services: assets/data/CarResources.json.
struct CarResources {
    static const CarResources& Shared();

    std::vector<Color> dealerCarColors;
    std::string exhaustSmokePath, damageSmokePath, sparklesPath;
    std::string i4EnginePath, i6EnginePath, v6EnginePath, v8EnginePath;
    std::vector<std::shared_ptr<AudioClip>> horns;
    std::vector<std::shared_ptr<Material>> suspensionMaterials;  ///< By brakes level.
    SpawnablePrefab roadTire, sportTire, driftTire, dragTire, offroadTire;
    std::vector<RimGroup> rimGroups;
    ProtectedInt rimPrice = 3000;
    std::vector<SpawnablePrefab> mufflers;
    std::vector<SpawnablePrefab> spoilers;  ///< Entry 0 is none, as for racks and scoops.
    std::vector<RoofRackPrefab> roofRacks;
    std::vector<SpawnablePrefab> scoops;

    ProtectedInt i4EnginePrice, i6EnginePrice, v6EnginePrice, v8EnginePrice;
    ProtectedInt i4EngineBaseUpgradePrice, i4EngineUpgradePriceIncrement;
    ProtectedInt i6EngineBaseUpgradePrice, i6EngineUpgradePriceIncrement;
    ProtectedInt v6EngineBaseUpgradePrice, v6EngineUpgradePriceIncrement;
    ProtectedInt v8EngineBaseUpgradePrice, v8EngineUpgradePriceIncrement;
    ProtectedInt gearboxBaseUpgradePrice, gearboxUpgradePriceIncrement;
    std::vector<ProtectedInt> brakesPrices;  ///< By level.
    std::vector<ProtectedInt> tirePrices;    ///< By TireType.
    ProtectedInt weightBaseUpgradePrice, weightUpgradePriceIncrement;
    ProtectedInt rwdPrice, awdPrice, fwdPrice;
    ProtectedInt bodyPaintPrice, hornPrice, neonPrice, licensePlateTextPrice;
    ProtectedInt spoilerPrice, mufflerPrice, roofRackPrice, scoopPrice;
    ProtectedInt getToFuelStationPrice, refuelPrice, repairPrice, washPrice, carResquePrice, characterTeleportPrice;

    // A value outside its enumeration costs 0. An upgrade's price is that of the level after `currentLevel`.
    ProtectedInt GetEnginePrice(EngineType type) const;
    ProtectedInt GetDriveTypePrice(DriveType type) const;
    ProtectedInt GetEngineUpgradePrice(EngineType type, int currentLevel) const;
    ProtectedInt GetGearboxUpgradePrice(int currentLevel) const;
    ProtectedInt GetWeightUpgradePrice(int currentLevel) const;

    Ref<SceneObject> GetEnginePrefab(EngineType type) const;
    Ref<SceneObject> GetTirePrefab(TireType type) const;
    /// Null when there is none.
    const RimPrefab* GetRimPrefab(std::string_view path) const;
    const RimPrefab* GetRimPrefab(int group, int id) const;

    void Fields(FieldList& fields);
};

}  // namespace ct
