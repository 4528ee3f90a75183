#include "game/gameplay/PlayerBadge.h"

#include "game/character/CharacterComponents.h"
#include "game/character/CharacterMovementController.h"
#include "game/foundation/Util.h"
#include "game/gameplay/GameplayCamera.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/Gameplay_UI.h"
#include "platform/render/Camera.h"

namespace ct {

void Gameplay_UI::AddPlayerBadge(Ref<CharacterComponents> character, const std::string& nickname) const {
    Util::Clone(*nicknameBadgePrefab).Get<PlayerBadge>()->Setup(character, nickname);
}

void PlayerBadge::Fields(FieldList& fields) {
    CT_FIELDS(fields, rt, scaleCurve, alphaCurve, canvasGroup, nameText, offset, interactionIcon);
    CT_STATE_FIELDS(fields, character);
}

void PlayerBadge::Setup(Ref<CharacterComponents> followed, std::string_view name) {
    nameText->SetText(name);
    character = followed;
}

void PlayerBadge::OnTap() {
    if (character) GameplayController::Instance->TappedOnOtherPlayer(character);
}

void PlayerBadge::OnLateFrame() {
    constexpr float kInteractionMetres = 15;
    if (!character) return DestroyNow(&Object());
    const Vec3 point = character->charMoveController()->headBone->Position() + kUp * offset;
    const Camera& camera = *GameplayCamera::Viewer();
    const float distance = Distance(camera.Position(), point);
    const Vec3 onScreen = camera.WorldToScreen(point);
    interactionIcon->SetActive(distance < kInteractionMetres);
    canvasGroup->alpha = onScreen.z > 0 ? alphaCurve.Evaluate(distance) : 0;
    canvasGroup->blocksTouches = canvasGroup->alpha > 0;
    Object().SetLocalScale(Vec3{scaleCurve.Evaluate(distance)});
    if (onScreen.z > 0) rt->SetScreenPosition(onScreen);
}

}  // namespace ct
