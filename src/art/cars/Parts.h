#pragma once

#include "art/base/Generator.h"

/// Everything that is fitted to a car, written under "CarParts".
namespace ct::art {

/// For the left side of a car and a wheel of radius 1/3 m.
void WriteWheels(const Generator& generator);
void WriteAccessories(const Generator& generator);
/// The suspension behind one wheel, and the four cut-away engines.
void WriteMechanics(const Generator& generator);
/// Shadow, neon, light cookies and the effects' pictures.
void WriteTextures(const Generator& generator);

}  // namespace ct::art
