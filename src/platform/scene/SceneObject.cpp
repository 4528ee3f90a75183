/*
 * Maintains the scene's tree, the components on its objects and the registry of component types.
 * An object is listed either among its parent's children or in World's top-level list, and its
 * parent pointer decides which. An edit changes links or flags first, then notifies the components
 * concerned, and ends with World's activity refresh where activity may change. Searches look at an
 * object's own components before going on to its parent or children.
 */
#include "platform/scene/World.h"

#include <deque>

namespace ct {
namespace {

// Growing a deque at its end leaves the elements in place, so the pointers kept by components and
// given out by Find and All stay valid. It is never destroyed, so types can still be used while
// other statics are torn down at exit.
std::deque<ComponentType>& ComponentTypes() {
    static auto& types = *new std::deque<ComponentType>;
    return types;
}

}  // namespace

const ComponentType& ComponentType::Register(const std::type_info& type, ComponentType description) {
    const std::string fullName = Demangle(type.name());
    // Keeps what follows the last colon, so "ct::Door" is registered as "Door". Where two types
    // share a short name, Find gives the one registered first.
    const size_t scope = fullName.rfind(':');
    description.name = scope == std::string::npos ? fullName : fullName.substr(scope + 1);
    return ComponentTypes().emplace_back(std::move(description));
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = std::ranges::find(ComponentTypes(), name, &ComponentType::name);
    return found == ComponentTypes().end() ? nullptr : &*found;
}

std::vector<const ComponentType*> ComponentType::All() {
    std::vector<const ComponentType*> all;
    for (const ComponentType& type : ComponentTypes()) all.push_back(&type);
    return all;
}

SceneObject::SceneObject(std::string name, bool dormant) : name(std::move(name)), dormant(dormant) {}
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name) {
    // An object made while World is assembling starts dormant and therefore inactive; otherwise it
    // is active at once, having no parent to wait for.
    auto* object = new SceneObject(std::move(name), World::IsAssembling());
    object->active = !object->dormant;
    return *World::TopLevel().emplace_back(object);
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 position, Quat rotation) {
    // Dormancy is marked only on a top object. A child copies its parent's active flag instead, so
    // children added to a template stay inactive.
    SceneObject& child = *children.emplace_back(new SceneObject(std::move(childName), false));
    child.parent = this;
    child.layer = layer;
    child.active = active;
    child.localPosition = position;
    child.localRotation = rotation;
    Notify(&Component::OnChildrenChanged);
    return child;
}

// The size is read again on each turn, so a component added by a callback is reached too, if its
// created flag is set by then.
void SceneObject::Notify(void (Component::*callback)()) const {
    // By index: a callback may add components, and the list may move.
    for (size_t i = 0; i < components.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (components[i]->created) (components[i]->*callback)();
    }
}

void SceneObject::SetLayer(int value) {
    if (std::exchange(layer, value) != value) Notify(&Component::OnLayerChanged);
}

void SceneObject::SetLayerOfSubtree(int value) {
    Walk([value](SceneObject& object) { object.SetLayer(value); });
}

std::string SceneObject::HierarchyPath() const { return parent ? parent->HierarchyPath() + "/" + name : name; }

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) == value) return;
    // The parent hears of this as a change to its children, although the list itself is the same.
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    World::RefreshActivity({this});
}

void SceneObject::KeepAcrossLoads() { Root().kept = true; }

Component& SceneObject::Add(const ComponentType& type) {
    Component& component = *components.emplace_back(type.create());
    component.object = this;
    component.type = &type;
    // One component that watches the pose is enough; MarkMoved tests this flag before sending
    // OnMoved.
    poseWatched |= type.watchesPose;
    World::RefreshActivity(component);
    return component;
}

Component* SceneObject::FirstMatch(Matcher matches) const {
    const auto found =
        std::ranges::find_if(components, [&](const Component* component) { return matches(*component); });
    return found == components.end() ? nullptr : *found;
}

Component* SceneObject::FirstMatchAbove(Matcher matches) const {
    Component* own = FirstMatch(matches);
    return own || !parent ? own : parent->FirstMatchAbove(matches);
}

