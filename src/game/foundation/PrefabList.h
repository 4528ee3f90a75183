#pragma once

#include "platform/scene/Resources.h"

namespace ct {

struct PrefabData {
    std::string path;

    /// Empty when there is no such template.
    Ref<SceneObject> GetPrefab() const { return Resources::Template(path); }
    void Fields(FieldList& fields) { CT_FIELDS(fields, path); }
};

/// A data asset that lists templates, such as the dealer's cars.
struct PrefabList {
    std::vector<PrefabData> prefabs;

    void Fields(FieldList& fields) { CT_FIELDS(fields, prefabs); }
};

}  // namespace ct
