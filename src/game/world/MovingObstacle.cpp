/*
 * Moves and turns the object between its pose at creation and that pose plus travel and swing.
 */
#include "game/world/MovingObstacle.h"

namespace ct {

void MovingObstacle::OnCreate() {
    homePosition = Position();
    homeRotation = Rotation();
}

void MovingObstacle::OnPhysicsStep() {
    seconds += Time::Delta();
    // Eases at both ends: phase 0 gives 0, 0.25 gives 0.5, and 0.5 gives 1.
    const float away = (1 - std::cos(2 * kPi * Phase())) / 2;
    Object().SetPose(homePosition + travel * away, homeRotation * Euler(swing * away));
}

}  // namespace ct
