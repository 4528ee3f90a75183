#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// Every live object, and the order in which their components are called. The engine's loop drives it; game code needs
/// only the searches.
class World {
public:
    /// The objects without a parent, those kept across loads included.
    static const std::vector<SceneObject*>& Roots();
    static Ref<SceneObject> Find(std::string_view name);
    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        for (const SceneObject* root : Roots()) {
            if (!root->ActiveSelf() && inactive == Inactive::Skip) continue;
            for (const Ref<T>& match : root->GetAllInChildren<T>(inactive)) found.push_back(match);
        }
        return found;
    }
    template <class T>
    static Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
        const std::vector<Ref<T>> all = FindAll<T>(inactive);
        return all.empty() ? nullptr : all.front();
    }

    /// Objects made inside `build` sleep until it returns, and then wake together, in hierarchy order. So `build` can
    /// set a component's fields before its OnCreate runs.
    static void Assemble(const std::function<void()>& build);
    /// An object outside every scene that never wakes: the top of a template.
    static SceneObject& CreateTemplate(std::string name);

    /// While editing, only the engine's own components and those that ask for it get callbacks.
    static void SetEditing(bool editing);
    static bool IsEditing();

    // The steps of a frame.
    static void RunStarts();
    static void RunPhysicsSteps();
    static void RunFrameSteps();
    static void RunLateSteps();
    /// Carries out Destroy, and frees what has died.
    static void EndFrame();

    /// Calls every created component of an active object.
    static void Broadcast(const std::function<void(Component&)>& call);
    /// Calls the created components of one object, enabled or not, as physics does for contacts.
    template <class Call>
    static void Send(SceneObject& object, Call call) {
        for (size_t i = 0; i < object.components.size(); ++i) {
            Component& component = *object.components[i];
            if (component.created && object.active) Guarded([&] { call(component); });
        }
    }
    /// Destroys the scene's objects, and with `keptToo` also those kept across loads.
    static void Unload(bool keptToo);

private:
    friend class Component;
    friend class SceneObject;
    friend void DestroyNow(AnyRef);
    friend SceneObject& Instantiate(const SceneObject&, Ref<SceneObject>);
    friend SceneObject& Instantiate(const SceneObject&, Vec3, Quat, Ref<SceneObject>);

    static std::vector<SceneObject*>& TopLevel();
    static bool IsAssembling();
    static void RefreshActivity(const std::vector<SceneObject*>& tops);
    static void MarkActivity(SceneObject& object, bool above, std::vector<Component*>& changed);
    static void RefreshActivity(Component& component);
    static void Enlist(Component& component, int list);
    static void RunSteps(int list, void (Component::*step)());
    static void Kill(std::vector<SceneObject*> tops);
    static void Kill(Component& component);
    static void Bury(SceneObject& object);
    static SceneObject& Copy(const SceneObject& source, Ref<SceneObject> parent,
                             const std::function<void(SceneObject&)>& place);
};

}  // namespace ct
