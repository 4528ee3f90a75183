/*
 * Pins down the text form of a player's snapshot and the rules for reading it back. Serialize is
 * held to exact strings, while Fill is given both sound and broken texts. The two sample texts
 * stand for two player states with different fields.
 */
#include <gtest/gtest.h>

#include "game/multiplayer/PlayerWebData.h"

namespace ct {
namespace {

constexpr std::string_view kDriving = "0|1.5%2%-3|0%0%0%1|0%0%27.77778|81.2|-4|3|1|0|0.8|0.46|0|-12|5|0|-1|0;1;-1;2|";
constexpr std::string_view kWalking = "1|10%0%5|0%0%0%1|11%0%6|90.5|0.2|-0.1|0.55";

TEST(Snapshot, IsWrittenToTheLetter) {
    PlayerWebData data{.carPos = {1.5f, 2, -3},
                       .carVel = {0, 0, 27.777778f},
                       .frontAngVel = 81.25f,
                       .rearAngVel = -4,
                       .steerAngle = 3.99f,
                       .blinking = true,
                       .gasInput = 0.76f,
                       .engineRpmRatio = 0.456f,
                       .frontLongSlip = -0.9f,
                       .frontLatSlip = -12.7f,
                       .rearLongSlip = 5,
                       .gear = -1,
                       .surfaceTypes = {0, 1, -1, 2}};
    // Values shrink on the way out: 81.25 is written as 81.2 and 0.456 as 0.46, while 3.99 and
    // -12.7 lose their fraction and become 3 and -12.
    EXPECT_EQ(data.Serialize(), kDriving);
    data = {.state = PlayerState::MuscleTraining, .charPos = {1, 2, 3}, .musclePumpingRatio = 0.5f};
    EXPECT_EQ(data.Serialize(), "2|0%0%0|0%0%0%1|1%2%3|0.5|");
}

TEST(Snapshot, ReadsBackAndKeepsWhatItsStateDoesNotCarry) {
    PlayerWebData data;
    for (const std::string_view text : {kDriving, kWalking}) {
        ASSERT_TRUE(data.Fill(text));
        EXPECT_EQ(data.Serialize(), text);
    }
    // One object took both texts in turn, so the gear from the driving text must outlive the
    // walking text, which has no such field.
    EXPECT_EQ(data.gear, -1);
    EXPECT_EQ(data.charAngle, 90.5f);
}

TEST(Snapshot, ABadOneIsDroppedWhole) {
    PlayerWebData data;
    ASSERT_TRUE(data.Fill(kWalking));
    for (const char* text :
         {"", "0|1%2%3|0%0%0%1|0%0%0|1|1", "1|nan%0%5|0%0%0%1|1%0%6|9|0|0|0", "1|1%0%5|0%0%0%1|1%0%6|inf|0|0|0",
          "1|1%0%5|0%0%0%1|1%0%6|9|0|0|0x1", "1|3e38%0%5|0%0%0%1|1%0%6|9|0|0|0",
          "0|1%2%3|0%0%0%1|0%0%0|1|1|0|0|0|0|0|0|0|0|0|1|0;0;0|"}) {
        EXPECT_FALSE(data.Fill(text)) << text;
        // A fault late in the text must not leave the earlier fields changed.
        EXPECT_EQ(data.Serialize(), kWalking);
    }
}

}  // namespace
}  // namespace ct
