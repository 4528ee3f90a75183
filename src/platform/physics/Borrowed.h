#pragma once

namespace ct::physics {

/// A callable that is only borrowed for the length of a call, and so never allocates.
template <class Result, class... Args>
class Borrowed {
public:
    template <class Call>
    Borrowed(const Call& call)
        : target(&call),
          invoke([](const void* held, Args... args) -> Result { return (*static_cast<const Call*>(held))(args...); }) {}
    Result operator()(Args... args) const { return invoke(target, args...); }

private:
    const void* target;
    Result (*invoke)(const void*, Args...);
};

template <class T>
using Visitor = Borrowed<void, T>;

}  // namespace ct::physics
