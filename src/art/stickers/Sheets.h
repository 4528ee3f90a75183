#pragma once

#include "art/base/Generator.h"
#include "art/stickers/Stencil.h"

namespace ct::art {

/// The stickers of one category by name: `sheet["Star"].Add(...)`.
using Sheet = std::map<std::string, Stencil>;

Sheet Shapes();
Sheet Stripes();
Sheet Flames();
Sheet Numbers(const Generator& generator);
Sheet Emblems();

// Outlines that several sheets use.
Outline Heart();
Outline Shield();

}  // namespace ct::art
