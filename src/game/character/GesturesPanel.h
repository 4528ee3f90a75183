/*
 * Declares a panel whose `panelOpen` is the goal and whose `t` trails it, so shutting it without a
 * fade means resetting both.
 */
#pragma once

#include "platform/ui/Graphic.h"

namespace ct {

/// The HUD's pop-up of gestures.
class GesturesPanel : public Component {
public:
    Ref<Image> buttonImage;
    Sprite gestureSprite, closeSprite;
    Ref<CanvasGroup> panelCanvasGroup;
    // The scales at `t` 0 and 1; with these defaults, a half-open panel has scale 0.8.
    float minPanelScale = 0.6f, maxPanelScale = 1;
    float openSpeed = 14;  ///< Per second.

    void Toggle() { SetOpen(!panelOpen); }
    void SetOpen(bool on);
    void SelectGesture(int id);

    void Fields(FieldList& fields) override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void Show() const;

    bool panelOpen = false;
    float t = 0;  ///< How far open, 0..1.
};

}  // namespace ct
