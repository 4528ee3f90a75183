#pragma once

#include "platform/core/ImageData.h"

namespace ct {

/// No car, floor or sky has this colour, under any light.
constexpr Color kMagenta{1, 0, 1};

inline bool IsMagenta(Color32 pixel) { return pixel.r > pixel.g + 60 && pixel.b > pixel.g + 60; }

/// The magenta in a picture.
struct Patch {
    int pixels = 0;
    Vec2 center;
};

inline Patch FindMagenta(const ImageData& picture, Rect within = {0, 0, kInfinity, kInfinity}) {
    Patch patch;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (!IsMagenta(picture.At(x, y)) || !within.Contains(Vec2(x, y))) continue;
            ++patch.pixels;
            patch.center += Vec2(x, y);
        }
    }
    patch.center /= std::max(patch.pixels, 1);
    return patch;
}

}  // namespace ct
