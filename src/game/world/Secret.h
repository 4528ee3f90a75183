#pragma once

#include "game/world/ActivityPoint.h"

namespace ct {

/// A hidden token that no map shows. It is picked up on foot, in a trigger tagged "Secret".
class Secret : public ActivityPoint {
public:
    static inline ProtectedInt reward = 500;
    static constexpr int xpReward = 10;

    static bool IsFound(std::string_view guid) { return IsDone("Secret_", guid); }
    static void SetFound(std::string_view guid) { SetDone("Secret_", guid); }

    SecretInfo info;

    void Hide();
    /// For authoring.
    void AddToList();

    void Fields(FieldList& fields) override;
    void OnStart() override { ShowUnless(IsFound(info.guid)); }
    void OnFrame() override;
};

}  // namespace ct
