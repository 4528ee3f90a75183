/*
 * Builds the tuning page: one scene object holds the controller and its view, and the canvas gets
 * a hidden group with a row of four tabs and the four pages they open. Each tab's click is bound
 * to a method of the view, and the widgets made here are stored in the view's fields, which is how
 * it reaches them.
 */
#include "content/garage/GarageScreens.h"
#include "content/garage/GarageWidgets.h"
#include "content/stickers/StickersScreen.h"
#include "game/garage/TuningController.h"
#include "game/garage/TuningControllerUI.h"

namespace ct {

using namespace GarageWidgets;
using namespace GarageLines;

Widget AddTuningScreen(Widget canvas) {
    SceneObject& object = SceneObject::Create("Tuning");
    // The controller goes on first, and the view joins it on the same object.
    object.Add<TuningController>();
    TuningControllerUI& view = object.Add<TuningControllerUI>();

    const Widget page = canvas.Group("Tuning").Hidden();
    const Widget tabs = page.Row("Tabs", 2).Background().Padding(6).At(Anchor::kTopLeft, {Theme::kMargin, kBelowShell});
    // Made before the cards, which come after it in the row and have a clear background, so that
    // it can show through them.
    view.categoryIndicatorRT = AddSlidingHighlight(tabs);
    const auto tab = [&](const char* name, Line caption, const char* icon, void (TuningControllerUI::*select)()) {
        const Widget button = tabs.Card(name, kClear).AsRow(8).Padding(8, 2).Size(194, 52);
        button.Picture("Icon", icon, {30, 30});
        button.Text("Label", caption, TextStyle::Strong).FontSize(20);
        return button.OnClick(view, select);
    };
    view.performanceButtonRT =
        tab("Performance", kPerformance, "icon:speedometer", &TuningControllerUI::SelectPerformance);
    view.appearanceButtonRT = tab("Appearance", kAppearance, "icon:palette", &TuningControllerUI::SelectAppearance);
    view.wheelsButtonRT = tab("Wheels", kWheels, "Garage/Icons/Rim", &TuningControllerUI::SelectWheels);
    view.stickersButtonRT = tab("Stickers", kStickers, "icon:sticker", &TuningControllerUI::SelectStickers);
    view.performanceScreen = AddPerformanceTab(page);
    view.appearanceScreen = AddAppearanceTab(page);
    view.wheelsScreen = AddWheelsTab(page);
    view.stickersScreen = AddStickersScreen(page);
    // Over the pages, so that a hint hung below a tab is never hidden behind a page's cards.
    tabs.Object().SetAsLastSibling();
    return page;
}

}  // namespace ct
