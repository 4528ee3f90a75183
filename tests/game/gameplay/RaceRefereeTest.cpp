/*
 * Plays a scripted race to a referee, frame by frame, and checks the verdict it gives on the
 * opponent's claimed result. A table drives the first test: the countdown reports whether the car
 * is on the start line, Start passes the fastest believable time, and claims and sightings then
 * arrive at their listed seconds until a verdict can be taken. The second test covers a claim that
 * still waits for its car when watching ends.
 */
#include <gtest/gtest.h>

#include "game/gameplay/RaceReferee.h"

namespace ct {
namespace {

constexpr float kFastest = 6, kFrame = 0.1f;

/// What this game saw of the opponent's car, and what the opponent said, in seconds from the green light here.
struct Sighting {
    const char* what;
    float offStartLine;  ///< How long before the green light the car was last on the start line; never when negative.
    float seenAtFinish;  ///< Never when negative.
    float claimedAt;     ///< When the claim arrives; before the green light when negative.
    FinishInfo claim;
    RaceEndCondition verdict;
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr auto kFinished = RaceEndCondition::Finished, kTimedOut = RaceEndCondition::TimedOut;

constexpr Sighting kSightings[] = {
    {"the claim comes just before the car", 0, 12, 11.9f, {kFinished, 11.8f}, kFinished},
    {"a little quicker than seen", 0, 12, 12.5f, {kFinished, 10}, kFinished},
    {"much quicker than seen", 0, 12, 12.5f, {kFinished, 9.7f}, kTimedOut},
    {"on a clock that lost a little to slow frames", 0, 30, 30, {kFinished, 27.1f}, kFinished},
    {"off the line a moment before the green light here", 1, 12, 12, {kFinished, 12}, kFinished},
    {"not at the start at the green light", 3, 12, 12, {kFinished, 12}, kTimedOut},
    {"never at the start", -1, 12, 12, {kFinished, 12}, kTimedOut},
    {"sooner than the course allows", 0, 4, 4, {kFinished, 4}, kTimedOut},
    {"never seen there", 0, -1, 12, {kFinished, 12}, kTimedOut},
    {"seen there only long after the claim", 0, 14, 12, {kFinished, 12}, kTimedOut},
    {"before the green light", 0, 12, -1, {kFinished, 12}, kTimedOut},
    {"a time that is no number", 0, 12, 13, {kFinished, kNaN}, kTimedOut},
    {"a result that is none of the three", 0, 12, 13, {RaceEndCondition(7), 12}, kTimedOut},
    {"left, unseen", 0, -1, 3, {RaceEndCondition::Left, 3}, RaceEndCondition::Left},
};

TEST(RaceReferee, AFinishCountsOnlyAsFarAsItWasSeen) {
    for (const Sighting& sighting : kSightings) {
        SCOPED_TRACE(sighting.what);
        RaceReferee referee;
        // With offStartLine at 1 the car is reported on the line until about -1 s and off it for
        // the last second. A negative value keeps it off the line throughout.
        for (float countdown = -5; countdown < 0; countdown += kFrame)
            referee.Watch(kFrame, sighting.offStartLine >= 0 && countdown < -sighting.offStartLine, false);
        if (sighting.claimedAt < 0) referee.Hear(sighting.claim);
        referee.Start(kFastest);
        std::optional<FinishInfo> verdict = referee.TakeVerdict();
        // The 399 steps of 0.1 s end near 39.9 s, well past the latest event at 30 s, so a referee
        // that never decides fails the assertion below instead of hanging the test.
        for (int frame = 1; frame < 400 && !verdict; ++frame) {
            const float clock = static_cast<float>(frame) * kFrame;
            // Half a frame either way picks a single step: 12.5 matches step 125. The claim is
            // heard before the same step's sighting, so where both fall at 12 s the claim comes
            // first.
            if (std::abs(clock - sighting.claimedAt) < kFrame / 2) referee.Hear(sighting.claim);
            referee.Watch(kFrame, false, std::abs(clock - sighting.seenAtFinish) < kFrame / 2);
            verdict = referee.TakeVerdict();
        }
        ASSERT_TRUE(verdict);
        EXPECT_EQ(verdict->raceEndCondition, sighting.verdict);
        EXPECT_FALSE(referee.TakeVerdict()) << "once";
    }
}

TEST(RaceReferee, AClaimThatWaitsForItsCarIsJudgedWhenTheCarGoes) {
    RaceReferee referee;
    referee.Watch(kFrame, true, false);
    referee.Start(kFastest);
    referee.Watch(10, false, false);
    referee.Hear({kFinished, 10});
    EXPECT_TRUE(referee.Waiting());
    EXPECT_FALSE(referee.TakeVerdict());
    // The car was never reported at the finish, so ending the watch must settle the waiting claim
    // as TimedOut.
    referee.StopWatching();
    EXPECT_EQ(referee.TakeVerdict()->raceEndCondition, kTimedOut);
}

}  // namespace
}  // namespace ct
