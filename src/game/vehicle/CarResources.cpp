/*
 * Answers lookups of prices and templates in the shared parts catalogue. Choices by enumerator go
 * through Choose, whose value lists must stand in the order of the enumerators. Numbers outside an
 * enumeration or a list end in a price of 0, a null pointer or, for tires, the road tire, so
 * callers may pass ids straight from a record.
 */
#include "game/vehicle/CarResources.h"

#include "platform/audio/Audio.h"
#include "platform/render/Material.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

/// The value at an enumerator's place, or the empty one.
template <class T, class Enum>
T Choose(Enum which, std::initializer_list<T> values) {
    // A negative enumerator turns into a huge size_t, so the one comparison below rejects values
    // on both sides of the range.
    const auto place = static_cast<size_t>(which);
    return place < values.size() ? values.begin()[place] : T{};
}

}  // namespace

Ref<SceneObject> SpawnablePrefab::GetPrefab() const { return Resources::Template(path); }

const CarResources& CarResources::Shared() { return Resources::Data<CarResources>("CarResources"); }

ProtectedInt CarResources::GetEnginePrice(EngineType type) const {
    // The list follows the enumerators i4, i6, V6, V8; swapping two entries would swap their
    // prices.
    return Choose<int>(type, {i4EnginePrice, i6EnginePrice, v6EnginePrice, v8EnginePrice});
}

ProtectedInt CarResources::GetDriveTypePrice(DriveType type) const {
    return Choose<int>(type, {fwdPrice, rwdPrice, awdPrice});
}

ProtectedInt CarResources::GetEngineUpgradePrice(EngineType type, int currentLevel) const {
    const int base = Choose<int>(
        type, {i4EngineBaseUpgradePrice, i6EngineBaseUpgradePrice, v6EngineBaseUpgradePrice, v8EngineBaseUpgradePrice});
    const int increment = Choose<int>(type, {i4EngineUpgradePriceIncrement, i6EngineUpgradePriceIncrement,
                                             v6EngineUpgradePriceIncrement, v8EngineUpgradePriceIncrement});
    // Linear in the level: base 500 and increment 200 make the step from level 2 cost 900. The
    // gearbox and weight prices follow the same rule.
    return base + currentLevel * increment;
}

ProtectedInt CarResources::GetGearboxUpgradePrice(int currentLevel) const {
    return gearboxBaseUpgradePrice + currentLevel * gearboxUpgradePriceIncrement;
}

ProtectedInt CarResources::GetWeightUpgradePrice(int currentLevel) const {
    return weightBaseUpgradePrice + currentLevel * weightUpgradePriceIncrement;
}

Ref<SceneObject> CarResources::GetEnginePrefab(EngineType type) const {
    return Resources::Template(
        Choose<std::string_view>(type, {i4EnginePath, i6EnginePath, v6EnginePath, v8EnginePath}));
}

Ref<SceneObject> CarResources::GetTirePrefab(TireType type) const {
    // This is the order of TireType, which differs from the order in which the members are
    // declared. Pointers let a value outside the enumeration come back as null.
    const auto* tire = Choose(type, {&roadTire, &sportTire, &dragTire, &driftTire, &offroadTire});
    return (tire ? *tire : roadTire).GetPrefab();
}

const RimPrefab* CarResources::GetRimPrefab(std::string_view path) const {
    // Groups are searched in order and the first match wins, should a path be listed twice.
    for (const RimGroup& group : rimGroups) {
        const auto found = std::ranges::find(group.rimPrefabs, path, &RimPrefab::path);
        // The pointer leads into the catalogue itself, so it holds only as long as the rim lists
        // are left unchanged.
        if (found != group.rimPrefabs.end()) return &*found;
    }
    return nullptr;
}

const RimPrefab* CarResources::GetRimPrefab(int group, int id) const {
    // The group must be checked first, as the second test already indexes rimGroups with it.
    const bool listed = IsListed(rimGroups, group) && IsListed(rimGroups[group].rimPrefabs, id);
    return listed ? &rimGroups[group].rimPrefabs[id] : nullptr;
}

void CarResources::Fields(FieldList& fields) {
    CT_FIELDS(fields, dealerCarColors, exhaustSmokePath, damageSmokePath, sparklesPath, i4EnginePath, i6EnginePath,
              v6EnginePath, v8EnginePath, horns, suspensionMaterials, roadTire, sportTire, driftTire, dragTire,
              offroadTire, rimGroups, rimPrice, mufflers, spoilers, roofRacks, scoops);
    CT_FIELDS(fields, i4EnginePrice, i6EnginePrice, v6EnginePrice, v8EnginePrice, i4EngineBaseUpgradePrice,
              i4EngineUpgradePriceIncrement, i6EngineBaseUpgradePrice, i6EngineUpgradePriceIncrement,
              v6EngineBaseUpgradePrice, v6EngineUpgradePriceIncrement, v8EngineBaseUpgradePrice,
              v8EngineUpgradePriceIncrement, gearboxBaseUpgradePrice, gearboxUpgradePriceIncrement, brakesPrices,
              tirePrices, weightBaseUpgradePrice, weightUpgradePriceIncrement, rwdPrice, awdPrice, fwdPrice);
    CT_FIELDS(fields, bodyPaintPrice, hornPrice, neonPrice, licensePlateTextPrice, spoilerPrice, mufflerPrice,
              roofRackPrice, scoopPrice, getToFuelStationPrice, refuelPrice, repairPrice, washPrice, carResquePrice,
              characterTeleportPrice);
}

}  // namespace ct
