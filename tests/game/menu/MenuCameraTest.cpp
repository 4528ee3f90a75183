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

}  // namespace
}  // namespace ct
