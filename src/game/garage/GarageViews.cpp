/*
 * Small display helpers shared by the garage's screens. They keep no state: callers pass the
 * widgets and the facts, and call again whenever something changes.
 */
#include "game/garage/GarageViews.h"

#include "game/foundation/Tools.h"

namespace ct::GarageViews {

void ShowPrice(Label& text, int price) { text.SetText(Tools::FormatMoney(price, true)); }

void ShowOffer(SceneObject& buyButton, SceneObject& installButton, SceneObject& installedLabel, bool owned,
               bool installed) {
    buyButton.SetActive(!installed && !owned);
    installButton.SetActive(!installed && owned);
    installedLabel.SetActive(installed);
}

void ShowArrows(Button& left, Button& right, int index, size_t count) {
    left.interactable = index > 0;
    // Of 4 entries, index 3 disables the right arrow, as 3 + 1 < 4 fails. An empty list at index 0
    // disables both.
    right.interactable = index + 1 < static_cast<int>(count);
}

void ShowOnly(std::initializer_list<Ref<SceneObject>> pages, int index) {
    for (int i = 0; const Ref<SceneObject>& page : pages) page->SetActive(i++ == index);
}

void Indicate(UiRect& indicator, std::initializer_list<Ref<UiRect>> buttons, int index) {
    // No range check: `index` must name one of the buttons.
    indicator.Object().SetParent(buttons.begin()[index]->Object(), false);
    indicator.Object().SetAsFirstSibling();
}

void Slide(UiRect& indicator, const UiRect& button, float share) {
    const Vec2 from = indicator.LocalToScreen({}), to = button.ScreenRect().Center();
    // A full share skips this test, so it also takes on the button's size.
    if (share < 1 && Distance(from, to) < 0.1f) return;  // Moving it would lay the whole screen out again.
    indicator.SetSizeDelta(button.Size());
    indicator.SetScreenPosition(Lerp(from, to, share));
}

}  // namespace ct::GarageViews
