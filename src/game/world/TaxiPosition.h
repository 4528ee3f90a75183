#pragma once

#include "platform/scene/Component.h"

namespace ct {

class TaxiMission;

/// Where a passenger may wait, facing the road.
class TaxiPosition : public Component {
public:
    bool occupied = false;
    Ref<TaxiMission> myMission;

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnFrame() override;
    void OnDrawGizmos() override;
};

}  // namespace ct
