#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace ct {

/// On or above a trigger tagged "ReflectionZone", such as a tunnel: its own reflection, light and colour grading.
class CustomReflectionZone : public Component {
public:
    static constexpr std::string_view kTag = "ReflectionZone";

    std::shared_ptr<Texture> probe;
    float strength = 1;
    bool disableSun = false;
    bool useCustomLutValues = false;
    float brightness = 0, contrast = 0, sharpness = 0, saturation = 0;

    void Fields(FieldList& fields) override {
        CT_OPTIONAL_FIELDS(fields, probe);
        CT_FIELDS(fields, strength, disableSun, useCustomLutValues, brightness, contrast, sharpness, saturation);
    }
};

/// What the cars of a scene reflect outside every zone.
class CarReflectionInfo : public Component {
public:
    static inline Ref<CarReflectionInfo> Instance;

    std::shared_ptr<Texture> probe;  ///< A cube map. Without one, cars keep what they mirrored.
    float strength = 1;

    void Fields(FieldList& fields) override {
        CT_OPTIONAL_FIELDS(fields, probe);
        CT_FIELDS(fields, strength);
    }
    void OnCreate() override { Instance = this; }
};

}  // namespace ct
