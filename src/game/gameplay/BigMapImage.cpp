/*
 * Passes a pointer release on to the map as a tap, unless its delta reaches 1.
 */
#include "game/gameplay/BigMapImage.h"

#include "game/gameplay/Gameplay_UI.h"

namespace ct {

void BigMapImage::OnPointerUp(const PointerEvent& pointer) {
    if (Length(pointer.delta) < 1) Gameplay_UI::Instance->TappedOnMap(pointer.position.x, pointer.position.y);
}

}  // namespace ct
