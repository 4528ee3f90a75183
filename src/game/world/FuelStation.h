#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// A fuel station that a car can be towed to. Refuelling needs only its trigger, tagged "FuelStation".
class FuelStation : public Component {
public:
    Ref<SceneObject> transferCarPos;

    void Fields(FieldList& fields) override { CT_FIELDS(fields, transferCarPos); }
    void OnStart() override;
};

}  // namespace ct
