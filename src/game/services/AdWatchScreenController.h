#pragma once

#include "platform/scene/Component.h"
#include "platform/storage/ProtectedValue.h"

namespace ct {

class AdWatchLevelPanel;

/// The ad ladder: levels that unlock one after another, each paying once a day for a watched ad. It starts again when
/// the game is launched on another day, and stays locked while the network time is unknown.
class AdWatchScreenController : public Component {
public:
    static inline Ref<AdWatchScreenController> Instance;

    std::vector<Ref<AdWatchLevelPanel>> panels;
    std::vector<ProtectedInt> rewardAmounts;    ///< One for each panel.
    std::vector<Ref<SceneObject>> testButtons;  ///< Shown in a development build.

    void Initialize();
    void UpdatePanels();
    void WatchAd(int level);
    void OnAdWatched(int level);
    /// For the test button.
    void ResetLadder();

    void Fields(FieldList& fields) override { CT_FIELDS(fields, panels, rewardAmounts, testButtons); }
    void OnCreate() override { Instance = this; }
    void OnStart() override;
};

}  // namespace ct
