#include "content/menu/MenuParts.h"
#include "game/menu/MenuShellLines.h"
#include "game/menu/MenuUI.h"
#include "game/menu/MoveBlink.h"
#include "game/menu/OnEnableDisableHandler.h"
#include "game/menu/TutorialController_Menu.h"

namespace ct {
namespace {

namespace Lines = MenuShellLines;
using Tutorial = TutorialController_Menu;

constexpr float kArrowSize = 56;
constexpr float kPanelSpacing = 10;  // Between the pages of the garage's side panel.
// Between the back button and the wallet, which leave this much room even on a 4:3 screen.
constexpr float kAdviceWidth = 440;
constexpr Vec2 kAdvicePlace{190, 12};

/// Lays the stages out in order. A hint is a child of what it is about, and so is seen only while that is.
class StageBuilder {
public:
    StageBuilder(Tutorial& tutorial, const MenuUI& view) : tutorial(tutorial), home(*view.homeScreen) {}

    /// Over a button at the foot of the home screen; `edge` is the corner to which its hint is aligned.
    /// Returns its stage.
    int PointAt(std::string_view path, Line text, Vec2 edge = Anchor::kTopLeft) {
        const int id = Next();
        const Widget button = home.Child(path).OnClick(tutorial, &Tutorial::OnTappedTargetButton, id);
        const Widget stage = AddHighlight(button, Theme::kControlRadius);
        AddArrow(stage, "arrow-down-bold", Anchor::kTop, {0, -kArrowSize - 4}, Axis::Vertical);
        AddBubble(stage, text, 330).At(edge, {0, -kArrowSize - 24}).As<UiRect>().SetPivot({edge.x, 0});
        return id;
    }

    /// Under a tab at the head of a screen. With `page`, the words are seen only on that page, where nothing else is
    /// being looked at yet; the ring and the arrow stay on every page.
    void PointAtTab(SceneObject& screen, std::string_view path, Line text, SceneObject* page = nullptr) {
        const Widget tab = Widget(screen).Child(path).OnClick(tutorial, &Tutorial::OnTappedTargetButton, Next());
        const Widget stage = AddHighlight(tab, Theme::kControlRadius);
        AddArrow(stage, "arrow-up-bold", Anchor::kBottom, {0, -kArrowSize - 20}, Axis::Vertical);
        AddBubble(page ? ShownWith(stage, *page) : stage, text, 300)
            .At(Anchor::kBottom, {0, -kArrowSize - 24})
            .As<UiRect>()
            .SetPivot(Anchor::kTop);
    }

    /// Along the top of a screen, until the player has done what it says. With `page`, only while that page of the
    /// screen is open: the others have titles of their own up there.
    void Advise(SceneObject& screen, Line text, SceneObject* page = nullptr) {
        const Widget stage = AddStage(Widget(screen));
        AddBubble(page ? ShownWith(stage, *page) : stage, text, kAdviceWidth).At(Anchor::kTopLeft, kAdvicePlace);
    }

    /// Left of a part of a screen, and seen only while that part is: whoever turns to another tab or page takes the
    /// hint away with it, and finds it again on coming back. It points at `edge` of the part, moved by `shift` as
    /// `At` moves things.
    void AdviseBeside(Widget place, Line text, Vec2 edge, float shift = 0) {
        const Widget stage = AddStage(place);
        AddArrow(stage, "arrow-right-bold", edge, {-kArrowSize - 4, shift}, Axis::Horizontal);
        AddBubble(stage, text, 340).At(edge, {-kArrowSize - 24, shift}).As<UiRect>().SetPivot(Anchor::kRight);
    }

    /// Ringed, with the hint below it and aligned to its right edge: for a button at the foot of a side panel, whose
    /// hint would otherwise lie over what the panel is about.
    void AdviseUnder(Widget place, Line text) {
        const Widget stage = AddHighlight(place, Theme::kControlRadius);
        AddArrow(stage, "arrow-up-bold", Anchor::kBottom, {0, -kArrowSize - 20}, Axis::Vertical);
        AddBubble(stage, text, 340)
            .At(Anchor::kBottomRight, {0, -kArrowSize - 24})
            .As<UiRect>()
            .SetPivot(Anchor::kTopRight);
    }

private:
    int Next() const { return static_cast<int>(tutorial.tutorialStageScreens.size()); }

