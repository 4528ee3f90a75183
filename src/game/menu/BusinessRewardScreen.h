#pragma once

#include "platform/storage/ProtectedValue.h"
#include "platform/ui/Controls.h"

namespace ct {

struct BusinessInfo;

/// One business on the profits screen.
class BusinessRewardUiEntry : public Component {
public:
    Ref<Label> businessNameText, businessMapText, rewardText;

    void Setup(std::string_view name, std::string_view map, int reward);
    void Fields(FieldList& fields) override { CT_FIELDS(fields, businessNameText, businessMapText, rewardText); }
};

/// Pays and lists the day's profits of every business that the player owns; once more for a watched ad.
class BusinessRewardScreen : public Component {
public:
    static inline Ref<BusinessRewardScreen> Instance;

    Ref<SceneObject> screenParent;
    Ref<BusinessRewardUiEntry> rewardEntryPrefab;
    Ref<Label> totalRewardText;
    Ref<Button> doubleRewardButton;

    /// Pays as it opens; with nothing to pay it stays closed.
    void CheckBusinesses();
    bool IsActive() const { return screenParent->ActiveSelf(); }
    void DoubleReward();
    void Close();

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }
    void OnStart() override { rewardEntryPrefab->Object().SetActive(false); }
    void OnFrame() override;

private:
    void Initialize(const std::vector<const BusinessInfo*>& businesses, const std::vector<std::string>& mapNames);
    void DoubleRewardAdWatched();

    std::vector<Ref<BusinessRewardUiEntry>> spawnedEntries;
    bool rewardDoubled = false;  ///< The double button was pressed; nothing reads it yet.
    ProtectedInt totalProfit;
};

}  // namespace ct
