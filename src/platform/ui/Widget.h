#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Theme.h"

namespace ct {

/// A literal text, or a line of the language files that follows the chosen language.
struct Caption {
    Caption() = default;
    Caption(const char* text) : text(text) {}
    Caption(std::string text) : text(std::move(text)) {}
    Caption(Line line) : line(line) {}

    std::string text;
    std::optional<Line> line;
};

enum class TextStyle { Body, Small, Muted, Strong, Heading, Title, Huge };
enum class ButtonStyle { Normal, Primary, Good, Danger, Hud, Bare };

/// Places on a parent, for Widget::At and Widget::Align.
namespace Anchor {
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// Builds screens in the theme, so that one reads as a short description of itself:
///
///     Widget box = Widget::Screen(root, kOverlayOrder).Dialog("Refuel", 520);
///     box.Text("Title", Lines::kRefuel, TextStyle::Heading);
///     view.priceText = box.Text("Price", "");                      // A Widget converts to a Ref of what it is.
///     Widget buttons = box.Row("Buttons");
///     buttons.Button("No", Lines::kNo).Flex().OnClick(view, &View::Close).Shortcut(Key::Escape);
///     buttons.Button("Yes", Lines::kYes, ButtonStyle::Primary).Flex().OnClick(view, &View::Buy, 2);
///
/// A maker adds a child and returns it; a modifier returns the same widget. Outside a row, column or grid, a widget
/// needs At or Fill. A size of 0 means as large as the content, or stretched across a row or column.
class Widget {
public:
    explicit Widget(SceneObject& object);
    /// Makes `object` a canvas.
    static Widget Screen(SceneObject& object, int sortOrder = 0);

    /// Set by the game: ties a label to a line, and gives every button its sound.
    static inline std::function<void(Label&, Line)> bindLine;
    static inline std::function<void(ct::Button&)> decorateButton;

    // Makers

    /// Draws nothing, and fills its parent unless it is placed.
    Widget Group(std::string name) const;
    /// Rounded, and it takes the touches that land on it.
    Widget Panel(std::string name, Color color = Theme::kPanel) const;
    /// Fills its parent and takes every touch.
    Widget Backdrop(std::string name, Color color = Theme::kScrim) const;
    /// A backdrop called `name` with a centred column "Box" on a panel; returns the column.
    Widget Dialog(std::string name, float width) const;
    Widget Row(std::string name, float spacing = Theme::kGap) const;
    Widget Column(std::string name, float spacing = Theme::kGap) const;
    Widget Grid(std::string name, int columns, float rowHeight, float spacing = Theme::kGap) const;
    /// A scroll view; its column or row is Child("Content").
    Widget Scroll(std::string name, bool horizontal = false, float spacing = Theme::kGap) const;
    /// Takes up what is left of a row or column.
    Widget Spacer() const { return Group("Spacer").Flex(); }

    Widget Text(std::string name, const Caption& caption, TextStyle style = TextStyle::Body) const;
    /// By its name in the icon font.
    Widget Icon(std::string name, std::string_view icon, float size = 32, Color color = Theme::kText) const;
    Widget Picture(std::string name, Sprite sprite, Vec2 size = {}) const;
    /// A track; the image to set the fillAmount of is Child("Fill").
    Widget Bar(std::string name, Color color = Theme::kAccent, float height = 12) const;

    /// Its children are "Icon" and "Label", where it has them.
    Widget Button(std::string name, const Caption& caption, ButtonStyle style = ButtonStyle::Normal,
                  std::string_view icon = {}) const;
    /// Round.
    Widget IconButton(std::string name, std::string_view icon, float size = 64,
                      ButtonStyle style = ButtonStyle::Hud) const;
    /// A button with nothing in it, for rows and tiles that are filled by hand.
    Widget Card(std::string name, Color color = Theme::kControl) const;
    Widget Toggle(std::string name, const Caption& caption) const;
    Widget Slider(std::string name, float min = 0, float max = 1) const;
    Widget Field(std::string name, const Caption& placeholder = {}, int characterLimit = 24) const;

    // Modifiers

    /// `margin` is measured inwards from an edge; from a middle, to the right and up.
    Widget At(Vec2 anchor, Vec2 margin = {}) const;
    Widget Fill(float margin = 0) const { return Fill(margin, margin, margin, margin); }
    Widget Fill(float left, float top, float right, float bottom) const;
    Widget Size(float width, float height) const;
    Widget Width(float width) const { return Size(width, rect->SizeDelta().y); }
    Widget Height(float height) const { return Size(rect->SizeDelta().x, height); }
    Widget Flex(float share = 1) const;
    /// Lays its own children out.
    Widget AsRow(float spacing = Theme::kGap) const;
    Widget AsColumn(float spacing = Theme::kGap) const;
    Widget Padding(float x, float y) const;
    Widget Padding(float all) const { return Padding(all, all); }
    /// Of a text in its rectangle, or of the children of a row or column.
    Widget Align(Vec2 anchor) const;
    /// Gives a group, row or column a panel behind it.
    Widget Background(Color color = Theme::kPanel, float radius = Theme::kPanelRadius) const;
    Widget Tint(Color color) const;
    Widget Radius(float radius) const;
    Widget FontSize(float size) const;
    Widget Shadowed() const;
    Widget Hidden() const;
    Widget Shortcut(Key key) const;
    /// While pressed, the button holds a virtual button, or gives a virtual axis a value.
    Widget Holds(std::string virtualButton) const;
    Widget Axis(std::string virtualAxis, float value) const;
    template <class Target, class Method, class... Values>
    Widget OnClick(Target& target, Method method, Values... values) const {
        As<ct::Button>().onClick.Bind(target, method, values...);
        return *this;
    }

    // What was built

    SceneObject& Object() const { return rect->Object(); }
    Widget Parent() const { return Widget(*Object().Parent()); }
    Widget Child(std::string_view name) const { return Widget(Object().Require(name)); }
    template <class T>
    T& Add() const {
        return Object().Add<T>();
    }
    /// The first of that class on it or below it.
    template <class T>
    T& As() const {
        return *Object().GetInChildren<T>(Inactive::Include);
    }
    template <class T>
    operator Ref<T>() const {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return Object();
        } else {
            return As<T>();
        }
    }

private:
    Widget Make(std::string name) const { return Widget(Object().AddChild(std::move(name))); }

    UiRect* rect;
};

}  // namespace ct
