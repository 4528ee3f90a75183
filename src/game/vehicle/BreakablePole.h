#pragma once

#include "platform/scene/Component.h"

namespace ct {

class RigidBody;

/// Something that stands still until a car knocks it over, and that can be stood up again.
class BreakablePole : public Component {
public:
    Ref<RigidBody> rb;

    void Recover();
    /// For a template.
    void AddRb();

    void Fields(FieldList& fields) override;
    void OnStart() override;

private:
    Vec3 defaultPosition;
    Quat defaultRotation;
};

}  // namespace ct
