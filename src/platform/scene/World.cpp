/*
 * Wakes, steps and destroys the components of the live objects. RefreshActivity compares the flags
 * kept in objects and components with what should hold now, and calls OnCreate, OnEnable or
 * OnDisable for the difference. A component that begins to run first waits in the list of starts,
 * and RunStarts moves it to the lists of the steps its type takes part in. Destruction has stages
 * too: Destroy queues, Kill makes the callbacks and empties the references, and EndFrame frees the
 * memory, so that the bare pointers in the lists stay valid through a step.
 */
#include "platform/scene/World.h"

namespace ct {
namespace {

// The first three also index a type's `steps`, and each value is a bit in `listedIn`: kFrameSteps
// is 1, so its bit is 2.
enum List { kPhysicsSteps, kFrameSteps, kLateSteps, kStarts, kListCount };

/// Components that stop running stay in a list, skipped, until it is next tidied.
struct ComponentList {
    std::vector<Component*> components;
    bool untidy = false;
};

struct WorldState {
    std::vector<SceneObject*> topLevel;
    std::vector<SceneObject*> templates;
    std::array<ComponentList, kListCount> lists;
    // References, not pointers, since a target may be destroyed in another way before its turn
    // comes.
    std::vector<AnyRef> doomed;
    std::vector<SceneObject*> deadObjects;
    std::vector<Component*> deadComponents;
    // The number last given out. Numbers begin at 1, so a startOrder of 0 means that the component
    // has not started.
    uint64_t startCount = 0;
    int assembling = 0;
    bool editing = false;
};

WorldState& State() {
    static auto& state = *new WorldState;
    return state;
}

Routine DestroyLater(AnyRef target, float seconds) {
    co_await Seconds(seconds);
    Destroy(target);
}

}  // namespace

std::vector<SceneObject*>& World::TopLevel() { return State().topLevel; }
const std::vector<SceneObject*>& World::Roots() { return State().topLevel; }
bool World::IsAssembling() { return State().assembling > 0; }
void World::SetEditing(bool editing) { State().editing = editing; }
bool World::IsEditing() { return State().editing; }

Ref<SceneObject> World::Find(std::string_view name) {
    for (SceneObject* root : Roots()) {
        if (root->name == name) return root;
        if (const Ref<SceneObject> found = root->Find(name)) return found;
    }
    return {};
}

SceneObject& World::CreateTemplate(std::string name) {
    return *State().templates.emplace_back(new SceneObject(std::move(name), true));
}

void World::Assemble(const std::function<void()>& build) {
    ++State().assembling;
    Guarded(build);
    // Within a nested call nothing wakes yet; the outermost one wakes everything together.
    if (--State().assembling > 0) return;
    // Gathered first, because the callbacks that follow may add or remove roots.
    std::vector<SceneObject*> made;
    for (SceneObject* root : Roots()) {
        if (std::exchange(root->dormant, false)) made.push_back(root);
    }
    RefreshActivity(made);
}

void World::MarkActivity(SceneObject& object, bool above, std::vector<Component*>& changed) {
    const bool active = above && object.activeSelf && !object.dormant && !object.dying;
    // Where the flag stays the same, nothing below can change through it, so the walk stops.
    // Switching off the parent of an inactive child therefore does not report the child's
    // components again.
    if (std::exchange(object.active, active) == active) return;
    changed.insert(changed.end(), object.components.begin(), object.components.end());
    for (SceneObject* child : object.children) MarkActivity(*child, active, changed);
}

// Every flag is set before the first callback, since a callback may switch, move or destroy any of these objects.
void World::RefreshActivity(const std::vector<SceneObject*>& tops) {
    std::vector<Component*> changed;
    for (SceneObject* top : tops) MarkActivity(*top, !top->parent || top->parent->active, changed);
    // Facilities come first, so that the other components find them awake. The second loop meets
    // them again and does nothing unless a callback has changed something.
    for (Component* component : changed) {
        if (component->IsFacility()) RefreshActivity(*component);
    }
    for (Component* component : changed) RefreshActivity(*component);
}

void World::RefreshActivity(Component& component) {
    // Asked anew after OnCreate, which may itself switch off or destroy the component.
    const auto awake = [&] { return component.object->active && !component.dying; };
    if (!component.created) {
        // A component of an inactive object stays uncreated until the object first becomes active.
        // Being disabled does not hold OnCreate back, only OnEnable and the start.
        if (!awake() || (IsEditing() && !component.IsFacility() && !component.RunsInEditor())) return;
        component.created = true;
        Guarded([&] { component.OnCreate(); });
    }
    const bool run = awake() && component.enabled;
    // The flag changes before the callback, so a nested refresh for the same component does not
    // repeat it.
    if (std::exchange(component.running, run) == run) return;
    if (run && component.startOrder == 0) Enlist(component, kStarts);
    for (const int list : {kPhysicsSteps, kFrameSteps, kLateSteps}) {
        if (!component.type->steps[list] || component.startOrder == 0) continue;
        // Only marked here, not removed, since this list may be in the middle of a step.
        State().lists[list].untidy = true;
        if (run) Enlist(component, list);
    }
    Guarded([&] { run ? component.OnEnable() : component.OnDisable(); });
}

void World::Enlist(Component& component, int list) {
    // A component switched off and on again before a tidying is still listed; without this check
    // it would be stepped twice.
    if (component.listedIn & 1 << list) return;
    component.listedIn |= 1 << list;
    State().lists[list].components.push_back(&component);
    State().lists[list].untidy = true;
}

void World::RunStarts() {
    std::vector<Component*>& pending = State().lists[kStarts].components;
    // By index: a start may ask for more starts, and the list may move.
    for (size_t i = 0; i < pending.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component& component = *pending[i];
        // Cleared even when the start is skipped, so that a component stopped before its start can
        // queue again.
        component.listedIn &= ~(1 << kStarts);
        if (!component.running || component.startOrder != 0) continue;
        // Set before OnStart, so that switching the component off and on in there does not ask for
        // a second start.
        component.startOrder = ++State().startCount;
        for (const int list : {kPhysicsSteps, kFrameSteps, kLateSteps}) {
            if (component.type->steps[list]) Enlist(component, list);
        }
        Guarded([&] { component.OnStart(); });
    }
    pending.clear();
}

void World::RunSteps(int list, void (Component::*step)()) {
    // Starts run before every kind of step, so no component is stepped before its OnStart was
    // called.
    RunStarts();
    auto& [components, untidy] = State().lists[list];
    if (std::exchange(untidy, false)) {
        std::erase_if(components, [list](Component* component) {
            if (!component->running) component->listedIn &= ~(1 << list);
            return !component->running;
        });
        // A component that was switched off and on keeps its startOrder and returns to its old
        // position. In the late steps LateOrder counts first: 0 started fifth goes before 1
        // started third.
        std::ranges::sort(components, {}, [list](const Component* component) {
            return std::pair(list == kLateSteps ? component->LateOrder() : 0, component->startOrder);
        });
    }
    // By index, and only those listed before the first step: a step may add components, and the list may move.
    for (size_t i = 0, count = components.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        Component& component = *components[i];
        // Checked at each turn, because an earlier step may have stopped this component.
        if (component.running) Guarded([&] { (component.*step)(); });
    }
}

void World::RunPhysicsSteps() { RunSteps(kPhysicsSteps, &Component::OnPhysicsStep); }
void World::RunFrameSteps() { RunSteps(kFrameSteps, &Component::OnFrame); }
void World::RunLateSteps() { RunSteps(kLateSteps, &Component::OnLateFrame); }

void World::Broadcast(const std::function<void(Component&)>& call) {
    for (const Ref<Component>& component : FindAll<Component>()) {
        if (component && component->created) Guarded([&] { call(*component); });
    }
}

// All of them are told before any reference empties, so that OnDestroy can still reach its neighbours.
void World::Kill(std::vector<SceneObject*> tops) {
    // Objects already dying are left to the call that marked them, so an OnDestroy that destroys
    // its own object does not begin again.
    std::erase_if(tops, [](const SceneObject* top) { return top->dying; });
    std::vector<Component*> components;
    for (SceneObject* top : tops) {
        top->Walk([&](SceneObject& object) {
            object.dying = true;
            components.insert(components.end(), object.components.begin(), object.components.end());
        });
    }
    // With the dying flags set, every object here counts as inactive, so running components get
    // OnDisable before OnDestroy.
    RefreshActivity(tops);
    for (Component* component : components) {
        // The exchange gives each component one OnDestroy at most, even if a neighbour destroys it
        // in the meantime. One that was never created gets none.
        if (!std::exchange(component->dying, true) && component->created) Guarded([&] { component->OnDestroy(); });
    }
    for (SceneObject* top : tops) {
        // An OnDestroy may have destroyed this object's parent, and that call has then buried this
        // object as well.
        if (!AnyRef(top)) continue;
        std::erase(top->Siblings(), top);
        if (top->parent) top->parent->Notify(&Component::OnChildrenChanged);
        Bury(*top);
    }
}

void World::Bury(SceneObject& object) {
    for (SceneObject* child : object.children) Bury(*child);
    for (Component* component : object.components) {
        component->Expire();
        State().deadComponents.push_back(component);
    }
    object.children.clear();
    object.components.clear();
    object.Expire();
    State().deadObjects.push_back(&object);
}

void World::Kill(Component& component) {
    // Marked first, so that the refresh finds it no longer awake and calls OnDisable if it was
    // running.
    if (std::exchange(component.dying, true)) return;
    RefreshActivity(component);
    if (component.created) Guarded([&] { component.OnDestroy(); });
    if (std::erase(component.object->components, &component) == 0) return;  // Its object went meanwhile.
    component.Expire();
    State().deadComponents.push_back(&component);
}

void World::EndFrame() {
    WorldState& state = State();
    // By index: a destruction may doom more, and the list may move.
    for (size_t i = 0; i < state.doomed.size(); ++i) DestroyNow(state.doomed[i]);  // NOLINT(modernize-loop-convert)
    state.doomed.clear();
    // The step lists hold bare pointers, so the dead must leave them before the memory is freed.
    if (!state.deadComponents.empty()) {
        for (ComponentList& list : state.lists)
            std::erase_if(list.components, [](const Component* it) { return it->dying; });
    }
    for (Component* component : std::exchange(state.deadComponents, {})) delete component;
    for (SceneObject* object : std::exchange(state.deadObjects, {})) delete object;
}

void World::Unload(bool keptToo) {
    // An OnDestroy may make new objects; they belong to the old scene too.
    constexpr int kRounds = 4;
    // The fixed number of rounds ends the loop even if each round's callbacks make new objects.
    for (int round = 0; round < kRounds; ++round) {
        std::vector<SceneObject*> leaving = Roots();
        if (!keptToo) std::erase_if(leaving, [](const SceneObject* root) { return root->kept; });
        Kill(std::move(leaving));
    }
    EndFrame();
}

void Destroy(AnyRef target) {
    if (target) State().doomed.push_back(target);
}

void Destroy(AnyRef target, float seconds) { DestroyLater(target, seconds).Start(target.Target()); }

void DestroyNow(AnyRef target) {
    // An empty reference matches neither cast, so a target that was queued twice is destroyed
    // once.
    if (auto* object = dynamic_cast<SceneObject*>(target.Target())) {
        World::Kill({object});
    } else if (auto* component = dynamic_cast<Component*>(target.Target())) {
        World::Kill(*component);
    }
}

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value) World::RefreshActivity(*this);
}

}  // namespace ct
