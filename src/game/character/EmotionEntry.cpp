/*
 * Serves as a panel button that sends its emotion when clicked, or as a bubble that tracks a
 * character's head on screen until it expires. Setup decides which, and OnLateFrame does nothing
 * for buttons.
 */
#include "game/character/EmotionEntry.h"

#include "game/character/CharacterMovementController.h"
#include "game/character/EmotionsController.h"
#include "game/gameplay/GameplayCamera.h"
#include "platform/render/Camera.h"
#include "platform/ui/Controls.h"

namespace ct {

void EmotionEntry::Fields(FieldList& fields) {
    CT_FIELDS(fields, image, alphaCurve, scaleCurve, offset);
    // Buttons can do without it, but a bubble needs it for its fading.
    CT_OPTIONAL_FIELDS(fields, canvasGroup);
}

void EmotionEntry::Setup(const Sprite& sprite, int index, bool isBubble, Ref<CharacterComponents> character) {
    emotionIndex = index;
    visiblity = 1;
    image->sprite = sprite;
    expiring = isBubble;
    linkedCharacter = character;
    // Places the bubble at once, before its first late frame.
    if (expiring) return OnLateFrame();
    Get<Button>()->onClick.Subscribe(this, [this] { EmotionsController::Instance->ShowEmotion(emotionIndex); });
}

void EmotionEntry::OnLateFrame() {
    constexpr float kFadeRate = 8;  // Per second.
    if (!expiring) return;
    timer += Time::Delta();
    // After 5 s the fade takes another 0.125 s.
    if (timer >= lifeTime) visiblity = MoveTowards(visiblity, 0, Time::Delta() * kFadeRate);
    if (!linkedCharacter || visiblity == 0) return EmotionsController::Instance->DestroyEmotionEntry(this);

    const Camera& camera = *GameplayCamera::Viewer();
    const Vec3 point = linkedCharacter->charMoveController()->headBone->Position() + kUp * offset;
    const Vec3 onScreen = camera.WorldToScreen(point);
    const float distance = Distance(camera.Position(), point);
    Object().SetLocalScale(Vec3{scaleCurve.Evaluate(distance)});
    // A point behind the camera has no meaningful place on screen, so the bubble turns invisible
    // and stays where it was.
    canvasGroup->alpha = onScreen.z > 0 ? alphaCurve.Evaluate(distance) * visiblity : 0;
    if (onScreen.z > 0) Get<UiRect>()->SetScreenPosition(Vec2(onScreen));
}

}  // namespace ct
