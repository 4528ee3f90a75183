#pragma once

#include "platform/storage/ProtectedValue.h"
#include "platform/ui/Controls.h"

namespace ct {

/// The once-a-day offer of money for an ad, which the menu shows and which goes when its countdown ends.
class LimitedOfferButton : public Component {
public:
    Ref<Button> button;
    Ref<Label> timerText;
    float timerLimit = 0;  ///< s.
    ProtectedInt rewardAmount;

    void Toggle(bool on);
    void OnClick();
    void OnRewardedWatched();

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    void StepTimer();

    bool toggledManually = false;
    float timer = 0;  ///< s left.
};

}  // namespace ct
