#pragma once

#include "platform/ui/UiRect.h"

namespace ct {

/// Shows the open tuning tab, and slides a highlight to its button.
class TuningControllerUI : public Component {
public:
    Ref<UiRect> performanceButtonRT, appearanceButtonRT, wheelsButtonRT, stickersButtonRT, categoryIndicatorRT;
    Ref<SceneObject> performanceScreen, appearanceScreen, wheelsScreen, stickersScreen;

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    void OnInitialized();
    void OnStateChanged();
    void MoveTuningStateIndicator(bool immediately);

    Ref<UiRect> wantedCategoryButtoRT;
};

}  // namespace ct
