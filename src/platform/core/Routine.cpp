/*
 * Runs coroutines that wait across frames, each with a shared state in one list. Start runs a new
 * one to its first wait, and ResumeDue later advances those whose wait is over. Awaiting another
 * routine makes that the innermost, the one that Advance resumes. A routine is over once its owner
 * reference is empty, whether it finished, failed, was stopped or lost its owner, and the next
 * ResumeDue drops it from the list.
 */
#include "platform/core/Routine.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace ct {

struct RoutineState {
    RoutineState(Routine routine, const Referent* owner) : outermost(std::move(routine)), owner(owner) {}
    bool Alive() const { return static_cast<bool>(owner); }

    Routine outermost;          ///< Its frame holds the routines that it awaits.
    AnyRef owner;               ///< Emptied to stop it.
    Routine::Handle innermost;  ///< The one to resume.
    // Points into the suspended coroutine's own frame, so it holds only until that coroutine is
    // resumed.
    const RoutineWait* wait = nullptr;
    int waitFrame = 0;
    float gameDeadline = 0;
    double realDeadline = 0;
};

namespace {

std::vector<std::shared_ptr<RoutineState>>& Started() {
    static auto& started = *new std::vector<std::shared_ptr<RoutineState>>;
    return started;
}

/// Runs until the next wait, stepping into awaited routines and back out of those that finish.
void Advance(RoutineState& state) {
    state.wait = nullptr;
    // When A awaits B, resuming A makes B innermost and returns here with no wait set, so the loop
    // resumes B. Once B is done, its caller A is innermost again and goes on in the same call.
    while (state.Alive() && !state.wait) {
        const Routine::Handle running = state.innermost;
        running.resume();
        if (!running.done()) continue;
        state.innermost = running.promise().caller;
        if (state.innermost) continue;
        state.owner = {};
        // Only the outermost routine's error is reported here; an inner one is rethrown in its
        // caller by await_resume, where it can be caught.
        if (running.promise().error) Guarded([&] { std::rethrow_exception(running.promise().error); });
    }
}

bool IsDue(RoutineState& state) {
    // The frame check is what makes NextFrame wait, as its deadlines have passed as soon as they
    // are set.
    if (!state.Alive() || state.waitFrame == Time::FrameCount()) return false;
    if (Time::Now() < state.gameDeadline || Time::Real() < state.realDeadline) return false;
    try {
        return !state.wait->test || state.wait->test();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        // A test that throws ends its routine, or it would throw again each frame.
        state.owner = {};
        return false;
    }
}

}  // namespace

RoutineHandle::operator bool() const {
    const auto running = state.lock();
    return running && running->Alive();
}

void RoutineHandle::Stop() const {
    if (const auto running = state.lock()) running->owner = {};
}

RoutineHandle Routine::Start(const Referent* owner) && {
    const Handle first = handle;
    const auto state = std::make_shared<RoutineState>(std::move(*this), owner);
    state->innermost = first;
    first.promise().state = state.get();
    // Listed before it first runs, so that StopAll finds it even when called from inside that run.
    Started().push_back(state);
    Advance(*state);
    return RoutineHandle(state);
}

void Routine::StopAll(const Referent* owner) {
    for (const auto& state : Started()) {
        if (state->owner.Target() == owner) state->owner = {};
    }
}

void Routine::ResumeDue() {
    auto& started = Started();
    // By index, and only those already started: a routine may start others, and the list may move.
    for (size_t i = 0, count = started.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        // The state lives on the heap, so this reference holds even if the list moves during
        // Advance.
        RoutineState& state = *started[i];
        if (IsDue(state)) Advance(state);
    }
    std::erase_if(started, [](const auto& state) { return !state->Alive(); });
}

void Routine::await_suspend(Handle caller) {
    handle.promise().caller = caller;
    // The state is handed down from caller to awaited routine, so a wait at any depth reaches the
    // one that Advance watches.
    handle.promise().state = caller.promise().state;
    handle.promise().state->innermost = handle;
}

void Routine::await_resume() const {
    if (handle.promise().error) std::rethrow_exception(handle.promise().error);
}

void RoutineWait::await_suspend(Routine::Handle waiting) {
    RoutineState& state = *waiting.promise().state;
    state.wait = this;
    state.waitFrame = Time::FrameCount();
    // Both deadlines are set, and the unused one is already due: Seconds(2) at game time 10 gives
    // a game deadline of 12 and a real one of now.
    state.gameDeadline = Time::Now() + gameSeconds;
    state.realDeadline = Time::Real() + realSeconds;
}

RoutineWait NextFrame() { return {}; }
RoutineWait Seconds(float seconds) { return {.gameSeconds = seconds}; }
RoutineWait RealSeconds(float seconds) { return {.realSeconds = seconds}; }
RoutineWait Until(std::function<bool()> test) { return {.test = std::move(test)}; }

}  // namespace ct
