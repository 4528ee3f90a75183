#pragma once

#include <span>

#include "platform/scene/Component.h"

namespace ct {

/// Switches on the object at `index` and switches off the others; with an index that there is not, all go off.
inline void ShowOnly(std::span<const Ref<SceneObject>> objects, int index) {
    for (int i = 0; const Ref<SceneObject>& object : objects) object->SetActive(i++ == index);
}

}  // namespace ct
