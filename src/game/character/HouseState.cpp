/*
 * Keeps a house's lock in step with its icons, its entrance marker and the room. ChangeLockState
 * stores the value, derives the visuals from it and publishes it if the house is not networked and
 * the player has a car. In gameplay, a house starts locked unless a state was set earlier.
 */
#include "game/character/HouseState.h"

#include "game/foundation/GameData.h"
#include "game/gameplay/PlayerSpawner.h"
#include "game/multiplayer/CarNetworkView.h"
#include "game/vehicle/CarComponents.h"

namespace ct {

void HouseState::Fields(FieldList& fields) {
    CT_FIELDS(fields, interactionElementsParent, lockedSprite, unlockedSprite, enterMarker, exitMarker,
              ownerSettingsMarker, fakeHouse);
    CT_STATE_FIELDS(fields, locked, networked);
}

void HouseState::OnStart() {
    const bool inMap = GameData::IsGameplayScene();
    // MakeFakeHouse may already have hidden these elements; activating them here would bring them
    // back.
    if (!fakeHouse) interactionElementsParent->SetActive(inMap);
    if (inMap && !lockedStateWasEverChanged) ChangeLockState(true);
}

void HouseState::ChangeLockState(bool lock) {
    locked = lock;
    lockedStateWasEverChanged = true;
    // Reads `locked`, so it must follow the assignment. A locked house that is not networked keeps
    // its marker.
    enterMarker->SetActive(!KeepsPlayerOut());
    UpdateLockSprites();
    const Ref<CarComponents> car = PlayerSpawner::Car();
    if (!networked && car) car->carNetworkView()->UpdateHouseLockedState(locked);
}

void HouseState::UpdateLockSprites() {
    lockedSprite->SetActive(locked);
    unlockedSprite->SetActive(!locked);
}

void HouseState::MakeFakeHouse() {
    interactionElementsParent->SetActive(false);
    fakeHouse = true;
}

}  // namespace ct
