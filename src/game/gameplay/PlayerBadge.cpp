/*
 * Puts name badges over other players' heads, then keeps them off each other and off the HUD. Each
 * badge works out its own distance, alpha, scale and screen position from the camera, and the
 * layout then sorts, lifts and fades the visible ones by those results, so it has to run after
 * them. A visible badge writes alpha and position afresh in each frame, so the layout's changes do
 * not pile up; only clearance carries over.
 */
#include "game/gameplay/PlayerBadge.h"

#include "game/character/CharacterComponents.h"
#include "game/character/CharacterMovementController.h"
#include "game/character/EmotionsController.h"
#include "game/foundation/Util.h"
#include "game/gameplay/GameplayCamera.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/Gameplay_UI.h"
#include "platform/app/Application.h"
#include "platform/render/Camera.h"

namespace ct {

void Gameplay_UI::AddPlayerBadge(Ref<CharacterComponents> character, const std::string& nickname) const {
    Util::Clone(*nicknameBadgePrefab).Get<PlayerBadge>()->Setup(character, nickname);
}

void PlayerBadge::Fields(FieldList& fields) {
    CT_FIELDS(fields, rt, scaleCurve, alphaCurve, canvasGroup, nameText, offset, interactionIcon);
    CT_STATE_FIELDS(fields, character, distance, clearance);
}

void PlayerBadge::Setup(Ref<CharacterComponents> followed, std::string_view name) {
    nameText->SetText(name);
    character = followed;
}

void PlayerBadge::OnTap() {
    // A tap can still come between the loss of the character and the late frame that removes the
    // badge.
    if (character) GameplayController::Instance->TappedOnOtherPlayer(character);
}

void PlayerBadge::OnLateFrame() {
    constexpr float kInteractionMetres = 15;
    // A badge lives no longer than its character. It returns at once, since nothing of this object
    // may be touched after it is destroyed.
    if (!character) return DestroyNow(&Object());
    const Vec3 point = character->charMoveController()->headBone->Position() + kUp * offset;
    const Camera& camera = *GameplayCamera::Viewer();
    distance = Distance(camera.Position(), point);
    const Vec3 onScreen = camera.WorldToScreen(point);
    interactionIcon->SetActive(distance < kInteractionMetres);
    // A point behind the camera has no meaningful place on the screen, so the badge is hidden
    // there and keeps its old position.
    canvasGroup->alpha = onScreen.z > 0 ? alphaCurve.Evaluate(distance) : 0;
    // A hidden badge must not swallow touches meant for what lies under it.
    canvasGroup->blocksTouches = canvasGroup->alpha > 0;
    Object().SetLocalScale(Vec3{scaleCurve.Evaluate(distance)});
    if (onScreen.z > 0) rt->SetScreenPosition(onScreen);
}

void PlayerBadgeLayout::Fields(FieldList& fields) { CT_FIELDS(fields, keepClearOf, spacing); }

void PlayerBadgeLayout::OnLateFrame() {
    constexpr float kFadeRate = 8;  // Per second, in real time: the game may be slowed.
    // Rectangles that merely touch do not overlap. So a block set exactly on top of another counts
    // as clear, and the stacking loop ends even with a spacing of 0.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    const auto both = [](const Rect& a, const Rect& b) {
        const Vec2 low = glm::min(a.Min(), b.Min()), high = glm::max(a.Max(), b.Max());
        return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    };
    const auto lift = [](UiRect& rect, float pixels) {
        rect.SetScreenPosition(rect.LocalToScreen({}) + Vec2{0, pixels});
    };
    // The badges are this object's children; the lists are kept, so that a room's frames allocate nothing.
    badges.clear(), placed.clear();
    for (const SceneObject* child : Object().Children()) {
        if (!child->ActiveInHierarchy()) continue;
        PlayerBadge* badge = child->Get<PlayerBadge>().Pointer();
        if (badge && badge->character && badge->canvasGroup->alpha > 0) badges.push_back(badge);
    }
    // The nearest keeps its place; each farther one goes up past those below it, with the emotion over its head.
    std::ranges::sort(badges, {}, &PlayerBadge::distance);
    for (PlayerBadge* badge : badges) {
        UiRect* bubble = nullptr;
        if (EmotionsController::Instance) {
            for (const Ref<EmotionEntry>& shown : EmotionsController::Instance->shownEntries) {
                if (shown && shown->linkedCharacter == badge->character) bubble = shown->Get<UiRect>().Pointer();
            }
        }
        const Rect own = badge->rt->ScreenRect();
        Rect block = bubble ? both(own, bubble->ScreenRect()) : own;
        const float start = block.y;
        // A lift can carry the block into one already checked, so the pass repeats until nothing
        // moves. With spacing 4, a block at 100 to 110 and placed ones at 112 to 132 and 90 to
        // 110, the first pass lifts it to 114 and the second to 136.
        for (bool moved = true; moved;) {
            moved = false;
            for (const Rect& below : placed) {
                if (!overlap(block, below)) continue;
                block.y = below.y + below.height + spacing;
                moved = true;
            }
        }
        if (block.y != start) {
            lift(*badge->rt, block.y - start);
            if (bubble) lift(*bubble, block.y - start);
        }
        // Recorded before the panel test, so a badge that fades out still holds its room in the
        // stack.
        placed.push_back(block);

        // Read again, because the lift may have moved it. The badge alone is tested here, without
        // its emotion.
        const Rect shownAt = badge->rt->ScreenRect();
        const bool offScreen = shownAt.y + shownAt.height > Application::ScreenSize().y;  // Stacked out of room.
        const bool onPanel = offScreen || std::ranges::any_of(keepClearOf, [&](const Ref<UiRect>& panel) {
                                 if (!panel || !panel->Object().ActiveInHierarchy()) return false;
                                 const Rect area =
                                     panel->ScreenRect();  // An empty list of jobs or warnings takes no room.
                                 return area.width > 0 && area.height > 0 && overlap(shownAt, area);
                             });
        // At 8 per second a full fade takes an eighth of a second.
        badge->clearance = MoveTowards(badge->clearance, onPanel ? 0.f : 1.f, kFadeRate * Time::RealDelta());
        badge->canvasGroup->alpha *= badge->clearance;
        badge->canvasGroup->blocksTouches = badge->clearance == 1;
    }
}

}  // namespace ct
