#pragma once

#include "game/world/ActivityPoint.h"

namespace ct {

class TextMesh;

/// A camera that pays for driving through its trigger, tagged "SpeedTrap", at the speed on its sign or faster.
class SpeedTrap : public ActivityPoint {
public:
    static inline ProtectedInt speedTrapReward = 500;
    static constexpr int speedTrapXp = 10;

    static bool IsCompleted(std::string_view guid) { return IsDone("SpeedTrap_", guid); }
    static void SetCompleted(std::string_view guid) { SetDone("SpeedTrap_", guid); }

    float goalSpeed = 100;  ///< km/h.
    Ref<TextMesh> text;
    Sprite mapSprite;
    SpeedTrapInfo info;
    float lastEnterTime = 0;  ///< Game time of the last pass that counted.

    /// `speed` is km/h.
    void CarEnteredMe(float speed);
    void UpdateSpeedText();

    // For authoring.
    void AssignGuid();
    void AddToList();

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace ct
