#pragma once

#include "game/character/HouseData.h"
#include "platform/scene/Component.h"

namespace ct {

/// Something that the player places in or around a house.
class HouseProp : public Component {
public:
    HousePropData propData;

    void Fields(FieldList& fields) override { CT_STATE_FIELDS(fields, propData); }
};

class FurnitureProp : public HouseProp {};

class GardenProp : public HouseProp {};

}  // namespace ct
