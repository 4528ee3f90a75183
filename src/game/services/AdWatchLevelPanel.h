#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Theme.h"

namespace ct {

enum class AdWatchPanelState { Available, Watched, Locked };

/// One level of the day's ad ladder. A watched one counts down to midnight.
class AdWatchLevelPanel : public Component {
public:
    Ref<Image> panelImage;
    Ref<SceneObject> checkIcon, lockIcon;
    Ref<Button> watchButton;
    Ref<Label> rewardText, timeTillRecoverText;
    Color availableColor = Theme::kControl;
    Color watchedColor = Theme::kGood.Shaded(0.4f);
    Color lockedColor = Theme::kWell;

    void SetState(AdWatchPanelState state);

    void Fields(FieldList& fields) override;
    void OnFrame() override;
};

}  // namespace ct
