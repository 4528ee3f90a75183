#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// Steers by tilting the device, while it is enabled.
class TiltSteering : public Component {
public:
    float fullLockTilt = 0.45f;  ///< In g.

    void Fields(FieldList& fields) override { CT_FIELDS(fields, fullLockTilt); }
    void OnFrame() override;
    void OnDisable() override;
};

}  // namespace ct
