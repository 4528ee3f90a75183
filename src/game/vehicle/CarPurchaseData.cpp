/*
 * Keeps the list of bought parts and prices the car from it. A part counts as owned when it
 * belongs to the stock data of the matching car component or is in the record, so those components
 * must have their stock data before any query. The setters ask the same queries before they
 * append, which keeps stock parts and repeats out of the lists. CalcCarSellPrice relies on that,
 * because it pays for every entry it finds.
 */
#include "game/vehicle/CarPurchaseData.h"

#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarDataHolder.h"
#include "game/vehicle/CarPerformance.h"
#include "game/vehicle/CarSuspension.h"
#include "game/vehicle/CarWheels.h"

namespace ct {
namespace {

constexpr float kSellShare = 0.75f;

// A list that was never created holds nothing. The cast brings enumerators to the type that the
// list stores.
template <class T, class Value>
bool Holds(const std::optional<std::vector<T>>& list, const Value& value) {
    return list && std::ranges::find(*list, static_cast<T>(value)) != list->end();
}

// Creates the list at the first purchase.
template <class T, class Value>
void Append(std::optional<std::vector<T>>& list, const Value& value) {
    (list ? *list : list.emplace()).push_back(static_cast<T>(value));
}

// Group 2, id 5 gives 2/5. Purchases are stored and looked up by this text, so a change of format
// would orphan the rims already in a record.
std::string RimKey(int group, int id) { return Format("{0}/{1}", group, id); }

}  // namespace

void CarPurchaseData::Fields(FieldList& fields) { CT_FIELDS(fields, data); }

bool CarPurchaseData::IsEnginePurchased(EngineType type) const {
    return type == components()->carPerformance()->stockData.engineType || Holds(data.purchasedEngines, type);
}

bool CarPurchaseData::IsBrakePurchased(int level) const {
    return level == components()->carSuspension()->stockData.brakesLevel || Holds(data.purchasedBrakes, level);
}

bool CarPurchaseData::IsTirePurchased(TireType type) const {
    return type == components()->carWheels()->stockData.tires || Holds(data.purchasedTires, type);
}

bool CarPurchaseData::IsDriveTypePurchased(DriveType type) const {
    return type == components()->carPerformance()->stockData.driveType || Holds(data.purchasedDriveTypes, type);
}

bool CarPurchaseData::IsHornPurchased(int id) const {
    return id == components()->carBody()->stockData.hornId || Holds(data.purchasedHorns, id);
}

bool CarPurchaseData::IsSpoilerPurchased(int id) const {
    // Id 0 stands for no spoiler, which is owned by everyone; racks and scoops follow the same
    // rule, while mufflers and horns have no such entry.
    return id == 0 || id == components()->carBody()->stockData.spoilerId || Holds(data.purchasedSpoilers, id);
}

bool CarPurchaseData::IsMufflerPurchased(int id) const {
    return id == components()->carBody()->stockData.mufflerId || Holds(data.purchasedMufflers, id);
}

bool CarPurchaseData::IsRoofRackPurchased(int id) const {
    return id == 0 || id == components()->carBody()->stockData.roofRackId || Holds(data.purchasedRoofRacks, id);
}

bool CarPurchaseData::IsScoopPurchased(int id) const {
    return id == 0 || id == components()->carBody()->stockData.scoopId || Holds(data.purchasedScoops, id);
}

// Neon is a plain flag, with no list and no id.
bool CarPurchaseData::IsNeonPurchased() const { return components()->carBody()->stockData.neon || data.purchasedNeon; }

bool CarPurchaseData::IsRimPurchased(int group, int id) const {
    const WheelsData& stock = components()->carWheels()->stockData;
    // The stock data must carry settings for both axles, since neither has a fallback here.
    const WheelSettings &front = stock.frontWheelsSettings.value(), &rear = stock.rearWheelsSettings.value();
    const bool isStock = (group == front.rimGroup || group == rear.rimGroup) && (id == front.rimId || id == rear.rimId);
    return isStock || Holds(data.purchasedRims, RimKey(group, id));
}

void CarPurchaseData::SetEnginePurchased(EngineType type) {
    // Without the check a second purchase of the same engine would add its price to the sell price
    // twice. The setters below work the same way.
    if (!IsEnginePurchased(type)) Append(data.purchasedEngines, type);
}

void CarPurchaseData::SetBrakePurchased(int level) {
    if (!IsBrakePurchased(level)) Append(data.purchasedBrakes, level);
}

void CarPurchaseData::SetTirePurchased(TireType type) {
    if (!IsTirePurchased(type)) Append(data.purchasedTires, type);
}

void CarPurchaseData::SetDriveTypePurchased(DriveType type) {
    if (!IsDriveTypePurchased(type)) Append(data.purchasedDriveTypes, type);
}

void CarPurchaseData::SetHornPurchased(int id) {
    if (!IsHornPurchased(id)) Append(data.purchasedHorns, id);
}

void CarPurchaseData::SetSpoilerPurchased(int id) {
    if (!IsSpoilerPurchased(id)) Append(data.purchasedSpoilers, id);
}

void CarPurchaseData::SetMufflerPurchased(int id) {
    if (!IsMufflerPurchased(id)) Append(data.purchasedMufflers, id);
}

void CarPurchaseData::SetRoofRackPurchased(int id) {
    if (!IsRoofRackPurchased(id)) Append(data.purchasedRoofRacks, id);
}

void CarPurchaseData::SetScoopPurchased(int id) {
    if (!IsScoopPurchased(id)) Append(data.purchasedScoops, id);
}

void CarPurchaseData::SetNeonPurchased() {
    // With stock neon the flag stays false, so the sell price does not include it.
    if (!IsNeonPurchased()) data.purchasedNeon = true;
}

void CarPurchaseData::SetRimPurchased(int group, int id) {
    if (!IsRimPurchased(group, id)) Append(data.purchasedRims, RimKey(group, id));
}

void CarPurchaseData::ImportData(const PurchaseData& other) {
    data.Inherit(other);
    // The fifth brakes level that was once on sale counts as the best one there is now, as the car's brakes do.
    if (!data.purchasedBrakes) return;
    std::vector<int>& brakes = *data.purchasedBrakes;
    // Levels count from 0, so kBrakesLevels itself is one past the last valid level.
    const auto fifth = std::ranges::find(brakes, kBrakesLevels);
    if (fifth == brakes.end()) return;
    brakes.erase(fifth);
    // Goes through the setter rather than overwriting the entry, so a record that already lists
    // the best level, or a car that has it as stock, gets no second entry.
    SetBrakePurchased(kBrakesLevels - 1);
}

// Adds the prices of the bought parts to the car's own price and pays three quarters of the sum,
// rounded down. A car of 10000 with one bought rim at 3000 yields 9750. Upgrade levels, paint and
// plate text add nothing.
ProtectedInt CarPurchaseData::CalcCarSellPrice() const {
    const CarResources& prices = *carResources;
    float worth = static_cast<int>(components()->carDataHolder()->price);
    const auto addEach = [&worth](const auto& list, const auto& priceOf) {
        // A list that was never created adds nothing.
        if (!list) return;
        for (const auto& part : *list) worth += static_cast<int>(priceOf(part));
    };
    const auto from = [](const std::vector<ProtectedInt>& table) {
        // An id outside the price table is worth 0 instead of reading past its end. The table is
        // held by reference, which works because it lives in the shared resources.
        return [&table](int id) { return IsListed(table, id) ? table[id] : ProtectedInt(0); };
    };
    // Takes an argument of any type and ignores it, so it serves the numeric ids and the text keys
    // of rims alike.
    const auto flat = [](ProtectedInt price) { return [price](const auto&) { return price; }; };

    addEach(data.purchasedEngines, [&](int id) { return prices.GetEnginePrice(static_cast<EngineType>(id)); });
    addEach(data.purchasedBrakes, from(prices.brakesPrices));
    addEach(data.purchasedTires, from(prices.tirePrices));
    addEach(data.purchasedDriveTypes, [&](int id) { return prices.GetDriveTypePrice(static_cast<DriveType>(id)); });
    addEach(data.purchasedHorns, flat(prices.hornPrice));
    addEach(data.purchasedSpoilers, flat(prices.spoilerPrice));
    addEach(data.purchasedMufflers, flat(prices.mufflerPrice));
    addEach(data.purchasedRoofRacks, flat(prices.roofRackPrice));
    addEach(data.purchasedScoops, flat(prices.scoopPrice));
    addEach(data.purchasedRims, flat(prices.rimPrice));
    // The flag is no list, so neon is added apart from the others.
    if (data.purchasedNeon) worth += static_cast<int>(prices.neonPrice);
    return FloorToInt(worth * kSellShare);
}

}  // namespace ct
