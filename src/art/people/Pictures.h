#pragma once

#include "art/base/Generator.h"

namespace ct::art {

/// "Emotions/Emotion0" to 7.
void WriteEmotions(const Generator& generator);
/// "Items/<name>", for each item of the inventory.
void WriteItemIcons(const Generator& generator);

}  // namespace ct::art
