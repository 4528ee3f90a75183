#pragma once

namespace ct {

/// A key or button as readers see it. Its changes show one a frame, so that a tap shorter than a frame is not lost.
class Switch {
public:
    void Set(bool down) {
        if (down != (held != (waitingChanges % 2 == 1))) ++waitingChanges;
    }

    void Advance() {
        const bool changes = waitingChanges > 0;
        pressed = changes && !held;
        released = changes && held;
        if (!changes) return;
        held = !held;
        waitingChanges = waitingChanges > kMostWaiting ? waitingChanges - 3 : waitingChanges - 1;
    }

    bool held = false;
    bool pressed = false;
    bool released = false;

private:
    static constexpr int kMostWaiting = 4;  ///< Beyond this, whole taps are dropped rather than played late.

    int waitingChanges = 0;
};

}  // namespace ct
