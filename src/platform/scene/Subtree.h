#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// An object and everything below it as JSON: poses, components and their listed fields, and the references among them.
/// References to anything outside, state fields and listeners are left out.
Json SaveSubtree(const SceneObject& top);
/// Makes the saved objects again. What does not fit is logged and skipped; empty when `json` is no saved subtree.
Ref<SceneObject> LoadSubtree(const Json& json, Ref<SceneObject> parent = {});

}  // namespace ct
