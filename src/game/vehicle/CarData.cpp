/*
 * Lists the fields of each part of a car's record and defines how the parts with optional content
 * take over another record. Two helpers hold the rules: a purchase list that the other lacks is
 * left alone, while a wheel or suspension axle ends up filled in any case. Plain members have no
 * missing state and are simply overwritten.
 */
#include "game/vehicle/CarData.h"

namespace ct {
namespace {

template <class T>
void TakeIfPresent(std::optional<T>& own, const std::optional<T>& other) {
    // Presence counts, not size: a list that is present but empty replaces the own one.
    if (other) own = other;
}

template <class T>
void InheritAxle(std::optional<T>& own, const std::optional<T>& other) {
    // The other's axle comes first, then the own one, then the defaults. The result always holds a
    // value, which `OfWheel` relies on, as its `value()` throws on an empty optional. If both lack
    // a wheel axle, it gets a radius of 0.3.
    own = other.value_or(own.value_or(T{}));
}

}  // namespace

void BodyData::Fields(FieldList& fields) {
    CT_FIELDS(fields, bodyColor, bodyMaterial, neon, neonColor, hornId, plateText, centerOfMassShift,
              massReductionLevel, mufflerId, twoMufflers, spoilerId, spoilerColor, roofRackId, roofRackColor, scoopId,
              scoopColor, dirtiness);
}

void DamageData::Fields(FieldList& fields) { CT_FIELDS(fields, frontDamage, rearDamage, engineDamage); }

void CarPerformanceData::Fields(FieldList& fields) {
    CT_FIELDS(fields, engineType, i4EngineLevel, i6EngineLevel, v6EngineLevel, v8EngineLevel, transmissionLevel,
              driveType, abs, esp, manual, driveRatio);
}

void WheelSettings::Fields(FieldList& fields) { CT_FIELDS(fields, radius, rimSize, width, rimGroup, rimId, rimsColor); }

void WheelsData::Inherit(const WheelsData& other) {
    InheritAxle(frontWheelsSettings, other.frontWheelsSettings);
    InheritAxle(rearWheelsSettings, other.rearWheelsSettings);
    tires = other.tires;
}

void WheelsData::Fields(FieldList& fields) { CT_FIELDS(fields, frontWheelsSettings, rearWheelsSettings, tires); }

void SuspensionSettings::Fields(FieldList& fields) { CT_FIELDS(fields, springForce, travel, camber, offset); }

void SuspensionData::Inherit(const SuspensionData& other) {
    InheritAxle(frontData, other.frontData);
    InheritAxle(rearData, other.rearData);
    // Taken even when 0, unlike a missing axle.
    maxSteerAngle = other.maxSteerAngle;
    brakesLevel = other.brakesLevel;
}

void SuspensionData::Fields(FieldList& fields) { CT_FIELDS(fields, frontData, rearData, maxSteerAngle, brakesLevel); }

PurchaseData PurchaseData::Nothing() {
    // `in_place` makes a list that exists and is empty. A default `Ids` would be missing instead,
    // and `Inherit` would then keep the old purchases rather than clear them.
    const Ids none(std::in_place);
    // Filled by position, so it must follow the order of the members; the neon flag is left out
    // and stays false.
    return {none, none, none, none, none, none, none, none, none, std::vector<std::string>{}};
}

// Lists are replaced whole, not merged: own engines 1 and 2 with the other's 3 leave only 3.
void PurchaseData::Inherit(const PurchaseData& other) {
    TakeIfPresent(purchasedEngines, other.purchasedEngines);
    TakeIfPresent(purchasedBrakes, other.purchasedBrakes);
    TakeIfPresent(purchasedTires, other.purchasedTires);
    TakeIfPresent(purchasedDriveTypes, other.purchasedDriveTypes);
    TakeIfPresent(purchasedHorns, other.purchasedHorns);
    TakeIfPresent(purchasedSpoilers, other.purchasedSpoilers);
    TakeIfPresent(purchasedMufflers, other.purchasedMufflers);
    TakeIfPresent(purchasedRoofRacks, other.purchasedRoofRacks);
    TakeIfPresent(purchasedScoops, other.purchasedScoops);
    TakeIfPresent(purchasedRims, other.purchasedRims);
    purchasedNeon = other.purchasedNeon;
}

void PurchaseData::Fields(FieldList& fields) {
    CT_FIELDS(fields, purchasedEngines, purchasedBrakes, purchasedTires, purchasedDriveTypes, purchasedHorns,
              purchasedSpoilers, purchasedMufflers, purchasedRoofRacks, purchasedScoops, purchasedRims, purchasedNeon);
}

void CarStateData::Fields(FieldList& fields) { CT_FIELDS(fields, fuel, drivenDistance); }

std::string CarData::Serialize() const { return ToJsonText(*this); }

void CarData::Fields(FieldList& fields) {
    CT_FIELDS(fields, prefabName, guid, bodyData, damageData, performanceData, wheelsData, suspensionData, purchaseData,
              stickersData, stateData);
}

void CarPreset::Fields(FieldList& fields) { CT_FIELDS(fields, data); }

}  // namespace ct
