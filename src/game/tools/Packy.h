#pragma once

#include <span>

#include "platform/core/ImageData.h"

namespace ct::Packy {

/// Makes `texture` an atlas of that size which holds all of `textures`, some turned by a quarter, and returns where
/// each went, in shares. `efficiency` is the share of the atlas that they cover. When they do not fit, it is -1,
/// nothing is returned, and `texture` is left as it was.
std::optional<std::vector<Rect>> PackTextures(ImageData& texture, std::span<const ImageData> textures, int width,
                                              int height, float& efficiency);

}  // namespace ct::Packy
