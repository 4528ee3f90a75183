/*
 * Keeps the registered scenes and switches between them in two stages: a request only notes which
 * scene is wanted and from what time, and LoadPending carries it out once that time has come. The
 * current and the pending scene are bare pointers into the registry, so its entries must stay
 * where they are. A switch unloads the old objects, raises OnUnloaded, moves the current pointer,
 * assembles the new objects and then raises OnChanged.
 */
#include "platform/scene/Scenes.h"

#include <deque>

#include "platform/scene/World.h"

namespace ct {
namespace {

struct Scene {
    std::string name;
    int index = -1;
    std::function<void()> build;
    std::function<void(const std::string&)> readAhead;
};

// Made on first use, so it exists for the first SceneEntry whichever file's globals are
// initialized first. A deque, since push_back leaves pointers to its earlier elements valid.
std::deque<Scene>& Registered() {
    static std::deque<Scene> scenes;
    return scenes;
}

const Scene kNoScene;
// Never null, so the name and the index can be read before the first load; the index is then -1.
const Scene* current = &kNoScene;
const Scene* pending = nullptr;
double pendingTime = 0;  ///< When the pending scene is built, in real time.
/// Never destroyed: at exit there is no device left to give its textures back to.
std::vector<std::shared_ptr<const void>>& keptForNext = *new std::vector<std::shared_ptr<const void>>;

template <class Key, class Member>
const Scene* FindScene(const Key& key, Member member) {
    // When two scenes share a name or an index, the one registered first is found.
    const auto found = std::ranges::find(Registered(), key, member);
    return found == Registered().end() ? nullptr : &*found;
}

template <class Key, class Member>
void Request(const Key& key, Member member, float afterSeconds = 0) {
    const Scene* scene = FindScene(key, member);
    if (!scene) return Log::Error("There is no scene \"{}\"", key);
    pending = scene;
    pendingTime = Time::Real() + afterSeconds;
}

}  // namespace

SceneEntry::SceneEntry(std::string name, int index, std::function<void()> build,
                       std::function<void(const std::string&)> readAhead) {
    Registered().push_back({std::move(name), index, std::move(build), std::move(readAhead)});
}

void Scenes::Load(std::string_view name, float afterSeconds) { Request(name, &Scene::name, afterSeconds); }
void Scenes::Load(int index) { Request(index, &Scene::index); }
bool Scenes::IsLoadPending() { return pending != nullptr; }
bool Scenes::IsLoadDue() { return pending && Time::Real() >= pendingTime; }
bool Scenes::ReadAhead(std::string_view name) {
    const Scene* scene = FindScene(name, &Scene::name);
    if (!scene || !scene->readAhead) return false;
    Guarded([scene] { scene->readAhead(scene->name); });
    return true;
}

void Scenes::KeepForNextScene(std::shared_ptr<const void> asset) { keptForNext.push_back(std::move(asset)); }
bool Scenes::Exists(std::string_view name) { return FindScene(name, &Scene::name) != nullptr; }
const std::string& Scenes::CurrentName() { return current->name; }
int Scenes::CurrentIndex() { return current->index; }

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names;
    for (const Scene& scene : Registered()) names.push_back(scene.name);
    std::ranges::sort(names);
    return names;
}

void Scenes::LoadPending() {
    if (!IsLoadDue()) return;
    // Cleared before the build, so that a Load called while the new scene is built or woken stays
    // as the next request.
    const Scene* next = std::exchange(pending, nullptr);
    // Let go of once the new scene holds what it wants of them.
    const std::vector<std::shared_ptr<const void>> kept = std::exchange(keptForNext, {});
    World::Unload(false);
    Guarded(OnUnloaded);
    current = next;
    World::Assemble(next->build);
    Guarded([] { OnChanged(current->name); });
}

}  // namespace ct
