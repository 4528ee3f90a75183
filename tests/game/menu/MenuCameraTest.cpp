/*
 * Checks how the menu camera turns by mouse, moves to a focus and frames the wheels. The first two
 * tests compare the orbit's own angles, or the heading of the camera object, before and after a
 * gesture or a focus. The last opens the tuning page and measures a wheel's height on the screen.
 */
#include "game/foundation/SaveManager.h"
#include "game/menu/MenuCamera.h"
#include "game/menu/MenuController.h"
#include "game/menu/MenuUI.h"
#include "game/vehicle/CarSuspension.h"
#include "game/vehicle/WheelColliderNew.h"
#include "platform/app/Application.h"
#include "platform/render/Camera.h"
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
    // Takes the first pressable widget, whichever it is. A drag that begins on it must leave the
    // yaw exactly as it was, even though it ends 300 pixels away.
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
    // The target is 170 degrees from the visible heading, but the stored yaw is two full turns
    // further on. Turning by the plain difference of the two would unwind those turns first.
    camera.SetFocus(true, camera.orbitTargetPos, target, camera.y, 40);
    float travel = 0;
    for (int frame = 0; frame < 300; ++frame) {
        game.Frames();
        const float now = camera.Object().EulerAngles().y;
        // Adds up the size of each frame's turn, so a detour shows even if the camera ends in the
        // right place. The limit of 175 leaves 5 degrees over the direct way.
        travel += std::abs(DeltaAngle(std::exchange(yaw, now), now));
    }
    EXPECT_NEAR(DeltaAngle(yaw, target), 0, 1);
    EXPECT_LT(travel, 175);
}

TEST(MenuCamera, TheWheelsPageShowsEachWheelWholeInTheCornerOfTheCar) {
    MapGame game;  // Who owns a car.
    OpenMenu(game, 3);
    MenuUI::Instance->OpenTuningMenu();
    game.Frames(2);
    game.Press("Tabs/Wheels");
    const CarSuspension& suspension = *MenuController::Instance->car->carSuspension();
    const Camera& camera = *MenuCamera::Instance->cam();
    for (const auto& [side, wheel] : {std::pair{"Front", 1}, {"Rear", 3}}) {
        SCOPED_TRACE(side);
        game.Press(side);
        game.Run(3);
        game.Screenshot(Format("wheels-{}", side));
        const Vec3 centre = suspension.wheelHolders[wheel]->Position();
        const float radius = suspension.wcs[wheel]->radius;
        // Projects the wheel's highest and lowest points and takes their distance as a share of
        // the screen's height. On a screen 720 high the limits are about 86 and 180 pixels.
        const Vec3 top = camera.WorldToScreen(centre + kUp * radius),
                   bottom = camera.WorldToScreen(centre - kUp * radius);
        const float share = (top.y - bottom.y) / Application::ScreenSize().y;
        EXPECT_GT(share, 0.12f) << "Too far to see the rim";
        EXPECT_LT(share, 0.25f) << "So close that the body around it fills the screen";
    }
}

}  // namespace
}  // namespace ct
