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

/// Destroys the rows' objects at once, and empties the list.
template <class T>
void DestroyRows(std::vector<Ref<T>>& rows) {
    for (const Ref<T>& row : std::exchange(rows, {})) {
        if (row) DestroyNow(&row->Object());
    }
}

}  // namespace ct
