/*
 * Lays out page markers by cloning; the lit one counts too, so 5 pages need 4 clones.
 */
#include "game/menu/CounterPanel.h"

#include "game/foundation/Util.h"

namespace ct {

void CounterPanel::Setup(int elementsCount) {
    for (const Ref<SceneObject>& marker : std::exchange(spawnedNonSelectedElements, {})) DestroyNow(marker);
    for (int i = 1; i < elementsCount; ++i)
        spawnedNonSelectedElements.push_back(Util::Clone(*nonSelectedElementPrefab));
    selectedElement->SetActive(elementsCount > 0);
    // Kept last, the hidden prefab takes no index that SetSelected could need.
    nonSelectedElementPrefab->SetAsLastSibling();
}

}  // namespace ct
