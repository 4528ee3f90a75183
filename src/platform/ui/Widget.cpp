/*
 * Turns calls on a Widget into scene objects with their UI components. A maker adds a child object
 * through Make(), which gives it a UiRect, then hangs images, labels, layouts or controls on it;
 * larger makers are built from smaller ones, as Button() is from Card(), Icon() and Text(). A
 * Widget holds nothing but a pointer to its UiRect, so copies stand for the same object and a
 * modifier changes it at once. Modifiers that set a component's field look it up with As(), so
 * that component has to exist before they are called.
 */
#include "platform/ui/Widget.h"

namespace ct {
namespace {

// The corner radius of whatever is to be round. It is no real measure, just far more than half the
// height of a bar (12 by default) or an icon button (64 by default).
constexpr float kRound = 1000;

// One row of kTextLooks, which Text() indexes with the style cast to int. A style added to or
// moved in TextStyle needs the same change in that table, and likewise ButtonStyle in
// kButtonColors.
struct TextLook {
    float size;
    Font font;
    Color color;
};

/// By TextStyle.
constexpr TextLook kTextLooks[] = {{24, Font::Regular, Theme::kText},      {18, Font::Regular, Theme::kText},
                                   {19, Font::Regular, Theme::kMutedText}, {23, Font::Bold, Theme::kText},
                                   {30, Font::Bold, Theme::kText},         {42, Font::Bold, Theme::kText},
                                   {84, Font::Bold, Theme::kText}};
/// By ButtonStyle.
constexpr Color kButtonColors[] = {Theme::kControl, Theme::kAccent,   Theme::kGood.Shaded(0.8f),
                                   Theme::kDanger,  Theme::kHudPanel, kClear};

Color InkOn(ButtonStyle style) { return style == ButtonStyle::Primary ? Theme::kOnAccent : Theme::kText; }

}  // namespace

Widget::Widget(SceneObject& object) : rect(&object.GetOrAdd<UiRect>()) {}

Widget Widget::Screen(SceneObject& object, int sortOrder) {
    object.SetLayer(Layer::kUi);
    const Widget screen(object);
    object.Add<Canvas>().sortOrder = sortOrder;
    return screen;
}

// Fill() sets ignoreLayout, which would take the group out of its parent's row, column or grid, so
// it is called only where the parent has no layout.
Widget Widget::Group(std::string name) const {
    return rect->Siblings().layout ? Make(std::move(name)) : Make(std::move(name)).Fill();
}
Widget Widget::Panel(std::string name, Color color) const { return Make(std::move(name)).Background(color); }
Widget Widget::Backdrop(std::string name, Color color) const {
    return Make(std::move(name)).Background(color, 0).Fill();
}
Widget Widget::Row(std::string name, float spacing) const { return Make(std::move(name)).AsRow(spacing); }
Widget Widget::Column(std::string name, float spacing) const { return Make(std::move(name)).AsColumn(spacing); }

Widget Widget::Dialog(std::string name, float width) const {
    // The box keeps the default anchors and pivot of 0.5, which centre it, and a height of 0,
    // which makes it as tall as its content.
    return Backdrop(std::move(name)).Column("Box", 18).Background().Padding(32, 28).Width(width);
}

Widget Widget::Grid(std::string name, int columns, float rowHeight, float spacing) const {
    const Widget grid = Column(std::move(name), spacing);
    LayoutGroup& layout = grid.As<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Grid;
    layout.columns = columns;
    layout.rowHeight = rowHeight;
    return grid;
}

Widget Widget::Scroll(std::string name, bool horizontal, float spacing) const {
    const Widget view = Make(std::move(name));
    const Widget content =
        horizontal ? view.Row("Content", spacing).At(Anchor::kLeft) : view.Column("Content", spacing).At(Anchor::kTop);
    // At() has put the pivot on the edge where scrolling starts. Only the anchors are widened
    // here, so that the content spans the view across the scrolling direction and is as long as
    // its children along it.
    content.rect->SetAnchors(horizontal ? Anchor::kBottomLeft : Anchor::kTopLeft,
                             horizontal ? Anchor::kTopLeft : Anchor::kTopRight);
    view.Add<UiMask>();
    ScrollView& scroll = view.Add<ScrollView>();
    scroll.content = content;
    scroll.horizontal = horizontal;
    scroll.vertical = !horizontal;
    return view;
}

Widget Widget::Text(std::string name, const Caption& caption, TextStyle style) const {
    const Widget text = Make(std::move(name));
    const TextLook& look = kTextLooks[static_cast<int>(style)];
    Label& label = text.Add<Label>();
    label.fontSize = look.size;
    label.font = look.font;
    label.color = look.color;
    label.SetText(caption.text);
    // The literal, empty for a Line, is set before this. bindLine is called unchecked, so it has
    // to be set before a screen with language lines is built.
    if (caption.line) bindLine(label, *caption.line);
    return text;
}

Widget Widget::Icon(std::string name, std::string_view icon, float size, Color color) const {
    // An unknown icon is only logged: the widget is still made, so that the caller's chain of
    // modifiers has something to work on.
    if (!Glyphs::Icon(icon)) Log::Error("There is no icon \"{}\"", icon);
    return Picture(std::move(name), Format("icon:{}", icon), {size, size}).Tint(color);
}

Widget Widget::Picture(std::string name, Sprite sprite, Vec2 size) const {
    const Widget picture = Make(std::move(name)).Size(size.x, size.y);
    Image& image = picture.Add<Image>();
    image.preserveAspect = true;
    image.sprite = std::move(sprite);
    return picture;
}

Widget Widget::Bar(std::string name, Color color, float height) const {
    // The width of 0 lets a column stretch the track across itself.
    const Widget track = Picture(std::move(name), {}, {0, height}).Tint(Theme::kWell).Radius(kRound);
    track.Picture("Fill", {}).Fill().Tint(color).Radius(kRound).As<Image>().fill = Image::Fill::Horizontal;
    return track;
}

Widget Widget::Card(std::string name, Color color) const {
    const Widget card = Make(std::move(name)).Background(color, Theme::kControlRadius);
    ct::Button& button = card.Add<ct::Button>();
    if (decorateButton) decorateButton(button);
    return card;
}

Widget Widget::Button(std::string name, const Caption& caption, ButtonStyle style, std::string_view icon) const {
    // Only the height is fixed. The width stays 0, so in a row the button is as long as its icon,
    // label and padding unless Flex() or Width() is applied.
    const Widget button = Card(std::move(name), kButtonColors[static_cast<int>(style)])
                              .AsRow(10)
                              .Padding(16, 4)
                              .Height(Theme::kControlHeight);
    if (!icon.empty()) button.Icon("Icon", icon, 30, InkOn(style));
    button.Text("Label", caption, TextStyle::Strong).Tint(InkOn(style));
    return button;
}

Widget Widget::IconButton(std::string name, std::string_view icon, float size, ButtonStyle style) const {
    const Widget button = Card(std::move(name), kButtonColors[static_cast<int>(style)]).Radius(kRound).Size(size, size);
    // Without At() or Fill() the icon keeps the default centre anchors, and a card has no layout
    // to move it. A button of 64 gets an icon of 35.84.
    button.Icon("Icon", icon, size * 0.56f, InkOn(style));
    return button;
}

Widget Widget::Toggle(std::string name, const Caption& caption) const {
    const Widget row = Row(std::move(name)).Height(52).Align(Anchor::kLeft);
    const Widget box = row.Picture("Box", {}, {40, 40}).Tint(Theme::kControl).Radius(10);
    // The mark starts hidden but can still be dressed and found, since As() includes inactive
    // objects.
    const Widget mark = box.Picture("Mark", {}).Fill().Tint(Theme::kAccent).Radius(10).Hidden();
    mark.Icon("Icon", "check", 32, Theme::kOnAccent);
    row.Text("Label", caption).Align(Anchor::kLeft);
    row.Add<ct::Toggle>().checkmark = mark;
    return row;
}

Widget Widget::Slider(std::string name, float min, float max) const {
    constexpr float kHandleSize = 32, kTrackHeight = 10;
    const Widget whole = Make(std::move(name)).Height(48);
    // The negative width counts from the stretched anchors set below: in a slider 300 wide the
    // track runs from 16 to 284, so a handle of 32 centred on either end still lies within the
    // slider.
    const Widget track = whole.Picture("Track", {}, {-kHandleSize, kTrackHeight}).Tint(Theme::kControl).Radius(kRound);
    track.rect->SetAnchors(Anchor::kLeft, Anchor::kRight);
    const Widget fill = track.Picture("Fill", {}).Fill().Tint(Theme::kAccent).Radius(kRound);
    const Widget handle = track.Picture("Handle", {}, Vec2{kHandleSize}).Radius(kRound);
    ct::Slider& slider = whole.Add<ct::Slider>();
    slider.fill = fill;
    slider.handle = handle;
    slider.SetRange(min, max);
    return whole;
}

Widget Widget::Field(std::string name, const Caption& placeholder, int characterLimit) const {
    const Widget box =
        Make(std::move(name)).Background(Theme::kWell, Theme::kControlRadius).Height(Theme::kControlHeight);
    box.Picture("Rim", {}).Fill().Tint(Theme::kControl).Radius(Theme::kControlRadius).As<Image>().outline = 2;
    InputField& field = box.Add<InputField>();
    // The typed text and the placeholder share margins and alignment, so that one stands exactly
    // where the other did.
    field.label = box.Text("Text", "").Fill(16, 4, 16, 4).Align(Anchor::kLeft);
    field.placeholder = box.Text("Placeholder", placeholder)
                            .Fill(16, 4, 16, 4)
                            .Align(Anchor::kLeft)
                            .Tint(Theme::kMutedText.WithAlpha(0.6f));
    field.characterLimit = characterLimit;
    return box;
}

// The anchor doubles as the pivot, so it is the matching corner or edge of the widget that sits at
// the margin. The widget also leaves its parent's layout.
Widget Widget::At(Vec2 anchor, Vec2 margin) const {
    // At(kTopRight, {10, 20}) gives the offset (-10, -20), left and down from the corner.
    const auto inwards = [](float share) { return share > 0.5f ? -1.f : 1.f; };
    rect->ignoreLayout = true;
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(margin * Vec2{inwards(anchor.x), inwards(anchor.y)});
    return *this;
}

Widget Widget::Fill(float left, float top, float right, float bottom) const {
    // The offset moves the centre by half the difference of the margins, and the size takes off
    // their sum. In a parent 200 wide, left 10 and right 30 give a width of 160 around x = 90,
    // which is 10 to 170.
    At(Anchor::kCenter, Vec2{left - right, bottom - top} / 2.f).Size(-left - right, -top - bottom);
    rect->SetAnchors({0, 0}, {1, 1});
    return *this;
}

Widget Widget::Size(float width, float height) const {
    rect->SetSizeDelta({width, height});
    return *this;
}

Widget Widget::Flex(float share) const {
    rect->flex = share;
    return *this;
}

Widget Widget::AsRow(float spacing) const {
    AsColumn(spacing).As<LayoutGroup>().kind = LayoutGroup::Kind::Row;
    return *this;
}

// An existing layout is changed rather than doubled, so a row or column can be given a new
// direction or spacing later.
Widget Widget::AsColumn(float spacing) const {
    LayoutGroup& layout = Object().GetOrAdd<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Column;
    layout.spacing = spacing;
    return *this;
}

// Needs a layout, so AsRow() or AsColumn() comes first; without its own, the first layout below it
// would be changed.
Widget Widget::Padding(float x, float y) const {
    As<LayoutGroup>().padding = {x, y};
    return *this;
}

// A widget with a layout of its own moves its children, even if it also holds labels; otherwise
// the first label on or below it is aligned.
Widget Widget::Align(Vec2 anchor) const {
    (rect->Siblings().layout ? As<LayoutGroup>().alignment : As<Label>().alignment) = anchor;
    return *this;
}

Widget Widget::Background(Color color, float radius) const {
    // The image has to be there before Tint() and Radius(), which would otherwise change one
    // further down.
    Object().GetOrAdd<Image>().blocksTouches = true;
    return Tint(color).Radius(radius);
}

Widget Widget::Tint(Color color) const {
    As<Graphic>().color = color;
    return *this;
}

Widget Widget::Radius(float radius) const {
    As<Image>().cornerRadius = radius;
    return *this;
}

Widget Widget::FontSize(float size) const {
    As<Label>().fontSize = size;
    return *this;
}

Widget Widget::Shadowed() const {
    As<Label>().shadow = true;
    return *this;
}

Widget Widget::Hidden() const {
    Object().SetActive(false);
    return *this;
}

Widget Widget::Shortcut(Key key) const {
    As<Control>().shortcut = key;
    return *this;
}

Widget Widget::Holds(std::string virtualButton) const {
    As<ct::Button>().virtualButton = std::move(virtualButton);
    return *this;
}

Widget Widget::Axis(std::string virtualAxis, float value) const {
    As<ct::Button>().virtualAxis = std::move(virtualAxis);
    As<ct::Button>().axisValue = value;
    return *this;
}

}  // namespace ct
