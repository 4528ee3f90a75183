#include <gtest/gtest.h>

#include "game/foundation/GameData.h"
#include "game/menu/SettingsController.h"
#include "game/menu/TutorialController_Menu.h"
#include "support/TestGame.h"

namespace ct {
namespace {

/// A first launch: the menu opens on the tutorial.
class MenuTutorial : public testing::Test {
protected:
    MenuTutorial() {
        game.LoadScene("Menu");
        game.Run(3);
        SettingsController::Instance->Close();  // The first launch asks for a language and a region first.
        game.Frames();
    }

    static TutorialController_Menu& Tutorial() { return *TutorialController_Menu::Instance; }
    void Tap(std::string_view path) {
        game.Press(path);
        game.Frames(2);
    }

    TestGame game;
};

TEST_F(MenuTutorial, ATargetLeadsToTheStageAfterItsOwnWhereverPurchasesMovedIt) {
    ASSERT_TRUE(GameData::isTutorial);
    EXPECT_EQ(Tutorial().tutorialStage, 0);
    EXPECT_TRUE(game.Shows("Let's get you a car"));

    Tap("Sections/Cars");
    EXPECT_EQ(Tutorial().tutorialStage, 1);
    Tutorial().OnCarPurchased();
    EXPECT_EQ(Tutorial().tutorialStage, Tutorial().boughtCarStage);
    Tap("Tabs/Dealer");  // The target of stage 1, though the purchase moved the tutorial on.
    EXPECT_EQ(Tutorial().tutorialStage, 2);

    // Going ahead of the tutorial takes it along.
    Tap("TopBar/Back");
    Tap("Sections/Character");
    EXPECT_EQ(Tutorial().tutorialStage, Tutorial().paintColorStage + 1);
    Tutorial().OnPaintColorPurchased();
    EXPECT_EQ(Tutorial().tutorialStage, Tutorial().paintColorStage);
    for (int i = 0; i < std::ssize(Tutorial().tutorialStageScreens); ++i)
        EXPECT_EQ(Tutorial().tutorialStageScreens[i]->ActiveSelf(), i == Tutorial().paintColorStage) << i;
}

TEST_F(MenuTutorial, NeitherTapsNorPurchasesShowItOnceItIsOver) {
    GameData::isTutorial = false;  // As on the next visit to the menu.
    Tap("Sections/Cars");
    Tutorial().OnCarPurchased();
    Tutorial().OnPaintColorPurchased();
    EXPECT_EQ(Tutorial().tutorialStage, 0);
}

}  // namespace
}  // namespace ct
