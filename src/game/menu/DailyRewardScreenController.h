#pragma once

#include "platform/ui/Controls.h"

namespace ct {

/// The overlay that pays a player who comes back on the next day; twice as much for a watched ad.
class DailyRewardScreenController : public Component {
public:
    static inline Ref<DailyRewardScreenController> Instance;

    Ref<SceneObject> screenParent;
    Ref<Label> rewardText;
    Ref<Button> claimX2button;
    int reward = 0;

    void Initialize();
    bool IsActive() const { return screenParent->ActiveSelf(); }
    void Claim();
    void ClaimX2();
    void Close() { screenParent->SetActive(false); }

    void Fields(FieldList& fields) override { CT_FIELDS(fields, screenParent, rewardText, claimX2button, reward); }
    void OnCreate() override;
    void OnFrame() override;

private:
    void OnClaimedX2();
};

}  // namespace ct
