#pragma once

#include "game/character/HouseProp.h"

namespace ct {

/// One entry for each generated model of "Props/Furniture/" and of "Props/Garden/". Its template and its thumbnail have
/// the model's path.
std::vector<HousePropPrefab> FurnitureCatalogue();
std::vector<HousePropPrefab> GardenCatalogue();

}  // namespace ct
