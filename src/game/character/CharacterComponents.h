#pragma once

#include "platform/scene/Component.h"

namespace ct {

class Animator;
class CapsuleMover;
class CharacterCustomization;
class CharacterDataHolder;
class CharacterInfo;
class CharacterInventory;
class CharacterMovementController;
class CharacterSport;
class CharacterState;

/// The hub on a character's root: whoever means a character holds this, and asks it for the part it needs.
class CharacterComponents : public Component {
public:
    Ref<CharacterMovementController> charMoveController() const;
    Ref<CapsuleMover> characterController() const;
    Ref<CharacterInfo> characterInfo() const;
    Ref<Animator> animator() const;
    Ref<CharacterCustomization> characterCustomization() const;
    Ref<CharacterDataHolder> dataHolder() const;
    Ref<CharacterState> characterState() const;
    Ref<CharacterSport> characterSport() const;
    Ref<CharacterInventory> characterInventory() const;

    /// Whether this is another player's character in a room.
    bool IsRemote() const;

private:
    template <class T>
    Ref<T> Cached(Ref<T>& slot) const {
        return slot ? slot : slot = Get<T>();
    }

    mutable struct {
        Ref<CharacterMovementController> movement;
        Ref<CapsuleMover> capsule;
        Ref<CharacterInfo> info;
        Ref<Animator> animator;
        Ref<CharacterCustomization> customization;
        Ref<CharacterDataHolder> dataHolder;
        Ref<CharacterState> state;
        Ref<CharacterSport> sport;
        Ref<CharacterInventory> inventory;
    } cache;
};

/// A component on a character's root.
class CharacterPart : public Component {
public:
    Ref<CharacterComponents> components() const { return hub ? hub : hub = Get<CharacterComponents>(); }

private:
    mutable Ref<CharacterComponents> hub;
};

}  // namespace ct
