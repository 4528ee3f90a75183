/*
 * Small building blocks shared by the HUD's screens. They return a widget for the caller to
 * position, wire up or store, and the names they give to inner parts, such as "Text", are relied
 * on by callers that look them up.
 */
#include "content/hud/HudParts.h"

#include "game/menu/ExpiringButton.h"

namespace ct {

// Draws a small cap with the key's name over the button's top right corner, reaching 3 units
// outside it, and binds the key. It returns the button, not the cap, so further calls can be
// chained.
Widget WithKey(Widget button, Key key) {
    const Widget cap = button.Picture("Key", {}, {20, 20})
                           .At(Anchor::kTopRight, {-3, -3})
                           .Tint(Theme::kBackground.WithAlpha(0.75f))
                           .Radius(6);
    cap.Text("Name", std::string(Input::KeyName(key)), TextStyle::Strong).FontSize(12).Tint(Theme::kMutedText).Fill();
    return button.Shortcut(key);
}

// Starts hidden, so whoever adds an action must also see to it that it is shown.
Widget AddAction(Widget column, std::string name, Line caption, std::string_view icon, ButtonStyle style) {
    return column.Button(std::move(name), caption, style, icon).Height(68).Hidden();
}

Widget AddHint(Widget parent, std::string name, const Caption& caption) {
    const Widget hint = parent.Row(std::move(name)).Background(Theme::kHudPanel).Padding(20, 9);
    // A hint only informs, so touches on it reach what lies beneath.
    hint.As<Image>().blocksTouches = false;
    hint.Text("Text", caption).FontSize(21);
    return hint;
}

// Returns the value's label and not the column, so the caller can store it directly and replace
// the "-".
Widget AddReading(Widget row, std::string name, Line caption) {
    const Widget column = row.Column(std::move(name), 0).Flex();
    column.Text("Caption", caption, TextStyle::Muted).FontSize(16);
    return column.Text("Value", "-", TextStyle::Heading).FontSize(27);
}

// The xp line is optional: with a null pointer it is left out, while money is always set.
void AddEarnings(Widget box, Ref<Label>& money, Ref<Label>* xp) {
    const Widget well = box.Column("Earnings", 0).Background(Theme::kWell, Theme::kControlRadius).Padding(12);
    money = well.Text("Money", "-", TextStyle::Title).Tint(Theme::kAccent);
    if (xp) *xp = well.Text("Xp", "-", TextStyle::Strong).Tint(Theme::kMutedText);
}

Widget AddDoubleOffer(Widget row) {
    const Widget button = row.Button("Double", GameplayLines::kDouble, ButtonStyle::Good, "play-circle").Hidden();
    ExpiringButton& offer = button.Add<ExpiringButton>();
    // Lets the component fade the whole button, with its icon, text and time bar, through one
    // alpha.
    offer.canvasGroup = button.Add<CanvasGroup>();
    offer.fill = button.Bar("TimeLeft", kWhite, 5).At(Anchor::kBottom, {0, 4}).Width(170).Child("Fill");
    // Closing is possible all along, so there is nothing to show in the offer's place.
    offer.objectToActivateAfterExpire = row.Group("Expired").At(Anchor::kCenter).Add<CanvasGroup>();
    return button;
}

// Fully transparent, yet its button still takes touches. Add it before the other controls of the
// parent, or it will cover them.
void AddSwipeArea(Widget parent) { parent.Backdrop("Swipe", kClear).Add<Button>().virtualButton = "Swipe"; }

}  // namespace ct
