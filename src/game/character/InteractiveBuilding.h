#pragma once

#include "platform/ui/Graphic.h"

namespace ct {

/// A building that the walking player can enter. Its inside exists only while the player is there.
class InteractiveBuilding : public Component {
public:
    Ref<SceneObject> exterior, interior;
    Ref<SceneObject> enterMark;     ///< Outside the door: where the player comes out.
    Ref<SceneObject> exitMark;      ///< Inside the door: where the player comes in.
    int legendCaptionStringId = 0;  ///< A language line, counted from 1.
    Sprite mapSprite;

    void ToggleInterior(bool on, bool affectExterior);
    /// For authoring: finds the two parts and the two marks by their names.
    void FindComponents();

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace ct
