/*
 * Recycles a fixed pool of pedestrians around the camera. Routes register their points, and the
 * first player spawn starts a routine that fills the pool once and then runs a spawn pass every
 * processInterval seconds. A pass moves walkers from pool to activePedestrians, and ReturnToPool
 * moves them back; a walker belongs in one list at a time.
 */
#include "game/world/PedestriansManager.h"

#include <numeric>

#include "game/foundation/Tools.h"
#include "game/gameplay/GameplayCamera.h"
#include "game/gameplay/PlayerSpawner.h"
#include "game/world/Pedestrian.h"
#include "game/world/SleepingPool.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"

namespace ct {

void PedestriansManager::Fields(FieldList& fields) {
    CT_FIELDS(fields, pedestrianPrefabs, poolSize, spawnMaxRadius, spawnMinRadius, minPedDistance, processInterval,
              pedestriansToSpawnAtOnce);
    CT_STATE_FIELDS(fields, pool, activePedestrians, pedestriansNotAllowed);
}

void PedestriansManager::OnStart() {
    PlayerSpawner::Instance->OnPlayerSpawned.Subscribe(this, [this] {
        // Later player spawns find the flag set, so there is never a second routine to fill the
        // pool again.
        if (!std::exchange(corStarted, true)) StartRoutine(SpawnerCor());
    });
}

void PedestriansManager::RegisterRoute(PedestrianRoute& route) {
    routes.push_back(route);
    for (int i = 0; i < route.Count(); ++i) routePoints.push_back({i, route});
}

void PedestriansManager::ReturnToPool(Pedestrian& pedestrian) {
    pedestrian.Object().SetActive(false);
    // Only a walker that was active goes back, so a repeated call cannot list it twice in the
    // pool.
    if (std::erase(activePedestrians, Ref(pedestrian)) > 0) pool.push_back(pedestrian);
}

Routine PedestriansManager::SpawnerCor() {
    // Leaves routes that start in this frame time to register before FillPool counts their points.
    co_await NextFrame();
    FillPool();
    while (true) {
        // One that was woken now would only vanish again.
        if (!pedestriansNotAllowed) SpawnPass();
        co_await Seconds(processInterval);
    }
}

void PedestriansManager::FillPool() {
    // Sized once: points registered after this get no index, and no pass considers them.
    pointIndexes.resize(routePoints.size());
    std::iota(pointIndexes.begin(), pointIndexes.end(), 0);
    FillSleepingPool(pool, pedestrianPrefabs, poolSize, "Pedestrians");
}

void PedestriansManager::SpawnPass() {
    // Shuffling indexes gives a random order without repeats and leaves routePoints as it is.
    Tools::ShuffleList(pointIndexes);
    const Vec3 camera = GameplayCamera::Viewer()->Position();
    int wanted = pedestriansToSpawnAtOnce;
    for (const int index : pointIndexes) {
        if (wanted == 0 || pool.empty()) return;
        const PedestrianRoutePoint& candidate = routePoints[index];
        if (!CanSpawnAt(candidate, camera)) continue;
        const Ref<Pedestrian> pedestrian = Random::Shared().Pick(pool);
        pedestrian->Object().SetActive(true);
        // On a oneWay route everybody sets out along the points' order, so CanSpawnAt has to bar
        // only the last point.
        const bool reverse = !candidate.myRoute->oneWay && Random::Shared().Chance(0.5f);
        pedestrian->StartMovement(*candidate.myRoute, candidate.pointId, reverse);
        // Counts as active at once, so minPedDistance also holds against the points tried later in
        // this pass.
        activePedestrians.push_back(pedestrian);
        std::erase(pool, pedestrian);
        --wanted;
    }
}

bool PedestriansManager::CanSpawnAt(const PedestrianRoutePoint& candidate, Vec3 camera) const {
    // From the end of an open path a walker would cut across to its beginning.
    if (candidate.myRoute->oneWay && candidate.pointId == candidate.myRoute->Count() - 1) return false;
    const Vec3 point = candidate.Point();
    // With the default radii, a point 15 m or 90 m from the camera is refused and one at 50 m
    // passes.
    if (Distance(point, camera) > spawnMaxRadius || Distance(point, camera) < spawnMinRadius) return false;
    return std::ranges::none_of(activePedestrians, [&](const Ref<Pedestrian>& other) {
        return Distance(other->Position(), point) < minPedDistance;
    });
}

}  // namespace ct
