#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// Shows where something can be done: sized for a car or for a walker, and hidden in missions.
class InteractionMarker : public Component {
public:
    Ref<SceneObject> markerMesh;
    Vec3 carMarkerScale{1}, characterMarkerScale{1};
    bool forCar = false, forCharacter = false;
    bool faceCamera = false;

    void Fields(FieldList& fields) override {
        CT_FIELDS(fields, markerMesh, carMarkerScale, characterMarkerScale, forCar, forCharacter, faceCamera);
    }
    void OnStart() override;
    void OnFrame() override;
    void OnEdited() override { ApplySize(); }

private:
    void ApplySize();
};

}  // namespace ct
