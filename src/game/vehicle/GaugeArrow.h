#pragma once

#include "game/vehicle/CarComponents.h"

namespace ct {

class MeshRenderer;

/// A needle on the dashboard. It turns about its own z axis, and only in the driver's own view.
class GaugeArrow : public CarPart {
public:
    enum class GaugeArrowType { Rpm, Speed, Fuel };

    GaugeArrowType arrowType = GaugeArrowType::Rpm;
    float minAngle = 0, maxAngle = 0;  ///< Degrees. The fuel needle's must lie within 0..360.
    float minValue = 0, maxValue = 1;  ///< rpm, km/h or share of a tank.
    Ref<MeshRenderer> arrowRenderer;

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    float Reading() const;
};

}  // namespace ct
