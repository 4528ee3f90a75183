#include <gtest/gtest.h>

#include "game/gameplay/RaceReferee.h"

namespace ct {
namespace {

constexpr float kFastest = 6, kFrame = 0.1f;

/// What this game saw of the opponent's car, and what the opponent said, in seconds from the green light here.
struct Sighting {
    const char* what;
    bool onStartLine;
    float seenAtFinish;  ///< Never when negative.
    float claimedAt;     ///< When the claim arrives; before the green light when negative.
    FinishInfo claim;
    RaceEndCondition verdict;
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr auto kFinished = RaceEndCondition::Finished, kTimedOut = RaceEndCondition::TimedOut;

constexpr Sighting kSightings[] = {
    {"the claim comes just before the car", true, 12, 11.9f, {kFinished, 11.8f}, kFinished},
    {"a little quicker than seen", true, 12, 12.5f, {kFinished, 10.6f}, kFinished},
    {"much quicker than seen", true, 12, 12.5f, {kFinished, 10.4f}, kTimedOut},
    {"not at the start at the green light", false, 12, 12, {kFinished, 12}, kTimedOut},
    {"sooner than the course allows", true, 4, 4, {kFinished, 4}, kTimedOut},
    {"never seen there", true, -1, 12, {kFinished, 12}, kTimedOut},
    {"seen there only long after the claim", true, 14, 12, {kFinished, 12}, kTimedOut},
    {"before the green light", true, 12, -1, {kFinished, 12}, kTimedOut},
    {"a time that is no number", true, 12, 13, {kFinished, kNaN}, kTimedOut},
    {"a result that is none of the three", true, 12, 13, {RaceEndCondition(7), 12}, kTimedOut},
    {"left, unseen", true, -1, 3, {RaceEndCondition::Left, 3}, RaceEndCondition::Left},
};

TEST(RaceReferee, AFinishCountsOnlyAsFarAsItWasSeen) {
    for (const Sighting& sighting : kSightings) {
        SCOPED_TRACE(sighting.what);
        RaceReferee referee;
        if (sighting.claimedAt < 0) referee.Hear(sighting.claim);
        referee.Start(kFastest, sighting.onStartLine);
        std::optional<FinishInfo> verdict = referee.TakeVerdict();
        for (int frame = 1; frame < 300 && !verdict; ++frame) {
            const float clock = static_cast<float>(frame) * kFrame;
            if (std::abs(clock - sighting.claimedAt) < kFrame / 2) referee.Hear(sighting.claim);
            referee.Watch(kFrame, std::abs(clock - sighting.seenAtFinish) < kFrame / 2);
            verdict = referee.TakeVerdict();
        }
        ASSERT_TRUE(verdict);
        EXPECT_EQ(verdict->raceEndCondition, sighting.verdict);
        EXPECT_FALSE(referee.TakeVerdict()) << "once";
    }
}

TEST(RaceReferee, AClaimThatWaitsForItsCarIsJudgedWhenTheCarGoes) {
    RaceReferee referee;
    referee.Start(kFastest, true);
    referee.Watch(10, false);
    referee.Hear({kFinished, 10});
    EXPECT_TRUE(referee.Waiting());
    EXPECT_FALSE(referee.TakeVerdict());
    referee.StopWatching();
    EXPECT_EQ(referee.TakeVerdict()->raceEndCondition, kTimedOut);
}

}  // namespace
}  // namespace ct
