#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Ref.h"

namespace ct {

struct RoutineState;

/// A started routine. Empty, finished and stopped ones all read as false.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    explicit operator bool() const;
    /// Harmless at any time. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> state;
};

/// Work that waits across frames: `co_await NextFrame()`, `Seconds(s)`, `RealSeconds(s)`, `Until(test)` or another
/// routine. It does nothing until started (Component::StartRoutine), then runs up to its first wait inside that call.
/// It goes on while its owner is inactive and ends with it.
///
/// Make it a method or a function, never a lambda that captures, and take arguments by value. g++ 12 frees a temporary
/// inside a `co_await` expression twice, so name a lambda or record that owns memory before awaiting with it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineState* state = nullptr;
        Handle caller;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    RoutineHandle Start(const Referent* owner) &&;
    static void StopAll(const Referent* owner);
    /// The engine's step: resumes every routine whose wait is over.
    static void ResumeDue();

    bool await_ready() const { return false; }
    void await_suspend(Handle caller);
    void await_resume() const;

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// A wait. Each lasts at least until the next frame, except an Until whose test already holds.
struct RoutineWait {
    bool await_ready() const { return test && test(); }
    void await_suspend(Routine::Handle waiting);
    void await_resume() const {}

    float gameSeconds = 0;
    float realSeconds = 0;
    std::function<bool()> test;
};

RoutineWait NextFrame();
RoutineWait Seconds(float seconds);
RoutineWait RealSeconds(float seconds);
RoutineWait Until(std::function<bool()> test);

}  // namespace ct
