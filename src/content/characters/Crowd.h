#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// The middle of a pavement, as a loop unless it is `open`; people walk half a metre to either side of it. A map's
/// first footpath brings the crowd's manager, so they are added after the gameplay rig.
void AddFootpath(std::vector<Vec3> points, bool open = false);

}  // namespace ct
