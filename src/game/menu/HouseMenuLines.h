/*
 * Gives names to the numbers of the house menu's text lines, so that code can ask LanguageManager
 * for a text without a bare number.
 */
#pragma once

#include "platform/core/Line.h"

namespace ct::HouseMenuLines {

constexpr Line kRoom{98};
constexpr Line kHouses{910};
constexpr Line kExterior{911};
constexpr Line kInterior{912};
constexpr Line kFurniture{913};
constexpr Line kGarden{914};
constexpr Line kWalls{915};
constexpr Line kRoof{916};
constexpr Line kFloor{917};
constexpr Line kUse{918};
constexpr Line kMoveIn{919};
constexpr Line kStorey{920};
constexpr Line kPlacingHint{921};

}  // namespace ct::HouseMenuLines
