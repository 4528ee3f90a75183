#pragma once

#include "platform/scene/Resources.h"

namespace ct {

/// The services that live for the whole run.
class SingletonsList {
public:
    /// Lets the object outlive its scene.
    static void RegisterSingleton(SceneObject& s) {
        s.KeepAcrossLoads();
        singletons.emplace_back(s);
    }

    static void DestroyAllSingletons() {
        for (const Ref<SceneObject>& singleton : std::exchange(singletons, {})) DestroyNow(singleton);
    }

    /// For OnCreate: the first copy becomes T::Instance and is registered; a later one destroys its own object.
    template <class T>
    static bool KeepFirst(T& service) {
        if (T::Instance) {
            DestroyNow(&service.Object());
            return false;
        }
        T::Instance = service;
        RegisterSingleton(service.Object());
        return true;
    }

private:
    static inline std::vector<Ref<SceneObject>> singletons;
};

/// The overlay behind `instance`, made from its template on first use in a scene.
template <class T>
T& MadeOnFirstUse(Ref<T>& instance, std::string_view path) {
    if (!instance) instance = Resources::Spawn(path).GetInChildren<T>(Inactive::Include);
    return *instance;
}

}  // namespace ct
