/*
 * Gathers a car's record from its components and hands a record back out to them. Loading runs
 * from JSON text through `ImportJson` to `ImportData`, and saving takes the way back through
 * `ExportData`, with the car's guid as the key in the save. The prefab name and the guid live here
 * and must both be set before `SaveCar`.
 */
#include "game/vehicle/CarDataHolder.h"

#include "game/foundation/SaveManager.h"
#include "game/stickers/CarStickers.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarDamage.h"
#include "game/vehicle/CarPerformance.h"
#include "game/vehicle/CarPurchaseData.h"
#include "game/vehicle/CarState.h"
#include "game/vehicle/CarSuspension.h"
#include "game/vehicle/CarWheels.h"

namespace ct {

void CarDataHolder::Fields(FieldList& fields) {
    CT_FIELDS(fields, displayedMass, carName, price, xpRequired, prefabName);
    CT_STATE_FIELDS(fields, isCustomMissionCar, guid);
}

void CarDataHolder::ImportJson(std::string_view json, bool networkedCar) {
    const std::optional<CarData> data = FromJsonText<CarData>(json);
    // Text can parse and still be no car, which the empty prefab name reveals. Returning here
    // leaves every component as it was. The guid logged is the one the car already had.
    if (!data || data->prefabName.empty()) return Log::Error("The record of the car \"{}\" cannot be read", guid);
    ImportData(*data, networkedCar);
}

void CarDataHolder::ImportData(const CarData& data, bool networkedCar) {
    const CarComponents& car = *components();
    prefabName = data.prefabName;
    guid = data.guid;
    car.carWheels()->ImportData(data.wheelsData);
    car.carBody()->ImportData(data.bodyData, networkedCar);
    car.carDamage()->ImportData(data.damageData);
    car.carPerformance()->ImportData(data.performanceData);
    car.carSuspension()->ImportData(data.suspensionData);
    car.carPurchaseData()->ImportData(data.purchaseData);
    car.carStickers()->ImportData(data.stickersData);
    car.carState()->ImportData(data.stateData);
}

CarData CarDataHolder::ExportData() const {
    const CarComponents& car = *components();
    // Filled by position, in the order of `CarData`'s members. The first two are both strings, so
    // swapping them would still compile.
    return {prefabName,
            guid,
            car.carBody()->data,
            car.carDamage()->data,
            car.carPerformance()->data,
            car.carWheels()->data,
            car.carSuspension()->data,
            car.carPurchaseData()->data,
            car.carStickers()->data,
            car.carState()->data};
}

std::string CarDataHolder::ExportJson() const { return ExportData().Serialize(); }

void CarDataHolder::SaveCar() {
    // `ImportJson` refuses a record without a prefab name, so none is stored.
    if (prefabName.empty()) return Log::Error("Prefab name not assigned!");
    if (guid.empty()) return Log::Error("Guid not assigned!");
    // The record is stored before its guid is listed, so that a listed car has something to load.
    SaveManager::SaveCarJson(guid, ExportJson());
    SaveManager::AddCarGuid(guid);
}

void CarDataHolder::LoadCar() {
    if (guid.empty()) return Log::Error("Guid not assigned!");
    ImportJson(SaveManager::GetCarJson(guid), false);
}

void CarDataHolder::SetStockModification() {
    const CarComponents& car = *components();
    car.carWheels()->SetStockModification();
    car.carBody()->SetStockModification();
    // Also smooths out the dents and sends the zeros to the network view.
    car.carDamage()->ResetAllDamage();
    car.carPerformance()->SetStockModification();
    car.carSuspension()->SetStockModification();
    car.carStickers()->SetStockModification();
    car.carState()->SetStockModification();
}

}  // namespace ct
