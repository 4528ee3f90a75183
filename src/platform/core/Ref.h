#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace ct {

/// Something that a Ref can point at and that can own subscriptions, actions and routines: every scene object and
/// component, and any other class that derives from it or holds one. Main thread only.
class Referent {
public:
    Referent();
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;
    virtual ~Referent();

    /// Never dies: the owner of what lasts for the whole run.
    static Referent* Process();

protected:
    /// Empties every Ref to this, before the memory goes.
    void Expire();

private:
    friend class AnyRef;

    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// A Ref that has forgotten its target's class.
class AnyRef {
public:
    AnyRef() = default;
    AnyRef(const Referent* target) : slot(target ? target->slot : 0), generation(target ? target->generation : 0) {}

    explicit operator bool() const { return Target() != nullptr; }
    Referent* Target() const {
        return slot != 0 && slots[slot].generation == generation ? slots[slot].target : nullptr;
    }
    /// All empty references are equal.
    friend bool operator==(const AnyRef& a, const AnyRef& b) { return a.Target() == b.Target(); }

protected:
    [[noreturn]] static void ThrowEmpty(const std::type_info& type);

private:
    friend class Referent;

    struct Slot {
        Referent* target;
        uint32_t generation;
        uint32_t nextFree;
    };
    static inline Slot* slots = nullptr;

    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// The only way to keep an object or a component. It reads as empty once its target is destroyed, and using an empty
/// one throws. `T` may be only declared where the Ref is merely held or passed on.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : AnyRef(target) {}
    Ref(T& target) : AnyRef(&target) {}
    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Ref(const Ref<Derived>& other) : AnyRef(other) {}

    /// Null when empty.
    T* Pointer() const { return static_cast<T*>(Target()); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        Referent* target = Target();
        if (!target) ThrowEmpty(typeid(T));
        return static_cast<T*>(target);
    }
    /// Empty unless the target is a `Derived`.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Target());
    }
};

}  // namespace ct
