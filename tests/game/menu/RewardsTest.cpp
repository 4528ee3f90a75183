/*
 * Checks when the menu offers the daily reward and pays out business profits once the network time
 * is known. Each test starts with a last play date of the 14th, lets a later day arrive, and then
 * follows the menu's state and the change in money.
 */
#include "game/foundation/DateTime.h"
#include "game/foundation/GlobalTime.h"
#include "game/menu/BusinessRewardScreen.h"
#include "game/menu/DailyRewardScreenController.h"
#include "game/menu/MenuController.h"
#include "support/MapGame.h"

namespace ct {
namespace {

/// A player who was here on the 14th and owns a business, in the menu as the network time of another day arrives.
class Rewards : public testing::Test {
protected:
    Rewards() {
        SaveManager::SetTutorialDone(true);
        SaveManager::SetInt("Business_hbz00", 1);
        SaveManager::SetLastPlayDate(Day(14));
        OpenMenu(game, 3);
        money = SaveManager::Money();
    }

    // Counts whole days from noon on the 14th, so Day(16) adds 2 * 86400 = 172,800 seconds.
    static DateTime Day(int ofMarch) {
        return DateTime::ParseHttpDate("Sun, 14 Mar 2027 12:00:00 GMT").value().AddSeconds((ofMarch - 14) * 86400.);
    }
    // The time and the flag are set before the event is raised, so its listeners find both in
    // place.
    void TimeArrives(int ofMarch) {
        GlobalTime::launchDateTime = Day(ofMarch);
        GlobalTime::initialized = true;
        GlobalTime::OnGlobalTimeInitialized();
        game.Frames(5);
    }
    // Returns the gain since the previous call and moves the mark, so a second call straight after
    // it gives 0.
    int Earned() { return SaveManager::Money() - std::exchange(money, SaveManager::Money()); }
    MenuState State() const { return MenuController::Instance->menuState; }

    TestGame game;
    int money = 0;
};

TEST_F(Rewards, TheDailyRewardCanBeForgone) {
    TimeArrives(15);
    ASSERT_TRUE(DailyRewardScreenController::Instance->IsActive());
    game.Press("DailyReward/Box/Close");
    game.Frames(5);
    EXPECT_FALSE(DailyRewardScreenController::Instance->IsActive());
    EXPECT_EQ(State(), MenuState::BusinessReward);  // What comes next comes as before.
    // This is the business profit alone; a daily reward paid in spite of Close would raise the
    // sum.
    EXPECT_EQ(Earned(), 1200);
}

TEST_F(Rewards, TheProfitsWaitForTheHomeScreen) {
    for (const MenuState elsewhere : {MenuState::Cars, MenuState::Character, MenuState::Play}) {
        SCOPED_TRACE(static_cast<int>(elsewhere));
        MenuController::Instance->ChangeState(elsewhere);
        game.Frames(5);
        // The time arrives once, on the first page, and the profit must then stay held back across
        // the other two.
        if (elsewhere == MenuState::Cars) TimeArrives(16);
        EXPECT_EQ(State(), elsewhere);
        EXPECT_FALSE(BusinessRewardScreen::Instance->IsActive());
        EXPECT_EQ(Earned(), 0);
    }
    MenuController::Instance->ChangeState(MenuState::Home);
    game.Frames(5);
    EXPECT_EQ(State(), MenuState::BusinessReward);
    EXPECT_TRUE(BusinessRewardScreen::Instance->IsActive());
    EXPECT_EQ(Earned(), 1200);
}

}  // namespace
}  // namespace ct
