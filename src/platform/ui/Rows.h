#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// Copies the object of a hidden sample, to the end of the same parent, and shows the copy.
template <class T>
T& AddRowLike(const T& sample) {
    SceneObject& row = Instantiate(sample.Object(), sample.Object().Parent());
    row.SetActive(true);
    return *row.Get<T>();
}

}  // namespace ct
