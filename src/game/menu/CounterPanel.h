#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// A row of page markers, one of them lit.
class CounterPanel : public Component {
public:
    Ref<SceneObject> selectedElement, nonSelectedElementPrefab;

    void Setup(int elementsCount);
    void SetSelected(int id) { selectedElement->SetSiblingIndex(id); }

    void Fields(FieldList& fields) override { CT_FIELDS(fields, selectedElement, nonSelectedElementPrefab); }
    void OnStart() override { nonSelectedElementPrefab->SetActive(false); }

private:
    std::vector<Ref<SceneObject>> spawnedNonSelectedElements;
};

}  // namespace ct
