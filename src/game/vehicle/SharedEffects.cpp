/*
 * Creates each shared effect on first request and hands out the same one afterwards. Each
 * component looks up its particle system or trail when it is created.
 */
#include "game/vehicle/SharedEffects.h"

#include "platform/render/Effects.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

template <class T>
Ref<T> OnePerScene(std::string_view path) {
    // Every T has its own static, and an empty Ref, as in a new scene, causes another spawn.
    static Ref<T> instance;
    if (!instance) instance = Resources::Spawn(path).Get<T>();
    return instance;
}

}  // namespace

Ref<SharedSkidSmoke> SharedSkidSmoke::Instance() { return OnePerScene<SharedSkidSmoke>("Effects/SkidSmoke"); }
Ref<SharedSandSmoke> SharedSandSmoke::Instance() { return OnePerScene<SharedSandSmoke>("Effects/SandSmoke"); }
Ref<SharedTireMarks> SharedTireMarks::Instance() { return OnePerScene<SharedTireMarks>("TireMarks"); }

void SharedSkidSmoke::OnCreate() { smoke = Get<ParticleSystem>(); }
void SharedSandSmoke::OnCreate() { smoke = Get<ParticleSystem>(); }
void SharedTireMarks::OnCreate() { trail = Get<SkidTrail>(); }

}  // namespace ct
