#pragma once

#include "game/character/CharacterComponents.h"
#include "game/vehicle/CarTypes.h"

namespace ct {

class CarComponents;
class Renderer;
class TwoBoneIk;

/// The fixed parts of a character's template that others pose, hide or look from.
class CharacterInfo : public CharacterPart {
public:
    int characterId = 0;
    Ref<TwoBoneIk> leftHandIK, rightHandIK;
    Ref<SceneObject> pelvisBone;
    std::vector<Ref<SceneObject>> skeletonBones;
    Ref<SceneObject> meshShadow;
    std::vector<Ref<Renderer>> renderers;
    Ref<SceneObject> fpsCameraPosition;
    Ref<SceneObject> meshParent;
    Ref<CarComponents> ownedCar;

    void ChangeShadowType(ShadowType shadowType);

    void Fields(FieldList& fields) override;
    void OnStart() override;

private:
    bool shadowTypeWasChangedManually = false;
};

}  // namespace ct
