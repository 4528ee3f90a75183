#pragma once

#include "art/base/Shape.h"

namespace ct::art {

constexpr float kRoomHalf = 11;  ///< m from the middle to each wall.
constexpr float kRoomHeight = 6.2f;
constexpr Color kAmber = Color::Hex(0xffb224);
constexpr Color kLampLight = Color::Hex(0xf2f7ff);

/// A box by its middle on the floor plan and the height of its underside.
inline Shape Block(Vec3 size, Vec3 foot, Color color, float bevel = 0) {
    return Box(size, bevel).Paint(color).Move(foot + kUp * (size.y / 2));
}

// The furnishings stand on the floor at the origin, with their backs to a wall at z = 0 and their fronts towards -z.

Shape ToolChest(Color color);
Shape Workbench();
Shape TyreRack();
Shape TyreStack(int count);
Shape Shelves(uint64_t seed);
Shape Drum(Color color);
Shape Lockers();
Shape Sofa();
Shape Plant();
Shape DrinksMachine();
Shape RollerDoor();

}  // namespace ct::art
