#pragma once

#include "platform/ui/Graphic.h"

namespace ct {

class CharacterComponents;

/// One emotion: a button of the panel, or a bubble that floats over a character's head for a few seconds.
class EmotionEntry : public Component {
public:
    static constexpr float lifeTime = 5;  ///< s.

    Ref<Image> image;
    Ref<CanvasGroup> canvasGroup;
    Curve alphaCurve, scaleCurve;  ///< Over the distance to the camera, m.
    float offset = 0;              ///< m above the head.
    Ref<CharacterComponents> linkedCharacter;
    int emotionIndex = 0;  ///< What a button of the panel sends.

    void Setup(const Sprite& sprite, int index, bool isBubble, Ref<CharacterComponents> character);

    void Fields(FieldList& fields) override;
    void OnLateFrame() override;

private:
    bool expiring = false;
    float timer = 0;
    float visiblity = 1;
};

}  // namespace ct
