#pragma once

#include "game/character/HouseData.h"
#include "platform/scene/Component.h"

namespace ct {

/// A house's identity, and the gateway between the live house and its record.
class HouseDataHolder : public Component {
public:
    int houseId = 0;

    HouseData ExportData() const;
    /// Without a record, the house shows its template's.
    void ImportData(const HouseData* data, bool spawnInteriorProps);
    void SaveHouse() const;

    void Fields(FieldList& fields) override { CT_FIELDS(fields, houseId); }
};

}  // namespace ct
