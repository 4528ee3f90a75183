#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Theme.h"

namespace ct {

/// The overlay of what each version brought, with a tab for each and the newest last.
class ChangelogScreenController : public Component {
public:
    static inline Ref<ChangelogScreenController> Instance;

    Ref<SceneObject> screenParent;
    std::vector<Ref<Image>> versionButtonImages;
    std::vector<Ref<SceneObject>> contentHolders;
    Color selectedVersionButtonImageColor = Theme::kSelected;
    Color deselectedVersionButtonImageColor = Theme::kControl;

    /// Opens on the newest version.
    void Initialize();
    void SelectVersionId(int id) { OpenVersionHolder(id); }
    void OpenVersionHolder(int id);
    void Close() { screenParent->SetActive(false); }

    void Fields(FieldList& fields) override;
    void OnCreate() override;
};

}  // namespace ct
