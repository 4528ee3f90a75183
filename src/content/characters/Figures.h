#pragma once

#include "game/vehicle/DriverBoneTransformInfo.h"

namespace ct {

class Animator;
class CapsuleMover;

/// Puts a person's model below `root`, on the one skeleton, with an animator that has the clips "idle", "walk" and
/// "run".
Animator& AddFigure(SceneObject& root, std::string_view modelPath);

SceneObject& AddBlobShadow(SceneObject& parent);
CapsuleMover& AddWalkersCapsule(SceneObject& root);

/// Sitting with the legs stretched to the pedals, and the back leaning from the upright.
std::vector<DriverBoneTransformInfo> SeatedPose(float reclineDegrees = 20);
/// On the back, with the feet on the floor and the arms up, for a root that has been laid flat.
std::vector<DriverBoneTransformInfo> LyingPose();

}  // namespace ct
