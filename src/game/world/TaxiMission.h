#pragma once

#include "platform/scene/Component.h"

namespace ct {

class Pedestrian;
class TaxiDestination;
class TaxiPosition;

/// One taxi job: a passenger who waits, watching the player's car, and the marker to stop at.
class TaxiMission : public Component {
public:
    static constexpr float markerOffset = 1.5f;  ///< m ahead of the passenger.

    /// The ground a little above or below `point`; without any, the point itself.
    static Vec3 OnGround(Vec3 point);

    Ref<TaxiPosition> myPosition;
    Ref<TaxiDestination> myDestination;
    Ref<Pedestrian> character;
    Ref<SceneObject> myInteractionMarker;

    void Initialize(Ref<TaxiPosition> position, Ref<TaxiDestination> destination);

    void Fields(FieldList& fields) override;
    void OnFrame() override;
};

}  // namespace ct
