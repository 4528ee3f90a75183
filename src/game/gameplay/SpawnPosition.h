#pragma once

#include "platform/scene/Component.h"

namespace ct {

class CarComponents;

/// One numbered plot of a map, where a player's house, car and character start.
class SpawnPosition : public Component {
public:
    int id = 0;
    Ref<SceneObject> houseSpawnPos;
    Ref<SceneObject> carSpawnPos;
    Ref<SceneObject> characterSpawnPos;
    Ref<CarComponents> ownerCar;  ///< Empty while the plot is free.

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnDrawGizmos() override;
};

}  // namespace ct
