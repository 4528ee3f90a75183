/*
 * Eases a panel open and shut, while its button changes picture at once. SetOpen records only the
 * goal; OnFrame moves `t` towards it and Show turns `t` into opacity and scale.
 */
#include "game/character/GesturesPanel.h"

#include "game/gameplay/GameplayController.h"

namespace ct {

void GesturesPanel::Fields(FieldList& fields) {
    CT_FIELDS(fields, buttonImage, gestureSprite, closeSprite, panelCanvasGroup, minPanelScale, maxPanelScale,
              openSpeed);
}

void GesturesPanel::SetOpen(bool on) {
    panelOpen = on;
    buttonImage->sprite = on ? closeSprite : gestureSprite;
}

void GesturesPanel::SelectGesture(int id) {
    SetOpen(false);
    GameplayController::Instance->SelectGesture(id);
}

void GesturesPanel::OnFrame() {
    // At 60 frames a second and speed 14, a frame covers about 0.23 of what is left: quick at
    // first, then settling.
    t = Lerp(t, panelOpen ? 1.f : 0.f, Time::Delta() * openSpeed);
    Show();
}

void GesturesPanel::OnDisable() {
    if (!panelCanvasGroup) return;
    panelOpen = false;  // Shut at once; the button keeps its picture.
    t = 0;
    Show();
}

void GesturesPanel::Show() const {
    // Touches follow the goal, not `t`, so a closing panel ignores them while it still fades.
    panelCanvasGroup->interactable = panelCanvasGroup->blocksTouches = panelOpen;
    panelCanvasGroup->alpha = t;
    panelCanvasGroup->Object().SetLocalScale(Vec3{Lerp(minPanelScale, maxPanelScale, t)});
}

}  // namespace ct