Component* SceneObject::FirstMatchBelow(Matcher matches, Inactive inactive) const {
    if (Component* own = FirstMatch(matches)) return own;
    for (const SceneObject* child : children) {
        // A child that is switched off hides everything below it. The object where the search
        // starts is not tested, so its own components are found even when it is off.
        if (!child->activeSelf && inactive == Inactive::Skip) continue;
        if (Component* found = child->FirstMatchBelow(matches, inactive)) return found;
    }
    return nullptr;
}

void SceneObject::EachMatchBelow(Matcher matches, Inactive inactive,
                                 const std::function<void(Component&)>& visit) const {
    for (Component* component : components) {
        if (matches(*component)) visit(*component);
    }
    for (const SceneObject* child : children) {
        if (child->activeSelf || inactive == Inactive::Include) child->EachMatchBelow(matches, inactive, visit);
    }
}

SceneObject& SceneObject::Root() { return parent ? parent->Root() : *this; }
std::vector<SceneObject*>& SceneObject::Siblings() const { return parent ? parent->children : World::TopLevel(); }
bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::SetParent(Ref<SceneObject> newParent, bool keepWorldPose) {
    SceneObject* const target = newParent.Pointer();
    if (target == parent || dying) return;
    // A cycle would make Root and HierarchyPath recurse without end.
    if (target && target->IsWithin(*this)) throw TracedError("\"" + name + "\" cannot become a child of itself");
    // The world pose and the root's dormancy are read before relinking, since afterwards they
    // would come through the new parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    const bool asleep = Root().dormant;

    // Siblings follows the parent pointer, so the removal must come before the pointer changes and
    // the insertion after it.
    std::erase(Siblings(), this);
    const SceneObject* const oldParent = std::exchange(parent, target);
    Siblings().push_back(this);
    // An object taken out of a dormant tree stays dormant only if it becomes a top object while
    // World is still assembling. Below a parent, its new root decides.
    dormant = !parent && asleep && World::IsAssembling();
    kept = false;
    MarkMoved();
    if (keepWorldPose) {
        SetPose(position, rotation);
        // Measured after the rotation is restored, because the scale is taken along the object's
        // own axes. An object of scale 1 moved under a parent of scale 4 now measures 4, so its
        // local scale becomes 1 * 1 / 4 = 0.25. An axis measuring 0 is left alone, as no factor
        // could restore it.
        const Vec3 now = WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            if (now[axis] != 0.f && !Approximately(now[axis], scale[axis])) localScale[axis] *= scale[axis] / now[axis];
        }
        // localScale was written directly, and WorldScale has just cleared the moved flag, so the
        // subtree must be marked again.
        MarkMoved();
    }

    if (oldParent) oldParent->Notify(&Component::OnChildrenChanged);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    // Objects further down keep their direct parent but have new ancestors, so they are told as
    // well.
    Walk([](SceneObject& object) { object.Notify(&Component::OnReparented); });
    World::RefreshActivity({this});
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    if (std::erase(siblings, this) == 0) return;
    // The object is already out of the list, so with four siblings three remain and the valid
    // places are 0 to 3; a larger index puts it last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

Ref<SceneObject> SceneObject::Find(std::string_view names) const {
    const size_t slash = names.find('/');
    for (SceneObject* child : children) {
        // For "Door/Handle", each child named "Door" is searched for "Handle" at any depth, and
        // one without it does not end the search.
        if (child->name != names.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (const Ref<SceneObject> found = child->Find(names.substr(slash + 1))) return found;
    }
    // The whole path is tried deeper only after the direct children have failed, so a near match
    // wins over a deeper one in an earlier branch.
    for (const SceneObject* child : children) {
        if (const Ref<SceneObject> found = child->Find(names)) return found;
    }
    return {};
}

SceneObject& SceneObject::Require(std::string_view names) const {
    const Ref<SceneObject> found = Find(names);
    if (!found) throw TracedError(Format("\"{}\" has no \"{}\"", HierarchyPath(), names));
    return *found;
}

void SceneObject::Walk(const std::function<void(SceneObject&)>& visit) {
    visit(*this);
    // By index: a visit may add children, and the list may move.
    for (size_t i = 0; i < children.size(); ++i) children[i]->Walk(visit);  // NOLINT(modernize-loop-convert)
}

}  // namespace ct
