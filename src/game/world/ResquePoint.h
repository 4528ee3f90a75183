#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// A pose on the road at which a stranded car is set down.
class ResquePoint : public Component {
public:
    void OnStart() override;
    void OnDrawGizmos() override;
};

}  // namespace ct
