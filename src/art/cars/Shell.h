#pragma once

#include "art/base/Shape.h"
#include "art/cars/CarDesign.h"

/// The two smooth skins of a car's right half, before anything is cut out of them.
namespace ct::art {

/// From the sills to the shoulders, with hood and boot.
Shape LoftBody(const CarDesign& design);
/// From the shoulders up.
Shape LoftCabin(const CarDesign& design);

float Underside(const CarDesign& design, float z);
float BodyHalfWidth(const CarDesign& design, float z);
/// The height of the roof's side edge.
float RoofEdge(const CarDesign& design, float z);
/// The cloth inside the roof: light, and warmer where the seats are.
Color Headliner(const CarDesign& design);
/// The right half of the cabin's floor plan, as (x, z), at `rise` from 0 (the shoulder) to 1 (the roof's edge).
Outline CabinPlan(const CarDesign& design, float rise);
/// Where the side of the cabin begins behind the windscreen's pillar, as (z, y).
Vec2 SideStart(const CarDesign& design, float rise);

}  // namespace ct::art
