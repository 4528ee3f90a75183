/*
 * Builds the small widget groups that the garage's pages are put together from: colour picker,
 * side panel, category bar, captioned values, browsers, sliders and the drive diagram. The
 * functions keep no state; they add children to the parent they are given and return the widget
 * that the caller still has to bind, fill or store. Callers reach inner parts by child name, such
 * as "Price", "Previous" or "Front", so a renamed child breaks code elsewhere. Children are laid
 * out and drawn in the order of creation, which is why that order matters here.
 */
#include "content/garage/GarageWidgets.h"

#include "game/garage/ColorPicker.h"
#include "game/menu/ProgressDots.h"

namespace ct::GarageWidgets {
namespace {

constexpr float kPanelWidth = 350;
constexpr Vec2 kColorTrack{44, 150};

/// Layers go on its child "Track".
Widget AddColorSlider(Widget row, std::string name, Color base) {
    // The ColorPickerSlider goes on this outer group, not on the track, because the returned
    // widget is what AddColorPicker assigns to the picker's slider fields.
    const Widget slider = row.Group(std::move(name)).Flex();
    slider.Picture("Track", {}, kColorTrack).Tint(base);
    const Widget area = slider.Group("Area").At(Anchor::kCenter).Size(kColorTrack.x, kColorTrack.y);
    const Widget knob =
        area.Picture("Knob", {}, {kColorTrack.x + 10, 16}).At(Anchor::kBottom).Tint(Theme::kBackground).Radius(8);
    // With the pivot in the middle, the knob's centre marks its place in the area. It is 54 wide
    // on a track of 44, so it stands out by 5 on both sides.
    knob.As<UiRect>().SetPivot(Anchor::kCenter);
    knob.Picture("Face", {}).Fill(2).Radius(6);
    ColorPickerSlider& control = slider.Add<ColorPickerSlider>();
    control.handleArea = area;
    control.handle = knob;
    return slider;
}

Widget AddGradient(Widget slider, Sprite sprite) {
    const Widget gradient = slider.Child("Track").Picture("Gradient", std::move(sprite)).Fill();
    // The sprite must stretch over the whole 44 by 150 track, whatever its own proportions.
    gradient.As<Image>().preserveAspect = false;
    return gradient;
}

}  // namespace

Widget AddColorPicker(Widget parent) {
    const Widget row = parent.Row("ColorPicker", 4).Height(kColorTrack.y + 20);
    const Widget hue = AddColorSlider(row, "Hue", kWhite), saturation = AddColorSlider(row, "Saturation", kWhite);
    const Widget value = AddColorSlider(row, "Value", kBlack), alpha = AddColorSlider(row, "Alpha", Theme::kControl);
    AddGradient(hue, "Garage/Hues");
    AddGradient(alpha, "Garage/Fade");
    ColorPicker& picker = row.Add<ColorPicker>();
    picker.hueSlider = hue, picker.satSlider = saturation, picker.valSlider = value, picker.alphaSlider = alpha;
    // Saturation and value hand their gradients to the picker, and saturation its track as well.
    // The hue and alpha gradients stay as they were made above, so the picker gets no reference to
    // them.
    picker.satWhiteBackground = saturation.Child("Track");
    picker.satColorGradient = AddGradient(saturation, "Garage/Fade");
    picker.valColorGradient = AddGradient(value, "Garage/Fade");
    const Widget clipboard = row.Column("Clipboard").Width(64);
    clipboard.IconButton("Copy", "content-copy", 56, ButtonStyle::Normal).OnClick(picker, &ColorPicker::CopyColor);
    clipboard.IconButton("Paste", "content-paste", 56, ButtonStyle::Normal).OnClick(picker, &ColorPicker::PasteColor);
    return row;
}

Widget AddSidePanel(Widget page) {
    return page.Column("Panel", 10)
        .Background()
        .Padding(18, 16)
        .Width(kPanelWidth)
        .At(Anchor::kTopRight, {Theme::kMargin, kBelowShell});
}

Widget AddCategoryBar(Widget page) {
    return page.Row("Categories", 2).Background().Padding(8).Height(100).At(Anchor::kBottomLeft, {Theme::kMargin, 16});
}

Widget AddCategory(Widget bar, std::string name, Line caption, Sprite icon) {
    const Widget button = bar.Card(std::move(name), kClear).AsColumn(4).Padding(2, 4).Size(118, 84);
    button.Picture("Icon", std::move(icon), {40, 40});
    button.Text("Label", caption, TextStyle::Small).FontSize(17);
    return button;
}

Widget AddOption(Widget row, std::string name, Line caption) {
    return row.Button(std::move(name), caption).Padding(4).Height(52).FontSize(20).Flex();
}

Widget AddHighlight(Widget button) {
    const Widget highlight =
        button.Picture("Highlight", {}).Fill().Tint(Theme::kSelected).Radius(Theme::kControlRadius);
    // Later siblings are drawn over earlier ones, so the highlight has to come first or it would
    // cover the button's icon and label.
    highlight.Object().SetAsFirstSibling();
    return highlight;
}

Widget AddSlidingHighlight(Widget row) { return AddHighlight(row).At(Anchor::kCenter); }

Widget AddFact(Widget parent, std::string name, Line caption) {
    const Widget row = parent.Row(std::move(name), 4).Height(28);
    // The caption's Flex takes the spare width and pushes the value to the right edge. Since the
    // value is returned, styling chained onto AddFact changes the value and not the caption.
    row.Text("Caption", caption, TextStyle::Muted).Align(Anchor::kLeft).Flex();
    return row.Text("Value", "", TextStyle::Strong).Align(Anchor::kRight);
}

Widget AddBrowser(Widget parent, const Caption& name) {
    const Widget row = parent.Row("Browser", 6).Height(64);
    // The arrows get their keys here but no click handler; the caller finds them by name and binds
    // them.
    row.IconButton("Previous", "chevron-left", 60, ButtonStyle::Normal).Shortcut(Key::Left);
    row.Text("Name", name, TextStyle::Heading).FontSize(27).Flex();
    row.IconButton("Next", "chevron-right", 60, ButtonStyle::Normal).Shortcut(Key::Right);
    return row;
}

Widget AddLevelDots(Widget parent) {
    const Widget row = parent.Row("Dots", 5).Height(14);
    ProgressDots& dots = row.Add<ProgressDots>();
    dots.dotPrefab = row.Picture("Dot", {}, {0, 10}).Radius(4).Flex().Hidden();
    dots.activeDotColor = Theme::kAccent;
    dots.inactiveDotColor = Theme::kControl;
    return row;
}

Widget AddPayButton(Widget parent, std::string name, Line caption) {
    const Widget button = parent.Button(std::move(name), caption, ButtonStyle::Primary).Padding(14, 4).FontSize(21);
    // The label made by Button takes the spare width, so the price added next ends up at the
    // right.
    button.Child("Label").Align(Anchor::kLeft).Flex();
    button.Text("Price", "", TextStyle::Strong).Tint(Theme::kOnAccent).FontSize(21);
    return button;
}

Widget AddDoneLabel(Widget parent, std::string name, Line caption) {
    const Widget row =
        parent.Row(std::move(name), 8).Background(Theme::kWell, Theme::kControlRadius).Height(Theme::kControlHeight);
    row.Icon("Icon", "check-circle", 28, Theme::kGood);
    row.Text("Label", caption, TextStyle::Strong).Tint(Theme::kGood);
    return row;
}

Widget AddValueSlider(Widget parent, std::string name, Line caption, const SliderRange& range) {
    // The name is copied here and moved into the slider two lines below; swapping the two would
    // build the column's name from a moved-from string. "Travel" gives a column "TravelSetting"
    // that holds a slider "Travel".
    const Widget column = parent.Column(name + "Setting", -6);
    const Widget value = AddFact(column, "Heading", caption).FontSize(20);
    const Widget slider = column.Slider(std::move(name), range.least, range.most).Height(42);
    DisplaySliderValue& display = slider.Add<DisplaySliderValue>();
    display.valueText = value;
    display.digitsAfterPoint = range.digits;
    display.units = range.units;
    return slider;
}

Widget AddDriveDiagram(Widget parent, float height) {
    const Widget diagram = parent.Group("Diagram").Size(height * 0.72f, height);
    // Positions and sizes are fractions of the height, so the drawing scales as a whole. The
    // wheels reach 0.28 + 0.075 = 0.355 sideways, just inside half of the group's 0.72; at height
    // 150 the group is 108 wide.
    const auto bar = [&](Widget on, Vec2 at, Vec2 size, Color color) {
        on.Picture("Part", {}, size * height).At(Anchor::kCenter, at * height).Tint(color).Radius(height * 0.05f);
    };
    const auto axle = [&](Widget on, float y, Color color) {
        bar(on, {0, y}, {0.56f, 0.05f}, color);
        bar(on, {0, y}, {0.14f, 0.14f}, color);
        for (const float x : {-0.28f, 0.28f}) bar(on, {x, y}, {0.15f, 0.3f}, color);
    };
    const Color idle = Theme::kMutedText.Shaded(0.55f);
    // The shaft is 0.66 long, so its ends meet the axles at 0.33 and -0.33.
    bar(diagram, {}, {0.05f, 0.66f}, idle);
    for (const float y : {0.33f, -0.33f}) {
        // The grey axle comes first and stays; the coloured one covers it from a group of its own,
        // which callers switch on or off by name.
        axle(diagram, y, idle);
        axle(diagram.Group(y > 0 ? "Front" : "Rear"), y, Theme::kAccent);
    }
    return diagram;
}

}  // namespace ct::GarageWidgets
