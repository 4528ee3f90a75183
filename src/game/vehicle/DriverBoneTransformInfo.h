#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// One bone of a fixed pose.
struct DriverBoneTransformInfo {
    std::string boneName;
    Quat localRot;
    Ref<SceneObject> cachedBone;  ///< That bone of the character who takes the pose.

    void Fields(FieldList& fields) { CT_FIELDS(fields, boneName, localRot); }
};

}  // namespace ct
