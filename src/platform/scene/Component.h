#pragma once

#include "platform/core/Curve.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

namespace ct {

class Collider;
struct Contact;

/// One concern of a scene object. Derive from it (first, if there are other bases), give it a default constructor, list
/// in Fields whatever the content sets, and override the callbacks that it needs. What a callback throws is logged.
class Component : public Referent {
public:
    /// The late steps of cameras run before all others.
    static constexpr int kCameraLateOrder = -100;

    SceneObject& Object() const { return *object; }
    const ComponentType& Type() const { return *type; }
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active: between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return running; }

    // Short ways to the object.
    Vec3 Position() const { return object->Position(); }
    Quat Rotation() const { return object->Rotation(); }
    template <class T>
    Ref<T> Get() const {
        return object->Get<T>();
    }

    RoutineHandle StartRoutine(Routine routine) { return std::move(routine).Start(this); }
    void StopAllRoutines() { Routine::StopAll(this); }

    virtual void Fields(FieldList&) {}

    /// Once, inside the call that makes the object or first activates it; also on a disabled component.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, later, before the first step: whoever made the object can set data in between.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// On every component that had OnCreate, active or not, and also when its scene is unloaded.
    virtual void OnDestroy() {}
    virtual void OnQuit() {}
    /// The window was minimised (false) or restored (true).
    virtual void OnForeground(bool /*foreground*/) {}

    // From physics, for the components beside a collider and beside its body. `other` is the other side's collider.
    virtual void OnContactStart(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// A touch that began on this object's collider has ended.
    virtual void OnTapped() {}

    // From the editor.
    virtual void OnDrawGizmos() {}
    virtual void OnEdited() {}

    // For the engine's own components.

    /// Colliders, renderers and the like wake before the game's components, and also in the editor.
    virtual bool IsFacility() const { return false; }
    /// Whether a game component gets its callbacks while the editor shows a scene without running it.
    virtual bool RunsInEditor() const { return false; }
    virtual int LateOrder() const { return 0; }
    /// The world pose changed, here or above, for the first time since it was last read. Only take note: the change is
    /// still under way.
    virtual void OnMoved() {}
    /// This object or one above it got another parent.
    virtual void OnReparented() {}
    /// This object's children or their order changed, or one of them was switched on or off.
    virtual void OnChildrenChanged() {}
    /// This object's layer changed.
    virtual void OnLayerChanged() {}

private:
    friend class SceneObject;
    friend class World;

    SceneObject* object = nullptr;
    const ComponentType* type = nullptr;
    uint64_t startOrder = 0;  ///< 0 until OnStart.
    uint8_t listedIn = 0;     ///< One bit for each of the world's lists that holds it.
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool dying = false;
};

/// Takes effect at the end of the frame. Harmless twice, on nothing, and from the target's own callback.
void Destroy(AnyRef target);
/// After `seconds` of game time.
void Destroy(AnyRef target, float seconds);
/// Takes effect at once, though the memory stays until the frame ends.
void DestroyNow(AnyRef target);

namespace detail {

template <class T>
ComponentType DescribeComponent() {
    using Inherited = void (Component::*)();
    ComponentType type{.create = []() -> Component* { return new T; }};
    // A private override cannot be named here, so it too counts as an override.
    type.steps[0] = !requires { requires std::is_same_v<decltype(&T::OnPhysicsStep), Inherited>; };
    type.steps[1] = !requires { requires std::is_same_v<decltype(&T::OnFrame), Inherited>; };
    type.steps[2] = !requires { requires std::is_same_v<decltype(&T::OnLateFrame), Inherited>; };
    type.watchesPose = !requires { requires std::is_same_v<decltype(&T::OnMoved), Inherited>; };
    return type;
}

/// Made before main() for every class that some code adds, so that files can name it.
template <class T>
inline const ComponentType& kRegisteredComponent = ComponentType::Register(typeid(T), DescribeComponent<T>());

}  // namespace detail

template <class T>
const ComponentType& ComponentType::Of() {
    return detail::kRegisteredComponent<T>;
}

}  // namespace ct
