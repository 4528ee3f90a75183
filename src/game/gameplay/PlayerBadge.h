#pragma once

#include "platform/ui/Graphic.h"

namespace ct {

class CharacterComponents;

/// Another player's name above their head. A tap opens the interaction menu.
class PlayerBadge : public Component {
public:
    Ref<UiRect> rt;
    Curve scaleCurve, alphaCurve;  ///< By the camera's distance in metres.
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> nameText;
    float offset = 0.55f;  ///< Metres above the head bone.
    Ref<SceneObject> interactionIcon;
    Ref<CharacterComponents> character;
    float distance = 0;   ///< From the camera, in metres, as last placed.
    float clearance = 1;  ///< 0 while it would lie on a panel of the HUD, fading in and out.

    void Setup(Ref<CharacterComponents> followed, std::string_view name);
    void OnTap();

    void Fields(FieldList& fields) override;
    void OnLateFrame() override;
};

/// On the badges' parent: once they are all placed, it lifts a farther badge above a nearer one that it would cover,
/// and fades out a badge that would lie on a panel of the HUD or be lifted off the screen, so that names never hide
/// the map, the chat line, the buttons or each other.
class PlayerBadgeLayout : public Component {
public:
    std::vector<Ref<UiRect>> keepClearOf;  ///< HUD panels; those on show count.
    float spacing = 4;                     ///< Pixels between two stacked badges.

    void Fields(FieldList& fields) override;
    int LateOrder() const override { return 1; }  // After the badges.
    void OnLateFrame() override;

private:
    std::vector<PlayerBadge*> badges;  ///< Shown this frame, nearest first.
    std::vector<Rect> placed;          ///< What the badges so far cover, in pixels.
};

}  // namespace ct
