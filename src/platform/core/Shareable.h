#pragma once

#include <memory>
#include <type_traits>

namespace ct {

/// A value that copies like any other, in C++ and through its field list alike, but that two owners can also hold as
/// one: after `a.Share(b)` a change made through either shows through both. Saved and read, it is its value alone.
/// A moved-from one may only be assigned or destroyed.
template <class T>
class Shareable {
public:
    /// A new value of its own, made from the arguments as `T{...}` makes it.
    template <class... Args>
        requires(!(sizeof...(Args) == 1 && (std::is_same_v<std::remove_cvref_t<Args>, Shareable> && ...)) &&
                 requires(Args&&... args) { T{std::forward<Args>(args)...}; })
    Shareable(Args&&... args) : item(std::make_shared<T>(T{std::forward<Args>(args)...})) {}  // NOLINT: implicit
    Shareable(const Shareable& other) : item(std::make_shared<T>(*other.item)) {}
    Shareable(Shareable&& other) noexcept = default;
    Shareable& operator=(const Shareable& other) {
        if (this != &other) item = std::make_shared<T>(*other.item);
        return *this;
    }
    Shareable& operator=(Shareable&& other) noexcept = default;
    ~Shareable() = default;

    /// Holds the very value that `other` holds, from now on.
    void Share(const Shareable& other) { item = other.item; }
    /// Another holder of this very value.
    Shareable Alias() const { return Shareable(item); }
    bool SharedWith(const Shareable& other) const { return item == other.item; }

    T& operator*() const { return *item; }
    T* operator->() const { return item.get(); }

private:
    explicit Shareable(std::shared_ptr<T> item) : item(std::move(item)) {}

    std::shared_ptr<T> item;
};

}  // namespace ct
