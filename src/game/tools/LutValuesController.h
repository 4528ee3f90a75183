#pragma once

#include "platform/render/Camera.h"

namespace ct {

class CustomReflectionZone;

/// Eases the colour grading of the camera beside it toward that of the zone the player is in, and back to the camera's
/// own outside every zone. The gameplay controller tells it the zone.
class LutValuesController : public Component {
public:
    static inline Ref<LutValuesController> Instance;

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnFrame() override;

    void SetCustomReflectionZone(Ref<CustomReflectionZone> zone) { customReflectionZone = zone; }

    Ref<CustomReflectionZone> customReflectionZone;

private:
    Ref<Camera> lut;  ///< The camera whose grading is eased.
    float startBrightness = 0;
    float startContrast = 0;
    float startSaturation = 0;
    float startSharpness = 0;
};

}  // namespace ct
