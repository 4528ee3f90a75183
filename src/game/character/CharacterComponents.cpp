/*
 * Finds the parts of a character on its own object. Each getter hands its slot of the mutable
 * cache to Cached, which calls Get while the slot is empty and returns the kept reference
 * afterwards. An empty result is not remembered as such, so a part added later is still found.
 */
#include "game/character/CharacterComponents.h"

#include "game/character/CharacterCustomization.h"
#include "game/character/CharacterDataHolder.h"
#include "game/character/CharacterInfo.h"
#include "game/character/CharacterInventory.h"
#include "game/character/CharacterMovementController.h"
#include "game/character/CharacterSport.h"
#include "game/character/CharacterState.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CapsuleMover.h"

namespace ct {

Ref<CharacterMovementController> CharacterComponents::charMoveController() const { return Cached(cache.movement); }
Ref<CapsuleMover> CharacterComponents::characterController() const { return Cached(cache.capsule); }
Ref<CharacterInfo> CharacterComponents::characterInfo() const { return Cached(cache.info); }
Ref<Animator> CharacterComponents::animator() const { return Cached(cache.animator); }
Ref<CharacterCustomization> CharacterComponents::characterCustomization() const { return Cached(cache.customization); }
Ref<CharacterDataHolder> CharacterComponents::dataHolder() const { return Cached(cache.dataHolder); }
Ref<CharacterState> CharacterComponents::characterState() const { return Cached(cache.state); }
Ref<CharacterSport> CharacterComponents::characterSport() const { return Cached(cache.sport); }
Ref<CharacterInventory> CharacterComponents::characterInventory() const { return Cached(cache.inventory); }

// The flag lives in the movement controller and the reference is followed unchecked, so a
// character asked this must have that part.
bool CharacterComponents::IsRemote() const { return charMoveController()->networked; }

}  // namespace ct
