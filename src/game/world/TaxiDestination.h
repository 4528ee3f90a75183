#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// Where a passenger may want to go.
class TaxiDestination : public Component {
public:
    void OnStart() override;
    void OnDrawGizmos() override;
};

}  // namespace ct
