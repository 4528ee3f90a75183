#pragma once

#include "art/base/Generator.h"

namespace ct::art {

/// "Traffic/<name>", with the nodes Paint (white, to be tinted), Trim, Far (the trim with simple wheels) and Wheel0..3.
void WriteTrafficCars(const Generator& generator);
/// "Activities/<name>".
void WriteActivityModels(const Generator& generator);

}  // namespace ct::art
