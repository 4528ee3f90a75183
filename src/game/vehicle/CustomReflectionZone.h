#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace ct {

/// A place with a light of its own, such as a tunnel. It sits on, or above, a trigger tagged "ReflectionZone".
class CustomReflectionZone : public Component {
public:
    void Fields(FieldList& fields) override {
        CT_OPTIONAL_FIELDS(fields, probe);
        CT_FIELDS(fields, strength, disableSun, useCustomLutValues, brightness, contrast, sharpness, saturation);
    }

    std::shared_ptr<Texture> probe;  ///< The cube map that paint reflects here.
    float strength = 1;
    bool disableSun = false;
    bool useCustomLutValues = false;  ///< Whether the four values below grade the picture while the player is inside.
    float brightness = 0;
    float contrast = 0;
    float sharpness = 0;
    float saturation = 0;
};

}  // namespace ct
