#pragma once

#include "platform/scene/Component.h"

namespace ct {

class CarComponents;
class CharacterComponents;
class HouseComponents;
class SpawnPosition;
struct MissionInfo;

/// Puts the local player's car, character and house into a map. Everything else finds the player through it.
class PlayerSpawner : public Component {
public:
    static constexpr int kSlotCount = 12;
    static inline Ref<PlayerSpawner> Instance;

    /// The player's; empty before the spawn, and outside a map.
    static Ref<CarComponents> Car();
    static Ref<CharacterComponents> Character();

    Ref<CarComponents> debugCar;  ///< A car of the scene, to drive in place of the selected one.
    Ref<CarComponents> playerCar;
    Ref<HouseComponents> playerHouse;  ///< Only in free play.
    Ref<CharacterComponents> playerCharacter;
    std::array<Ref<SpawnPosition>, kSlotCount> spawnPositions;  ///< By id.

    /// Car and character exist. Raised again on each mission retry, maybe for the same car.
    Event<> OnPlayerSpawned;
    /// There is no plot or no car to spawn; the reason has been logged.
    Event<> OnSpawnFailed;

    const std::array<Ref<SpawnPosition>, kSlotCount>& SpawnPositions() const { return spawnPositions; }
    void RegisterSpawnPosition(Ref<SpawnPosition> position);

    void SpawnPlayerFreePlay();
    void SpawnPlayerForRushHour();
    /// At once. A car that fits the mission is kept.
    void SpawnPlayerForMission(const MissionInfo& mission);
    /// A dummy house on every free plot.
    void SpawnFakeHouses();
    /// Lets another player's car and driver pass through the local ones.
    void IgnoreCollisionsWith(const CarComponents& otherCar) const;

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }

private:
    Routine SpawnFreePlayCor();
    Routine SpawnRushHourCor();
    Routine WaitForOtherCars();
    Ref<SpawnPosition> ChooseSlot() const;
    Ref<CarComponents> SpawnSelectedCar(Vec3 position, Quat rotation, bool multiplayer, int slotId) const;
    /// False, after reporting the failure, when there is no car.
    bool TakeCar(Ref<CarComponents> car, Vec3 characterPosition, Quat characterRotation);
    void SpawnOwnHouse(SpawnPosition& slot);
    void IgnoreOtherPlayers() const;
};

}  // namespace ct
