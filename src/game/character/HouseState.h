#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// A house's door lock and markers. The owner's lock is published to the room.
class HouseState : public Component {
public:
    Ref<SceneObject> interactionElementsParent;
    Ref<SceneObject> lockedSprite, unlockedSprite;
    Ref<SceneObject> enterMarker;  ///< Holds the entrance's trigger.
    Ref<SceneObject> exitMarker;
    Ref<SceneObject> ownerSettingsMarker;  ///< Beside the door, where the owner works the lock. Holds its two icons.
    bool locked = false;
    bool networked = false;  ///< It is another player's.
    bool fakeHouse = false;

    /// A lock never keeps the owner out.
    bool KeepsPlayerOut() const { return networked && locked; }
    void ChangeLockState(bool lock);
    void UpdateLockSprites();
    void MakeFakeHouse();

    void Fields(FieldList& fields) override;
    void OnStart() override;

private:
    bool lockedStateWasEverChanged = false;
};

}  // namespace ct
