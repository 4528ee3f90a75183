#pragma once

#include <optional>

#include "game/gameplay/FinishInfo.h"

namespace ct {

/// Judges the opponent's word on their own online race by what this game saw of their car. A claimed finish counts
/// only when the car stood on the start line at the green light here, was then seen to reach the finish no sooner than
/// the course allows, and the claimed time is no quicker than that sighting by more than lag explains. Any other
/// finish, and any result that is none of the three, reads as timed out: a rival who did not drive the course cannot
/// win it.
class RaceReferee {
public:
    /// How much sooner than seen here a car may have got somewhere, and how long a claim may wait for its car, s.
    static constexpr float kLagSeconds = 1.5f;
    /// Of a race's time, what the opponent's clock may lose to frames that took too long there.
    static constexpr float kSlowClockShare = 0.05f;

    /// Forgets the last race, before a countdown.
    void Reset() { *this = {}; }
    /// At the green light here; `fastestSeconds` is the least time that the course takes.
    void Start(float fastestSeconds);
    bool Started() const { return started; }
    /// Each frame from the countdown on: whether the opponent's car stands on the start line, and whether it touched
    /// the finish since the last frame.
    void Watch(float seconds, bool onStartLine, bool atFinish);
    /// The opponent's own result. A finish may wait for its car to be seen arriving.
    void Hear(const FinishInfo& claim);
    /// The car is gone: a claim that waits for it is judged at once.
    void StopWatching();
    bool Waiting() const { return claim.has_value(); }
    /// The opponent's result as it counts here, once it is known; it is given out once.
    std::optional<FinishInfo> TakeVerdict() { return std::exchange(verdict, std::nullopt); }

    float Clock() const { return clock; }  ///< s since the green light here.

private:
    FinishInfo Judged(const FinishInfo& said) const;
    void Decide();

    bool started = false, onStartLine = false;
    float fastest = 0;               ///< s.
    float clock = 0;                 ///< s.
    float offStartLine = kInfinity;  ///< s since the car was last seen on the start line.
    std::optional<float> seenAtFinish;
    std::optional<FinishInfo> claim;
    float claimWaited = 0;  ///< s.
    std::optional<FinishInfo> verdict;
};

}  // namespace ct
