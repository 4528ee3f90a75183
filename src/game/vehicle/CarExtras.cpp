/*
 * Switches the component off in a frame that finds no car controller.
 */
#include "game/vehicle/CarExtras.h"

namespace ct {

void DynamicHandlingBias::OnFrame() {
    if (!components()->carController()) SetEnabled(false);
}

}  // namespace ct
