#pragma once

#include "game/world/TrafficRoute.h"

namespace ct {

class TrafficCar;
enum class TrafficDensity;

/// Keeps a map's streets busy. It makes a pool of cars once, and now and then wakes some at the route points in a ring
/// around the camera; each drives by itself and comes back when it is far and unseen. Rooms have no traffic.
class TrafficManager : public Component {
public:
    static inline Ref<TrafficManager> Instance;

    TrafficManager();

    std::vector<Ref<SceneObject>> trafficCarPrefabs;
    std::vector<Color> carColors;
    int poolSize = 16;
    float spawnMaxRadius = 190;    ///< m.
    float spawnMinRadius = 90;     ///< m; a third of it behind the camera.
    float minCarsDistance = 35;    ///< m.
    float processInterval = 1.2f;  ///< s between passes at high density.
    int carsToSpawnAtOnce = 3;     ///< At high density.

    std::vector<Ref<TrafficCar>> pool;
    std::vector<Ref<TrafficCar>> activeCars;
    std::vector<Ref<TrafficRoute>> routes;
    std::vector<RoutePoints> routePoints;
    TrafficDensity trafficDensity;
    bool corStarted = false;
    bool trafficNotAllowed = false;  ///< The running mission forbids traffic.

    void RegisterTrafficRoute(TrafficRoute& route);
    /// Does nothing for a car that is already there.
    void ReturnToPool(TrafficCar& car);

    float ProcessInterval() const;
    int CarToSpawnAtOnce() const;
    bool DoTraffic() const;

    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnStart() override;

private:
    float DensityFactor() const;
    void ReadDensity();
    void OnPlayerSpawned();
    void RecallAll();
    Routine SpawnerCor();
    void FillPool();
    void SpawnPass();
    bool CanSpawnAt(const RoutePoints& candidate, const SceneObject& camera) const;

    std::vector<int> pointIndexes;
};

}  // namespace ct
