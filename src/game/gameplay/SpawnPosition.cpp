/*
 * Registers a plot with the spawner when it starts, and draws its three poses as coloured gizmos,
 * each a small sphere with a line showing its forward direction.
 */
#include "game/gameplay/SpawnPosition.h"

#include "game/gameplay/PlayerSpawner.h"
#include "platform/render/Gizmos.h"

namespace ct {

void SpawnPosition::Fields(FieldList& fields) {
    CT_FIELDS(fields, id, houseSpawnPos, carSpawnPos, characterSpawnPos);
    CT_STATE_FIELDS(fields, ownerCar);
}

void SpawnPosition::OnStart() {
    // In a scene without a spawner the plot stays unregistered.
    if (PlayerSpawner::Instance) PlayerSpawner::Instance->RegisterSpawnPosition(this);
}

void SpawnPosition::OnDrawGizmos() {
    const auto draw = [](const Ref<SceneObject>& pose, Color color) {
        // A pose may be left unset.
        if (!pose) return;
        Gizmos::DrawSphere(pose->Position(), 0.2f, color);
        Gizmos::DrawLine(pose->Position(), pose->Position() + pose->Forward(), color);
    };
    draw(carSpawnPos, {0, 1, 1});
    draw(characterSpawnPos, {1, 0, 0});
    draw(houseSpawnPos, {0, 1, 0});
}

}  // namespace ct
