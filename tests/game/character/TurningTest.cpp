/*
 * Drags with the right mouse button on the character page of the menu, first over open scene and
 * then over a widget. Both drags are judged by the yaw from characterPos to the character, read
 * after three frames: the first must change it, the second must not.
 */
#include "game/character/CharacterScreenController.h"
#include "platform/ui/Ui.h"
#include "support/MapGame.h"

namespace ct {
namespace {

TEST(Turning, TheRightMouseButtonTurnsTheFigureButNotFromAWidget) {
    MapGame game;
    OpenMenu(game);
    constexpr Vec2 kScene{640, 380}, kAcross{100, 0};
    game.Press("Sections/Character");
    game.Run(1);
    const CharacterScreenController& screen = *CharacterScreenController::Instance;
    const auto turn = [&] {
        game.Run(3);
        return DeltaAngle(screen.characterPos->EulerAngles().y, screen.character->Object().EulerAngles().y);
    };
    ASSERT_FALSE(Ui::IsOverWidget(kScene));
    // A drag of 100 to the right is expected to give -150 times rotationSpeed.
    game.RightDrag(kScene, kScene + kAcross);
    // A mouse turns half as fast again as a finger drawn as far.
    EXPECT_NEAR(turn(), -kAcross.x * 1.5f * screen.rotationSpeed, 0.5f);

    const float before = turn();
    Vec2 button;
    for (const WidgetInfo& widget : Ui::VisibleWidgets()) {
        if (widget.path.ends_with("/Next")) button = widget.rect.Center();
    }
    ASSERT_TRUE(Ui::IsOverWidget(button));
    game.RightDrag(button, button + kAcross);
    EXPECT_NEAR(turn(), before, 0.01f);
}

}  // namespace
}  // namespace ct
