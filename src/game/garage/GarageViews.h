#pragma once

#include "platform/ui/Controls.h"

/// What the garage's views all do.
namespace ct::GarageViews {

void ShowPrice(Label& text, int price);
/// Shows one of the three: a part is for sale, can be installed, or is on the car.
void ShowOffer(SceneObject& buyButton, SceneObject& installButton, SceneObject& installedLabel, bool owned,
               bool installed);
/// Disables the arrows at the ends of a list.
void ShowArrows(Button& left, Button& right, int index, size_t count);
/// Shows the page at `index` and hides the others.
void ShowOnly(std::initializer_list<Ref<SceneObject>> pages, int index);
/// Moves a highlight onto the button at `index`, under its caption.
void Indicate(UiRect& indicator, std::initializer_list<Ref<UiRect>> buttons, int index);

/// Moves a highlight that lies behind a row of buttons by a share of its way to one of them.
void Slide(UiRect& indicator, const UiRect& button, float share);

}  // namespace ct::GarageViews
