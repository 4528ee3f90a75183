#pragma once

#include "game/vehicle/CarComponents.h"
#include "game/vehicle/CarData.h"
#include "platform/storage/ProtectedValue.h"

namespace ct {

/// A car's identity and dealer card, and the only gateway between the live car and its record.
class CarDataHolder : public CarPart {
public:
    float displayedMass = 0;  ///< kg.
    std::string carName;
    ProtectedInt price;
    int xpRequired = 0;
    std::string prefabName;
    bool isCustomMissionCar = false;
    const CarPreset* myCustomCarPreset = nullptr;
    std::string guid;

    /// Text that is no record is logged and skipped.
    void ImportJson(std::string_view json, bool networkedCar);
    /// An id that no list has means the stock part.
    void ImportData(const CarData& data, bool networkedCar);
    CarData ExportData() const;
    std::string ExportJson() const;
    /// Stores the car under its guid, and lists it among the owned cars.
    void SaveCar();
    /// Back to what was last saved.
    void LoadCar();
    /// Keeps the bought parts, the odometer and the identity.
    void SetStockModification();
    void AssignPrefabName(std::string name) { prefabName = std::move(name); }
    void AssignGuid(std::string value) { guid = std::move(value); }

    void Fields(FieldList& fields) override;
};

}  // namespace ct