    Widget AddStage(Widget parent) {
        const Widget stage = parent.Group("TutorialStage").Fill().Hidden();
        stage.Add<CanvasGroup>().blocksTouches = false;
        tutorial.tutorialStageScreens.push_back(stage);
        return stage;
    }

    Widget AddHighlight(Widget button, float radius) {
        const Widget stage = AddStage(button);
        stage.Picture("Ring", {}).Fill(-5).Radius(radius + 5).As<Image>().outline = 4;
        return stage;
    }

    /// A layer of the stage that comes and goes with `page`.
    static Widget ShownWith(Widget stage, SceneObject& page) {
        const Widget layer = stage.Group("OnPage").Fill();
        layer.Object().SetActive(page.ActiveInHierarchy());
        OnEnableDisableHandler& shown = page.GetOrAdd<OnEnableDisableHandler>();
        shown.OnEnableCallback.Bind(layer.Object(), &SceneObject::SetActive, true);
        shown.OnDisableCallback.Bind(layer.Object(), &SceneObject::SetActive, false);
        return layer;
    }

    static void AddArrow(Widget stage, std::string_view icon, Vec2 anchor, Vec2 margin, Axis axis) {
        const Widget arrow = stage.Icon("Arrow", icon, kArrowSize).At(anchor, margin);
        MoveBlink& nudge = arrow.Add<MoveBlink>();
        nudge.rectTransform = arrow;
        nudge.axis = axis;
        nudge.offset = 14;
        nudge.curve = {{0, 0}, {0.4f, 1}};
    }

    static Widget AddBubble(Widget stage, Line text, float width) {
        const Widget bubble =
            stage.Column("Hint").Background(Theme::kText, Theme::kControlRadius).Padding(18, 11).Width(width);
        bubble.Text("Text", text, TextStyle::Strong).FontSize(21).Tint(Theme::kBackground);
        return bubble;
    }

    Tutorial& tutorial;
    Widget home;
};

}  // namespace

void MenuParts::AddTutorial(Widget canvas, const MenuUI& view) {
    Tutorial& tutorial = SceneObject::Create("TutorialController").Add<Tutorial>();
    tutorial.tutorialCanvas = canvas.Group("Tutorial");
    StageBuilder stages(tutorial, view);
    stages.PointAt("Sections/Cars", Lines::kTutorialOpenDealer);
    stages.PointAtTab(*view.carsScreen, "Tabs/Dealer", Lines::kTutorialDealerTab);
    stages.AdviseUnder(Widget(*view.carsScreen).Child("Panel/Buy"), Lines::kTutorialBuyCar);
    tutorial.boughtCarStage = stages.PointAt("Sections/Tuning", Lines::kTutorialOpenTuning);
    stages.PointAtTab(*view.tuningScreen, "Tabs/Appearance", Lines::kTutorialAppearanceTab,
                      &Widget(*view.tuningScreen).Child("PerformanceTab").Object());
    // On the paint's own page, which lies below the colour picker, but pointing at the picker: that serves other
    // parts too.
    const Widget paintPanel = Widget(*view.tuningScreen).Child("AppearanceTab/Panel");
    const float pickerMiddle = paintPanel.Child("ColorPicker").As<UiRect>().SizeDelta().y / 2 + kPanelSpacing;
    stages.AdviseBeside(paintPanel.Child("Paint"), Lines::kTutorialPaint, Anchor::kTopLeft, -pickerMiddle);
    // Each purchase is made on a screen of its own; the way on waits on the home screen.
    tutorial.paintColorStage = stages.PointAt("Sections/Character", Lines::kTutorialPainted);
    stages.Advise(*view.characterScreen, Lines::kTutorialDress);
    tutorial.characterOutwearStage = stages.PointAt("Play", Lines::kTutorialDressed, Anchor::kTopRight);
    stages.Advise(*view.playScreen, Lines::kTutorialDrive, &Widget(*view.playScreen).Child("Home").Object());
}

}  // namespace ct
