#pragma once

#include <initializer_list>

#include "game/garage/GarageLines.h"
#include "game/garage/ValueWidgets.h"
#include "platform/ui/Widget.h"

/// The pieces that the garage's screens share.
namespace ct::GarageWidgets {

constexpr float kBelowShell = 104;  ///< The menu's own bar lies above.

/// Converts to a Ref of its ColorPicker.
Widget AddColorPicker(Widget parent);

/// A column on a panel at the right edge.
Widget AddSidePanel(Widget page);
/// The row of a tab's pages along the bottom, for AddCategory.
Widget AddCategoryBar(Widget page);
Widget AddCategory(Widget bar, std::string name, Line caption, Sprite icon);
/// A button of a row of options.
Widget AddOption(Widget row, std::string name, Line caption);
/// Fills the button that it is put in.
Widget AddHighlight(Widget button);
/// One page of a tab: its button in the category bar, which the view keeps, and the view's handler that opens it.
template <class View>
struct Category {
    const char* name;
    Line caption;
    const char* icon;
    Ref<UiRect> View::*button;
    void (View::*select)();
};

/// The category bar of a tab, a button for each page bound to its handler; returns the highlight, on the first.
template <class View>
Widget AddCategories(Widget tab, View& view, std::initializer_list<Category<View>> categories) {
    const Widget bar = AddCategoryBar(tab);
    for (const Category<View>& page : categories)
        view.*page.button = AddCategory(bar, page.name, page.caption, page.icon).OnClick(view, page.select);
    return AddHighlight(bar.Child(categories.begin()->name));
}

/// Lies behind the buttons that are added to the row after it; see GarageViews::Slide.
Widget AddSlidingHighlight(Widget row);

/// A caption with a value to its right; returns the value.
Widget AddFact(Widget parent, std::string name, Line caption);
/// The children are "Previous", "Name" and "Next".
Widget AddBrowser(Widget parent, const Caption& name = {});
/// Converts to a Ref of its ProgressDots.
Widget AddLevelDots(Widget parent);
/// Its child "Price" is left to the view.
Widget AddPayButton(Widget parent, std::string name, Line caption);
/// In the place of a button: there is nothing left to do.
Widget AddDoneLabel(Widget parent, std::string name, Line caption);

/// "Buy", "Install" and "Installed", of which the view shows one; and the price.
using Offer = std::tuple<Ref<SceneObject>, Ref<SceneObject>, Ref<SceneObject>, Ref<Label>>;

template <class Target, class Method, class... Values>
Offer AddOffer(Widget parent, Target& target, Method buy, Method install, Values... values) {
    const Widget buyButton = AddPayButton(parent, "Buy", GarageLines::kBuy).OnClick(target, buy, values...);
    return {buyButton,
            parent.Button("Install", GarageLines::kInstall, ButtonStyle::Good).OnClick(target, install, values...),
            AddDoneLabel(parent, "Installed", GarageLines::kInstalled), buyButton.Child("Price")};
}

struct SliderRange {
    float least, most;
    int digits = 2;
    const char* units = "";
};

/// A slider under its caption and value; returns the slider.
Widget AddValueSlider(Widget parent, std::string name, Line caption, const SliderRange& range);

/// `change` takes each value, and `release` follows when the slider is let go.
template <class Changed, class Change, class Released, class Release>
Widget Adjusts(Widget slider, Changed& changed, Change change, Released& released, Release release) {
    slider.As<Slider>().onValueChanged.Bind(changed, change);
    slider.Add<SliderRelease>().onReleased.Bind(released, release);
    return slider;
}

/// A car from above. Its children "Front" and "Rear" light up the driven axles.
Widget AddDriveDiagram(Widget parent, float height);

}  // namespace ct::GarageWidgets
