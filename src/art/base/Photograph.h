#pragma once

#include "art/base/Shape.h"
#include "platform/core/ImageData.h"

namespace ct::art {

struct PhotoSettings {
    glm::ivec2 size{256};
    float yaw = 215;   ///< The way the camera looks, degrees.
    float pitch = 25;  ///< Down, degrees.
    /// What the picture spans, in metres right and up of the shape's origin. None fits the shape.
    std::optional<Rect> frame;
    int samples = 3;  ///< Across each pixel.
    /// The colour of a surface, for shapes with textures. None takes the corners' colours.
    std::function<Color(const std::string& material, Vec2 uv, Vec2 uv2)> paint;
};

/// A lit picture of a shape on a transparent ground, with smooth edges and no perspective: for thumbnails and
/// billboards. It needs no graphics device.
ImageData Photograph(Shape shape, const PhotoSettings& settings = {});

}  // namespace ct::art
