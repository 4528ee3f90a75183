/*
 * Checks each late frame whether the character sits in its owned car with its body mesh hidden,
 * and switches the hand and sleeve renderers to match.
 */
#include "game/character/DriverHands.h"

#include "game/character/CharacterCustomization.h"
#include "game/character/CharacterInfo.h"
#include "game/vehicle/CarComponents.h"
#include "game/vehicle/CarDriverController.h"
#include "platform/render/Renderer.h"

namespace ct {

void DriverHands::Fields(FieldList& fields) { CT_FIELDS(fields, hands, sleeves); }

void DriverHands::OnLateFrame() {
    const CharacterComponents& character = *components();
    const CharacterInfo& info = *character.characterInfo();
    const Ref<CarComponents> car = info.ownedCar;
    const Ref<CarDriverController> seat = car ? car->carDriverController() : nullptr;
    const bool seated = seat && seat->characterInSeat && seat->character == components();
    const bool wanted = seated && !info.meshParent->ActiveSelf();
    const int top = character.characterCustomization()->data.topId;
    // Renderers are touched only on a change. shownTop starts at -1, so the first frame with a
    // real top id gets through.
    if (wanted == shown && top == shownTop) return;
    shown = wanted, shownTop = top;
    for (const Ref<Renderer>& hand : hands) hand->SetEnabled(wanted);
    for (size_t i = 0; i < sleeves.size(); ++i) {
        // A top without an entry here shows the hands alone.
        if (sleeves[i]) sleeves[i]->SetEnabled(wanted && static_cast<int>(i) == top);
    }
}

}  // namespace ct
