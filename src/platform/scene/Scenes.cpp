#include "platform/scene/Scenes.h"

#include <deque>

#include "platform/scene/World.h"

namespace ct {
namespace {

struct Scene {
    std::string name;
    int index = -1;
    std::function<void()> build;
};

std::deque<Scene>& Registered() {
    static std::deque<Scene> scenes;
    return scenes;
}

const Scene kNoScene;
const Scene* current = &kNoScene;
const Scene* pending = nullptr;
/// Never destroyed: at exit there is no device left to give its textures back to.
std::vector<std::shared_ptr<const void>>& keptForNext = *new std::vector<std::shared_ptr<const void>>;

template <class Key, class Member>
const Scene* FindScene(const Key& key, Member member) {
    const auto found = std::ranges::find(Registered(), key, member);
    return found == Registered().end() ? nullptr : &*found;
}

template <class Key, class Member>
void Request(const Key& key, Member member) {
    const Scene* scene = FindScene(key, member);
    if (!scene) return Log::Error("There is no scene \"{}\"", key);
    pending = scene;
}

}  // namespace

SceneEntry::SceneEntry(std::string name, int index, std::function<void()> build) {
    Registered().push_back({std::move(name), index, std::move(build)});
}

void Scenes::Load(std::string_view name) { Request(name, &Scene::name); }
void Scenes::Load(int index) { Request(index, &Scene::index); }
bool Scenes::IsLoadPending() { return pending != nullptr; }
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
    if (!pending) return;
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
