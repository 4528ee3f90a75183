#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Layers.h"

namespace ct {

class Component;

/// A class of component, as the engine needs to know it.
struct ComponentType {
    template <class T>
    static const ComponentType& Of();
    /// Null for a name that no class in the program has.
    static const ComponentType* Find(std::string_view name);
    static std::vector<const ComponentType*> All();
    static const ComponentType& Register(const std::type_info& type, ComponentType description);

    std::string name;
    Component* (*create)() = nullptr;
    bool steps[3] = {};  ///< Whether it has a physics, a frame and a late step.
    bool watchesPose = false;
};

/// Whether a search also enters objects that are switched off.
enum class Inactive { Skip, Include };

/// A named place in the scene's tree, with a pose, that owns components. Include Component.h to use it.
class SceneObject final : public Referent {
public:
    /// A new, empty object at the top of the current scene.
    static SceneObject& Create(std::string name);
    /// A new, empty child, on this object's layer.
    SceneObject& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});

    std::string name;
    std::string tag;
    bool isStatic = false;  ///< Promises never to move.

    int GetLayer() const { return layer; }
    void SetLayer(int value);
    void SetLayerOfSubtree(int value);
    /// "Canvas/Hud/Pause".
    std::string HierarchyPath() const;

    /// The object's own switch.
    bool ActiveSelf() const { return activeSelf; }
    /// Switched on, and so is everything above it. Never true in a template, or in a scene that is still being built.
    bool ActiveInHierarchy() const { return active; }
    void SetActive(bool value);
    /// Lets this object, which has no parent, outlive its scene.
    void KeepAcrossLoads();

    // Components

    template <class T>
    T& Add() {
        return static_cast<T&>(Add(ComponentType::Of<T>()));
    }
    Component& Add(const ComponentType& type);
    const std::vector<Component*>& Components() const { return components; }
    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(FirstMatch(&IsA<T>));
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// These search the object itself too, in hierarchy order.
    template <class T>
    Ref<T> GetInParents() const {
        return static_cast<T*>(FirstMatchAbove(&IsA<T>));
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(FirstMatchBelow(&IsA<T>, inactive));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        EachMatchBelow(&IsA<T>, inactive, [&](Component& match) { found.push_back(static_cast<T*>(&match)); });
        return found;
    }

    // Hierarchy

    Ref<SceneObject> Parent() const { return parent; }
    SceneObject& Root();
    /// Copy the list before a loop that re-parents, makes or at once destroys children.
    const std::vector<SceneObject*>& Children() const { return children; }
    /// An empty parent is the top of the scene.
    void SetParent(Ref<SceneObject> newParent, bool keepWorldPose = true);
    int SiblingIndex() const;
    /// Clamped to the places there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// True also for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The first object of that name anywhere below, active or not; "Door/Handle" looks for one below the other.
    Ref<SceneObject> Find(std::string_view names) const;
    /// As Find, but a missing one is an error that names it.
    SceneObject& Require(std::string_view names) const;
    /// This object and everything below it, active or not, parents first.
    void Walk(const std::function<void(SceneObject&)>& visit);

    // Pose. A world pose is valid straight after any write.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return ct::EulerAngles(localRotation); }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalPose(Vec3 position, Quat rotation);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const { return Refreshed().worldRotation; }
    Vec3 EulerAngles() const { return ct::EulerAngles(Rotation()); }
    /// The scale along the object's own axes, with its parents'; negative where mirrored.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }
    /// About the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    const Mat4& LocalToWorld() const { return Refreshed().localToWorld; }
    Mat4 WorldToLocal() const;
    /// Points take position, rotation and scale; vectors rotation and scale; directions only rotation.
    Vec3 TransformPoint(Vec3 local) const { return ct::TransformPoint(LocalToWorld(), local); }
    Vec3 TransformVector(Vec3 local) const { return Mat3(LocalToWorld()) * local; }
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformPoint(Vec3 world) const { return InverseTransformVector(world - Position()); }
    Vec3 InverseTransformVector(Vec3 world) const;
    Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }
    /// Changes whenever the world pose does.
    uint32_t PoseVersion() const { return Refreshed().poseVersion; }

private:
    friend class World;
    using Matcher = bool (*)(const Component&);

    SceneObject(std::string name, bool dormant);
    ~SceneObject() override;

    template <class T>
    static bool IsA(const Component& component) {
        const Component* candidate = &component;
        return dynamic_cast<const T*>(candidate) != nullptr;
    }
    Component* FirstMatch(Matcher matches) const;
    Component* FirstMatchAbove(Matcher matches) const;
    Component* FirstMatchBelow(Matcher matches, Inactive inactive) const;
    void EachMatchBelow(Matcher matches, Inactive inactive, const std::function<void(Component&)>& visit) const;

    std::vector<SceneObject*>& Siblings() const;
    void Notify(void (Component::*callback)()) const;
    void MarkMoved();
    void RefreshPose() const;
    const SceneObject& Refreshed() const {
        if (moved) RefreshPose();
        return *this;
    }

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<Component*> components;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Mat4 localToWorld;
    mutable Quat worldRotation;
    mutable Vec3 mirroring{1};  ///< The signs of the world scale.
    mutable uint32_t poseVersion = 0;
    mutable bool moved = true;
    int layer = Layer::kDefault;
    bool activeSelf = true;
    bool active = false;
    bool dormant = false;  ///< The top of a template, or of something that is not yet put together.
    bool kept = false;
    bool dying = false;
    bool poseWatched = false;
};

/// Copies a template or any other subtree: records by value, assets shared, and inner references and bound listeners
/// pointed into the copy. The copy keeps the source's name, local pose and switch.
SceneObject& Instantiate(const SceneObject& source, Ref<SceneObject> parent = {});
/// At a world pose.
SceneObject& Instantiate(const SceneObject& source, Vec3 position, Quat rotation, Ref<SceneObject> parent = {});

}  // namespace ct
