/*
 * Replays days of one March to check what the menu pays for daily rewards, businesses, the ad
 * ladder and the limited offer. The tests restart the player on a chosen date, press through what
 * pops up, and ask Earned for the change in saved money. Each such call also moves the baseline,
 * so amounts have to be asked for in the order they come in.
 */
#include "journeys/support/Launch.h"

namespace ct {
namespace {

class Rewards : public testing::Test {
protected:
    Rewards() { ReachMenu(player); }

    /// What has come in since this was last asked.
    int Earned() {
        const int now = Saved(player, "Money").Int();
        return now - std::exchange(money, now);
    }
    void ComeBackOn(int dayOfMarch) {
        player.options.date = Format("2027-03-{}T12:00:00Z", dayOfMarch);
        // The date is an option of the run, so it has to be set before the restart.
        player.Restart();
        ReachMenu(player);
    }

    Player player;
    // The balance a new save is expected to hold; the first check for 0 earned relies on it.
    int money = 25000;
};

TEST_F(Rewards, TheNextDayPaysTheDailyRewardAndTheProfitsOnce) {
    RestartWith(player, Json::Object({{"Business_hbz00", 1}, {"Business_pbz00", 1}}));
    EXPECT_EQ(Earned(), 0);

    ComeBackOn(15);
    player.Shot("daily-reward");
    player.Press("Double it");
    player.Press("CloseAd");
    EXPECT_EQ(Earned(), 0);
    player.Press("Double it");
    WatchAd(player);
    player.Shot("business-profits");
    EXPECT_EQ(player.TextOf("Sum/Total"), "4,400 CR");
    // The daily 3,000 is doubled because the second ad was watched to its end, and 4,400 of
    // profits come on top: 10,400 in all.
    EXPECT_EQ(Earned(), 2 * 3000 + 4400);
    player.Press("Double it");
    WatchAd(player);
    EXPECT_EQ(Earned(), 4400);
    player.Press("Back");
    EXPECT_TRUE(player.CanPress("Cars"));

    // The same date again: no popup stands before the home screen and nothing is paid twice.
    ComeBackOn(15);
    EXPECT_TRUE(player.CanPress("Cars"));
    EXPECT_EQ(Earned(), 0);

    ComeBackOn(18);  // The streak is broken, but the businesses still pay.
    player.Press("Continue");
    EXPECT_EQ(Earned(), 4400);
    EXPECT_EQ(Saved(player, "PlayDaysInRow").Int(), 0);
}

TEST_F(Rewards, TheLadderUnlocksLevelByLevelAndStartsAgainOnANewDay) {
    player.Press("Free cash");
    for (const auto& [level, amount] : {std::pair{1, 1000}, {2, 1500}}) {
        EXPECT_FALSE(player.CanPress(Format("Level{}/Foot/Watch", level + 1)));
        player.Press(Format("Level{}/Foot/Watch", level));
        WatchAd(player);
        EXPECT_EQ(Earned(), amount);
    }
    player.Shot("ad-ladder");
    // Two levels have been watched, so level 3 is open on the 14th; by the 20th the ladder is back
    // at level 1.
    for (const auto& [day, level] : {std::pair{14, 3}, {20, 1}}) {
        ComeBackOn(day);
        player.Press("Free cash");
        EXPECT_TRUE(player.CanPress(Format("Level{}/Foot/Watch", level)));
    }
    player.Press("Back");
    EXPECT_TRUE(player.CanPress("Cars"));
}

TEST_F(Rewards, TheLimitedOfferPaysOnceADayAndQuickCashEveryTime) {
    player.Press("LimitedOffer");
    WatchAd(player);
    EXPECT_TRUE(player.Sees("+ 5,000 CR!"));
    Acknowledge(player);
    player.Press("QuickCash");
    WatchAd(player);
    EXPECT_EQ(Earned(), 5000 + 1200);

    ComeBackOn(14);
    EXPECT_FALSE(player.CanPress("LimitedOffer"));
    ComeBackOn(20);
    EXPECT_TRUE(player.CanPress("LimitedOffer"));
    // The offer also runs out while the player stays on the screen.
    player.Wait(181);
    EXPECT_FALSE(player.CanPress("LimitedOffer"));
}

}  // namespace
}  // namespace ct
