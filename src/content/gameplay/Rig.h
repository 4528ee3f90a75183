#pragma once

namespace ct {

/// What every map is played with: the controller, the spawner, the camera and the HUD. A map scene calls it first.
void AddGameplayRig();

}  // namespace ct
