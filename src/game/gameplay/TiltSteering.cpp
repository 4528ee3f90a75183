/*
 * Feeds the device's tilt to the Horizontal axis while enabled, and removes the axis when
 * disabled.
 */
#include "game/gameplay/TiltSteering.h"

#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"

namespace ct {

void TiltSteering::OnFrame() { VirtualInput::SetAxis("Horizontal", Clamp(Input::Tilt().x / fullLockTilt, -1, 1)); }
void TiltSteering::OnDisable() { VirtualInput::RemoveAxis("Horizontal"); }

}  // namespace ct
