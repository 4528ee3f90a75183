#include "game/gameplay/RaceReferee.h"

#include <cmath>

namespace ct {

void RaceReferee::Start(float fastestSeconds) {
    started = true;
    fastest = fastestSeconds;
    // The opponent's lights may have gone green a moment sooner, and their car left.
    onStartLine = offStartLine <= kLagSeconds;
}

void RaceReferee::Watch(float seconds, bool onLine, bool atFinish) {
    offStartLine = onLine ? 0 : offStartLine + seconds;
    if (!started) return;
    clock += seconds;
    if (atFinish && !seenAtFinish) seenAtFinish = clock;
    if (claim) claimWaited += seconds;
    if (claim && (seenAtFinish || claimWaited > kLagSeconds)) Decide();
}

void RaceReferee::Hear(const FinishInfo& said) {
    claim = said;
    claimWaited = 0;
    // Only a finish before its car has been seen there is worth waiting for: the car's moves come a little late.
    if (said.raceEndCondition != RaceEndCondition::Finished || seenAtFinish || !started) Decide();
}

void RaceReferee::StopWatching() {
    if (claim) Decide();
}

void RaceReferee::Decide() {
    verdict = Judged(*claim);
    claim.reset();
}

FinishInfo RaceReferee::Judged(const FinishInfo& said) const {
    switch (said.raceEndCondition) {
        case RaceEndCondition::Left:
        case RaceEndCondition::TimedOut: return said;
        case RaceEndCondition::Finished: {
            const float time = said.raceTime;
            // Written so that a time that is not a number fails.
            const bool plausible = started && onStartLine && seenAtFinish && *seenAtFinish >= fastest &&
                                   time >= fastest && std::isfinite(time) &&
                                   time >= *seenAtFinish * (1 - kSlowClockShare) - kLagSeconds;
            if (plausible) return said;
            break;
        }
        default: break;
    }
    return {RaceEndCondition::TimedOut, std::isfinite(said.raceTime) ? said.raceTime : 0};
}

}  // namespace ct
