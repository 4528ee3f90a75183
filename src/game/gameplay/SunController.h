#pragma once

#include "platform/scene/Component.h"

namespace ct {

class Light;

/// Fades the map's sun out while the player is where it does not reach, as in a tunnel.
class SunController : public Component {
public:
    static inline Ref<SunController> Instance;

    Ref<Light> light;
    bool disabled = false;

    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    float startIntensity = 0;
};

}  // namespace ct
