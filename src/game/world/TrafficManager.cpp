/*
 * Owns the traffic cars and moves them between a sleeping pool and the active list. Routes
 * register their points first; when the player spawns, a single routine fills the pool and then
 * makes passes, each waking a few cars at random points that CanSpawnAt accepts. Cars come back
 * through ReturnToPool, either on their own or all together when a mission starts. The density
 * setting governs both the pause between passes and the number of cars woken in each.
 */
#include "game/world/TrafficManager.h"

#include <numeric>

#include "game/foundation/Tools.h"
#include "game/gameplay/GameplayCamera.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/PlayerSpawner.h"
#include "game/menu/SettingsController.h"
#include "game/world/SleepingPool.h"
#include "game/world/TrafficCar.h"
#include "platform/core/Random.h"

namespace ct {
namespace {

/// A point lies well behind the camera when the cosine of its bearing is below this.
constexpr float kBehindCosine = -0.5f;

}  // namespace

TrafficManager::TrafficManager() : trafficDensity(TrafficDensity::High) {}

void TrafficManager::Fields(FieldList& fields) {
    CT_FIELDS(fields, trafficCarPrefabs, carColors, poolSize, spawnMaxRadius, spawnMinRadius, minCarsDistance,
              processInterval, carsToSpawnAtOnce);
    CT_STATE_FIELDS(fields, pool, activeCars, trafficDensity, corStarted, trafficNotAllowed);
}

void TrafficManager::OnCreate() {
    Instance = this;
    ReadDensity();
    SettingsController::OnSettingsChanged.Subscribe(this, &TrafficManager::ReadDensity);
}

void TrafficManager::OnStart() {
    GameplayController& gameplay = *GameplayController::Instance;
    PlayerSpawner::Instance->OnPlayerSpawned.Subscribe(this, &TrafficManager::OnPlayerSpawned);
    gameplay.OnMissionStarted.Subscribe(this, &TrafficManager::RecallAll);
    if (gameplay.gameConfig.gameMode == GameMode::Mission && gameplay.gameConfig.missionGroup == MissionGroup::Racing)
        trafficDensity = TrafficDensity::High;
}

void TrafficManager::RegisterTrafficRoute(TrafficRoute& route) {
    routes.push_back(route);
    // All routes share one flat list, so a route with more points is tried more often.
    for (int i = 0; i < route.Count(); ++i) routePoints.push_back({i, route});
}

void TrafficManager::ReturnToPool(TrafficCar& car) {
    // A car can ask twice in one frame, and a second entry would let it be picked while already
    // driving.
    if (std::ranges::count(pool, Ref(car)) > 0) return;
    car.Object().SetActive(false);
    pool.push_back(car);
    std::erase(activeCars, Ref(car));
}

float TrafficManager::DensityFactor() const { return Clamp01(static_cast<float>(trafficDensity) * 0.5f); }

// With the default 1.2 s, a factor of 0 gives 4.8 s, 0.5 gives 1.92 s and 1 gives 1.2 s.
float TrafficManager::ProcessInterval() const { return processInterval / Lerp(0.25f, 1.f, DensityFactor()); }

int TrafficManager::CarToSpawnAtOnce() const {
    // The product is cut to a whole number: with the default 3, factors of 0 and 0.5 both give 1
    // car and 1 gives 3.
    return std::max(1, static_cast<int>(carsToSpawnAtOnce * (0.1f + 0.9f * DensityFactor())));
}

bool TrafficManager::DoTraffic() const {
    return GameplayController::Instance->gameConfig.gameMode != GameMode::Multiplayer;
}

void TrafficManager::ReadDensity() { trafficDensity = SettingsController::TrafficDensity(); }

void TrafficManager::OnPlayerSpawned() {
    // The flag keeps later spawns of the player from starting a second routine and filling the
    // pool again.
    if (DoTraffic() && !corStarted) StartRoutine(SpawnerCor());
    corStarted = true;
}

void TrafficManager::RecallAll() {
    while (!activeCars.empty()) ReturnToPool(*activeCars.front());
}

Routine TrafficManager::SpawnerCor() {
    co_await NextFrame();
    FillPool();
    while (true) {
        while (Time::Scale() == 0) co_await NextFrame();
        if (trafficNotAllowed) co_await NextFrame();
        SpawnPass();
        co_await Seconds(ProcessInterval());
    }
}

void TrafficManager::FillPool() {
    // The indexes are made once, so a route that registers after this is never tried.
    pointIndexes.resize(routePoints.size());
    std::iota(pointIndexes.begin(), pointIndexes.end(), 0);
    FillSleepingPool(pool, trafficCarPrefabs, poolSize, "TrafficCars");
}

void TrafficManager::SpawnPass() {
    Tools::ShuffleList(pointIndexes);
    const SceneObject& camera = GameplayCamera::Instance->Object();
    int wanted = CarToSpawnAtOnce();
    for (const int index : pointIndexes) {
        if (wanted == 0 || pool.empty()) return;
        const RoutePoints& candidate = routePoints[index];
        if (!CanSpawnAt(candidate, camera)) continue;
        const Ref<TrafficCar> car = Random::Shared().Pick(pool);
        car->Object().SetActive(true);
        car->StartMovement(*candidate.myRoute, candidate.pointId, Random::Shared().Pick(carColors));
        // Added at once, since CanSpawnAt measures against this list and so also keeps cars of the
        // same pass apart.
        activeCars.push_back(car);
        std::erase(pool, car);
        --wanted;
    }
}

bool TrafficManager::CanSpawnAt(const RoutePoints& candidate, const SceneObject& camera) const {
    // The last point of a one-way route has no next point to drive to.
    if (candidate.myRoute->oneWay && candidate.pointId == candidate.myRoute->Count() - 1) return false;
    const Vec3 point = candidate.Point(), offset = point - camera.Position();
    const bool behind = Dot(Normalized(offset), camera.Forward()) < kBehindCosine;
    // With the defaults a point must be 90 to 190 m away, or 30 to 190 m when it is more than 120
    // degrees off the camera's view.
    if (Length(offset) > spawnMaxRadius || Length(offset) < (behind ? spawnMinRadius / 3 : spawnMinRadius))
        return false;
    return std::ranges::none_of(
        activeCars, [&](const Ref<TrafficCar>& car) { return Distance(car->Position(), point) < minCarsDistance; });
}

}  // namespace ct
