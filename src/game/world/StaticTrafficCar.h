#pragma once

#include "game/world/TrafficCarRenderer.h"

namespace ct {

/// A parked car, in another colour each time that its map is played.
class StaticTrafficCar : public Component {
public:
    std::vector<TrafficCarRenderer> paintRenderers;

    void Fields(FieldList& fields) override { CT_FIELDS(fields, paintRenderers); }
    void OnStart() override;
};

}  // namespace ct
