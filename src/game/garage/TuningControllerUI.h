#pragma once

#include "platform/ui/UiRect.h"

namespace ct {

/// Shows the open tuning tab, and slides a highlight to its button.
class TuningControllerUI : public Component {
public:
    Ref<UiRect> performanceButtonRT, appearanceButtonRT, wheelsButtonRT, stickersButtonRT, categoryIndicatorRT;
    Ref<SceneObject> performanceScreen, appearanceScreen, wheelsScreen, stickersScreen;

    // The tab buttons.
    void SelectPerformance();
    void SelectAppearance();
    void SelectStickers();
    void SelectWheels();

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
