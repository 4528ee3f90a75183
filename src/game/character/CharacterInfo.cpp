#include "game/character/CharacterInfo.h"

#include "game/foundation/GameData.h"
#include "platform/animation/Animator.h"
#include "platform/render/Renderer.h"

namespace ct {

void CharacterInfo::Fields(FieldList& fields) {
    CT_FIELDS(fields, characterId, leftHandIK, rightHandIK, pelvisBone, skeletonBones, meshShadow, renderers,
              fpsCameraPosition, meshParent);
    CT_STATE_FIELDS(fields, ownedCar);
}

void CharacterInfo::OnStart() {
    if (!GameData::IsGameplayScene()) {
        leftHandIK->SetEnabled(false);
        rightHandIK->SetEnabled(false);
    }
    // A type chosen before OnStart wins over this default.
    if (!shadowTypeWasChangedManually) ChangeShadowType(ShadowType::Projector);
}

void CharacterInfo::ChangeShadowType(ShadowType shadowType) {
    // The default set in OnStart passes here too, so the flag really means that some type has been
    // applied.
    shadowTypeWasChangedManually = true;
    const bool casts = shadowType != ShadowType::None;
    meshShadow->SetActive(casts);
    // Each type but None has the same effect here: the shadow object is shown and the renderers
    // cast.
    for (const Ref<Renderer>& renderer : renderers) renderer->castShadows = casts;
}

}  // namespace ct
