/*
 * Brings the local player into a map for free play, rush hour or a mission. Free play and rush
 * hour run as routines that start a frame later, while a mission spawns at once. Each way gets a
 * car and passes it to TakeCar, which adds the character and links the two, and then raises
 * OnPlayerSpawned; without a car, or without a plot in free play, OnSpawnFailed is raised instead.
 * The plots register themselves in spawnPositions, and a plot's ownerCar marks it as taken.
 */
#include "game/gameplay/PlayerSpawner.h"

#include "game/character/CharacterComponents.h"
#include "game/character/CharacterData.h"
#include "game/character/HouseComponents.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/ToolsSpawn.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/SpawnPosition.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarDataHolder.h"
#include "game/vehicle/CarDriverController.h"
#include "game/world/MissionInfo.h"
#include "platform/core/Random.h"
#include "platform/physics/CapsuleMover.h"
#include "platform/physics/Physics.h"

namespace ct {
namespace {

constexpr float kLongestWaitSeconds = 10;

const GameConfig& Config() { return GameplayController::Instance->gameConfig; }

// Compares counts only; it does not match cars to players.
bool AllCarsHaveArrived() {
    return MultiplayerManager::otherPlayerCars.size() >= MultiplayerManager::otherRoomPlayers.size();
}

}  // namespace

Ref<CarComponents> PlayerSpawner::Car() { return Instance ? Instance->playerCar : nullptr; }
Ref<CharacterComponents> PlayerSpawner::Character() { return Instance ? Instance->playerCharacter : nullptr; }

void PlayerSpawner::Fields(FieldList& fields) {
    CT_OPTIONAL_FIELDS(fields, debugCar);
    CT_STATE_FIELDS(fields, playerCar, playerHouse, playerCharacter);
}

// Ids run from 0 to 11. If two plots share an id, the later one replaces the earlier.
void PlayerSpawner::RegisterSpawnPosition(Ref<SpawnPosition> position) {
    if (position->id < 0 || position->id >= kSlotCount)
        return Log::Error("Spawn position {} is out of range", position->id);
    spawnPositions[position->id] = position;
}

void PlayerSpawner::SpawnPlayerFreePlay() { StartRoutine(SpawnFreePlayCor()); }
void PlayerSpawner::SpawnPlayerForRushHour() { StartRoutine(SpawnRushHourCor()); }

Routine PlayerSpawner::SpawnFreePlayCor() {
    // Plots register from their own OnStart, so the wait gives those starting in this frame time
    // to do so before one is chosen.
    co_await NextFrame();
    const bool online = Config().gameMode == GameMode::Multiplayer;
    if (online && !MultiplayerManager::IsHost()) co_await WaitForOtherCars();

    const Ref<SpawnPosition> slot = ChooseSlot();
    if (!slot) {
        Log::Error("This map has no spawn position");
        OnSpawnFailed();
        co_return;
    }
    const Ref<CarComponents> car =
        SpawnSelectedCar(slot->carSpawnPos->Position(), slot->carSpawnPos->Rotation(), online, slot->id);
    // TakeCar has already logged and reported the failure, so the routine just ends.
    if (!TakeCar(car, slot->characterSpawnPos->Position(), slot->characterSpawnPos->Rotation())) co_return;
    if (Config().gameMode != GameMode::Mission && Config().onlineGameMode == OnlineGameMode::FreePlay) {
        // The own house comes first, because it marks the plot as taken; otherwise SpawnFakeHouses
        // would put a dummy on it as well.
        SpawnOwnHouse(*slot);
        if (!online) SpawnFakeHouses();
    }
    if (online) IgnoreOtherPlayers();
    OnPlayerSpawned();
}

/// Their cars tell which plots they have taken.
Routine PlayerSpawner::WaitForOtherCars() {
    // After ten seconds the choice goes ahead with the cars known by then, so a player whose car
    // never comes cannot hold up the spawn.
    for (float waited = 0; !AllCarsHaveArrived() && waited < kLongestWaitSeconds; waited += Time::Delta())
        co_await NextFrame();
}

/// A free one; if there is none, one to share.
Ref<SpawnPosition> PlayerSpawner::ChooseSlot() const {
    std::vector<Ref<SpawnPosition>> free, taken;
    for (const Ref<SpawnPosition>& slot : spawnPositions) {
        if (slot) (slot->ownerCar ? taken : free).push_back(slot);
    }
    if (!free.empty()) return Random::Shared().Pick(free);
    return taken.empty() ? nullptr : Random::Shared().Pick(taken);
}

Routine PlayerSpawner::SpawnRushHourCor() {
    co_await NextFrame();
    // Car and character are made at the default pose, as no plot is chosen in this mode.
    if (!TakeCar(SpawnSelectedCar({}, {}, true, 0), {}, {})) co_return;
    IgnoreOtherPlayers();
    OnPlayerSpawned();
}

void PlayerSpawner::SpawnPlayerForMission(const MissionInfo& mission) {
    const CarPreset* preset = mission.customCar ? mission.carPreset : nullptr;
    // Presets are compared by address. Two nulls match as well, so on a retry without a custom car
    // the garage car is kept, and listeners still get their event.
    if (playerCar && playerCar->carDataHolder()->myCustomCarPreset == preset) return OnPlayerSpawned();
    if (playerCar) DestroyNow(&playerCar->Object());

    const Ref<CarComponents> car = preset ? Tools::SpawnCar(preset->data.prefabName, &preset->data, {}, {}, true)
                                          : Tools::SpawnGarageCar(SaveManager::SelectedCarId(), {}, {}, true);
    if (!TakeCar(car, {}, {})) return;
    // Set only after TakeCar has accepted the car, since it may be null before that. The next call
    // compares against this preset.
    car->carDataHolder()->isCustomMissionCar = preset != nullptr;
    car->carDataHolder()->myCustomCarPreset = preset;
    OnPlayerSpawned();
}

Ref<CarComponents> PlayerSpawner::SpawnSelectedCar(Vec3 position, Quat rotation, bool multiplayer, int slotId) const {
    // A debug car is used where it stands: position, rotation and slot are ignored.
    return debugCar
               ? debugCar
               : Tools::SpawnGarageCar(SaveManager::SelectedCarId(), position, rotation, true, multiplayer, slotId);
}

// The pose is the character's alone; the car has been placed already. On failure the player's
// references are left as they were.
bool PlayerSpawner::TakeCar(Ref<CarComponents> car, Vec3 characterPosition, Quat characterRotation) {
    if (!car) {
        Log::Error("There is no car to play with");
        OnSpawnFailed();
        return false;
    }
    playerCar = car;
    playerCharacter = Tools::SpawnCharacter(characterPosition, characterRotation, SaveManager::LoadCharacterData());
    car->carDriverController()->AssignCharacter(playerCharacter);
    return true;
}

void PlayerSpawner::SpawnOwnHouse(SpawnPosition& slot) {
    playerHouse = Tools::SpawnSelectedPlayerHouse(slot.houseSpawnPos->Position(), slot.houseSpawnPos->Rotation());
    playerCar->carDriverController()->house = playerHouse;
    // From here on ChooseSlot and SpawnFakeHouses treat the plot as taken.
    slot.ownerCar = playerCar;
}

void PlayerSpawner::SpawnFakeHouses() {
    SceneObject& parent = SceneObject::Create("FakeHouses");
    for (const Ref<SpawnPosition>& slot : spawnPositions) {
        if (slot && !slot->ownerCar)
            Tools::SpawnDummyHouse(slot->houseSpawnPos->Position(), slot->houseSpawnPos->Rotation())->SetParent(parent);
    }
}

// Covers the cars present now; one that arrives later needs its own call to IgnoreCollisionsWith.
void PlayerSpawner::IgnoreOtherPlayers() const {
    for (const Ref<CarComponents>& other : MultiplayerManager::otherPlayerCars) {
        if (other) IgnoreCollisionsWith(*other);
    }
}

// Three pairs are switched off: body with body, the other body with the local character, and the
// other driver with the local body. The two characters are not paired here. Without a local car it
// does nothing, which is why the spawn routines call it after TakeCar.
void PlayerSpawner::IgnoreCollisionsWith(const CarComponents& otherCar) const {
    if (!playerCar) return;
    Collider& ownBody = *playerCar->carBody()->carCollider;
    Collider& otherBody = *otherCar.carBody()->carCollider;
    Physics::IgnoreCollision(otherBody, ownBody);
    if (playerCharacter) Physics::IgnoreCollision(otherBody, *playerCharacter->characterController());
    if (const Ref<CharacterComponents> driver = otherCar.carDriverController()->character)
        Physics::IgnoreCollision(*driver->characterController(), ownBody);
}

}  // namespace ct
