/*
 * Builds two screens for testers, one for logged errors and one for the cloud save, on a canvas of
 * their own that sorts above the game's HUD and settings. Each builder makes a hidden dialog,
 * joins its buttons to the methods of a test component, and returns that component.
 * AddDebugScreens then adds one button for each to the caller's row and binds it to the
 * component's opening method.
 */
#include "content/foundation/DebugMenu.h"

#include "content/foundation/SortOrder.h"
#include "game/foundation/DebugScreens.h"

namespace ct {
namespace {

Widget AddListing(Widget parent, std::string name, float height) {
    // The text goes into the scroll's "Content" child so that it moves with the scrolling, and it
    // is the text, not the scroll, that is returned for the caller to fill.
    const Widget content = parent.Scroll(std::move(name)).Height(height).Background(Theme::kWell, 0).Child("Content");
    return content.Padding(10).Text("Text", "", TextStyle::Small).FontSize(15).Align(Anchor::kTopLeft);
}

TestLogScreen& AddLogScreen(Widget canvas) {
    const Widget box = canvas.Dialog("LogScreen", 1100);
    // A dialog's box lies inside a parent that covers the screen. Hiding that parent hides both,
    // and the component on it is what the button opens.
    TestLogScreen& screen = box.Parent().Hidden().Add<TestLogScreen>();
    box.Text("Title", "Errors of this run", TextStyle::Heading);
    screen.text = AddListing(box, "Errors", 290);
    // The listener goes on the canvas and not on the hidden screen, so that it is active before
    // the screen is first opened.
    canvas.Add<DebugListener>().outputText = AddListing(box, "Stacks", 90);

    LineBreakTest& escapes = canvas.Add<LineBreakTest>();
    // In a raw string the \n stays as two characters, a backslash and an n, which gives the line
    // break test something to convert.
    escapes.text = box.Text("Escapes", R"(First line\nSecond line)", TextStyle::Muted);
    const Widget buttons = box.Row("Buttons");
    buttons.Button("LineBreak", "Line break").Flex().OnClick(escapes, &LineBreakTest::Test);
    buttons.Button("DropErrors", "Log 100 errors").Flex().OnClick(screen, &TestLogScreen::TestDropManyErrors);
    buttons.Button("CleanDate", "Forget last day").Flex().OnClick(screen, &TestLogScreen::CleanLastPlayDate);
    buttons.Button("Close", "Close", ButtonStyle::Primary).Flex().OnClick(screen, &TestLogScreen::Close);
    return screen;
}

CloudSaveTestController& AddCloudScreen(Widget canvas) {
    using Controller = CloudSaveTestController;
    // This controller also sits on the canvas, so hiding its screen does not switch it off.
    Controller& controller = canvas.Add<Controller>();
    const Widget box = canvas.Dialog("CloudScreen", 640);
    controller.testScreen = box.Parent().Hidden();
    box.Text("Title", "Cloud save", TextStyle::Heading);
    // Adds a line with its caption on the left and returns the empty text beside it, which the
    // controller fills.
    const auto addFact = [&](const char* caption) {
        const Widget row = box.Row(caption);
        row.Text("Caption", caption).Align(Anchor::kLeft).Flex();
        return row.Text("Value", "", TextStyle::Strong);
    };
    controller.statusText = addFact("Sign-in status");
    controller.authText = addFact("Authenticated");
    const Widget buttons = box.Row("Buttons");
    buttons.Button("Export", "Export").Flex().OnClick(controller, &Controller::ExportTest);
    buttons.Button("Import", "Import").Flex().OnClick(controller, &Controller::ImportTest);
    buttons.Button("Close", "Close", ButtonStyle::Primary).Flex().OnClick(controller, &Controller::CloseScreen);
    return controller;
}

}  // namespace

void AddDebugScreens(Widget buttons) {
    const Widget canvas = Widget::Screen(SceneObject::Create("DebugScreens"), SortOrder::kDebugScreens);
    // The screen is built while the button's click is being bound, so the component exists before
    // anyone can press the button.
    buttons.Button("Log", "Log", ButtonStyle::Hud).FontSize(16).OnClick(AddLogScreen(canvas), &TestLogScreen::Open);
    buttons.Button("Cloud", "Cloud save", ButtonStyle::Hud)
        .FontSize(16)
        .OnClick(AddCloudScreen(canvas), &CloudSaveTestController::OpenScreen);
}

}  // namespace ct
