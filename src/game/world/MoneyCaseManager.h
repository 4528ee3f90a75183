#pragma once

#include "platform/scene/Component.h"
#include "platform/storage/ProtectedValue.h"

namespace ct {

class MoneyCase;
class MoneyCasePosition;

/// Puts out a money case every few minutes of free play. In a room only the host does, and a room property carries the
/// place to everybody else.
class MoneyCaseManager : public Component {
public:
    static constexpr float spawnInterval = 300;  ///< s.
    static inline ProtectedInt moneyCaseReward = 500;
    static constexpr int moneyCaseXpReward = 10;
    static inline Ref<MoneyCaseManager> Instance;

    std::vector<Ref<MoneyCasePosition>> moneyCasePositions;
    float timer = 0;  ///< s towards the next case.
    bool caseSpawned = false;
    Ref<MoneyCase> moneyCase;

    void RegisterPostion(Ref<MoneyCasePosition> position) { moneyCasePositions.push_back(position); }
    bool ResponsibleForSpawning() const;
    void SpawnCase(Vec3 position, bool displayNotification);
    void DestroyCase();
    /// Pays only if there is a case.
    void PlayerPickedCase();

    // From the room.
    void OnCaseDestroyed() { DestroyCase(); }
    void OnCaseSpawned(Vec3 position, bool displayNotification);

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }
    void OnFrame() override;
};

}  // namespace ct
