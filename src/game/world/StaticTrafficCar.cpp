/*
 * Draws one random colour at start and offers it to each part, so the paintable ones match.
 */
#include "game/world/StaticTrafficCar.h"

#include "platform/core/Random.h"

namespace ct {

void StaticTrafficCar::OnStart() {
    const Color color = Random::Shared().ColorHsv();
    for (const TrafficCarRenderer& part : paintRenderers) part.Paint(color);
}

}  // namespace ct
