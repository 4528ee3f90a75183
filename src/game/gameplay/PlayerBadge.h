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

    void Setup(Ref<CharacterComponents> followed, std::string_view name);
    void OnTap();

    void Fields(FieldList& fields) override;
    void OnLateFrame() override;
};

}  // namespace ct
