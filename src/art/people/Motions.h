#pragma once

#include "art/people/Skeleton.h"

namespace ct::art {

constexpr int kGestureCount = 5;

/// The skeleton with every clip: "idle", "walk" (1.6 m/s), "run" (4.6 m/s), "jump" and "gesture0" to "gesture4".
ModelData Motions();
/// `phase` runs from 0 to 1.
Pose Gesture(int id, float phase);

}  // namespace ct::art
