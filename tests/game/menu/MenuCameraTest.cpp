#include "game/foundation/SaveManager.h"
#include "game/menu/MenuCamera.h"
#include "platform/ui/Ui.h"
#include "support/MapGame.h"

namespace ct {
namespace {

TEST(MenuCamera, ARightButtonDragTurnsTheViewUnlessItBeganOnAWidget) {
    TestGame game;
    SaveManager::SetTutorialDone(true);
    OpenMenu(game, 3);
    const MenuCamera& camera = *MenuCamera::Instance;
    const float yaw = camera.x, pitch = camera.y;

    game.RightDrag({640, 300}, {840, 280});
    EXPECT_GT(camera.x, yaw + 20);
    EXPECT_GT(camera.y, pitch);

    const std::vector<WidgetInfo> widgets = Ui::VisibleWidgets();
    const auto button = std::ranges::find_if(widgets, [](const WidgetInfo& widget) { return widget.pressable; });
    ASSERT_NE(button, widgets.end());
    const float turned = camera.x;
    game.RightDrag(button->rect.Center(), button->rect.Center() + Vec2{300, 0});
    EXPECT_EQ(camera.x, turned);
}

TEST(MenuCamera, AFocusAfterSwipesRoundAndRoundIsReachedTheShortWay) {
    TestGame game;
    SaveManager::SetTutorialDone(true);
    OpenMenu(game, 3);
    MenuCamera& camera = *MenuCamera::Instance;
    game.RightDrag({640, 300}, {900, 300});
    camera.x += 720;  // Swiped twice more round the car: the orbit's yaw is not wrapped.
    game.Frames(30);
    float yaw = camera.Object().EulerAngles().y;
    const float target = yaw + 170;
    camera.SetFocus(true, camera.orbitTargetPos, target, camera.y, 40);
    float travel = 0;
    for (int frame = 0; frame < 300; ++frame) {
        game.Frames();
        const float now = camera.Object().EulerAngles().y;
        travel += std::abs(DeltaAngle(std::exchange(yaw, now), now));
    }
    EXPECT_NEAR(DeltaAngle(yaw, target), 0, 1);
    EXPECT_LT(travel, 175);
}

}  // namespace
}  // namespace ct
