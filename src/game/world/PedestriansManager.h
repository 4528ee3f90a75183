#pragma once

#include "game/world/PedestrianRoute.h"

namespace ct {

class Pedestrian;

/// Keeps a map's pavements busy, in every game mode. It makes a pool of people once, and now and then wakes some at the
/// footpaths' points in a ring around the camera.
class PedestriansManager : public Component {
public:
    static inline Ref<PedestriansManager> Instance;

    std::vector<Ref<SceneObject>> pedestrianPrefabs;
    int poolSize = 14;
    float spawnMaxRadius = 80;     ///< m.
    float spawnMinRadius = 22;     ///< m.
    float minPedDistance = 10;     ///< m.
    float processInterval = 0.8f;  ///< s between passes.
    int pedestriansToSpawnAtOnce = 3;

    std::vector<Ref<Pedestrian>> pool;
    std::vector<Ref<Pedestrian>> activePedestrians;
    std::vector<Ref<PedestrianRoute>> routes;
    std::vector<PedestrianRoutePoint> routePoints;
    bool pedestriansNotAllowed = false;  ///< The running mission forbids them.

    void RegisterRoute(PedestrianRoute& route);
    void ReturnToPool(Pedestrian& pedestrian);

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }
    void OnStart() override;

private:
    Routine SpawnerCor();
    void FillPool();
    void SpawnPass();
    bool CanSpawnAt(const PedestrianRoutePoint& candidate, Vec3 camera) const;

    std::vector<int> pointIndexes;
    bool corStarted = false;
};

}  // namespace ct
