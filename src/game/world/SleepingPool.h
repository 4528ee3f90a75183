#pragma once

#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"

namespace ct {

/// Adds `count` inactive copies of templates picked at random to `pool`, under a new root object named `rootName`.
/// The crowd and the traffic wake them where the player will see them.
template <class T>
void FillSleepingPool(std::vector<Ref<T>>& pool, const std::vector<Ref<SceneObject>>& templates, int count,
                      const std::string& rootName) {
    SceneObject& root = SceneObject::Create(rootName);
    for (int i = 0; i < count; ++i) {
        SceneObject& copy = Instantiate(*Random::Shared().Pick(templates), root);
        copy.SetActive(false);
        pool.push_back(copy.Get<T>());
    }
}

}  // namespace ct
