/*
 * Polls the player's car each frame, and leaves the slider alone while there is none.
 */
#include "game/vehicle/AutomaticShifterUI.h"

#include "game/gameplay/PlayerSpawner.h"
#include "game/vehicle/CarController.h"

namespace ct {

void AutomaticShifterUI::OnFrame() {
    if (const Ref<CarComponents> car = PlayerSpawner::Car()) slider->SetValue(car->carController()->reverse ? 1 : 0);
}

}  // namespace ct
