#pragma once

#include "game/vehicle/CarData.h"
#include "game/world/MissionTypes.h"
#include "platform/storage/ProtectedValue.h"
#include "platform/ui/Graphic.h"

namespace ct {

/// One mission of the catalogue, with its rules for stars and rewards and its saved progress. A score is the parked
/// share, 0..1, for parking, and otherwise the time in seconds.
struct MissionInfo {
    static constexpr std::string_view resultKey = "Mission_{0}_result";
    static constexpr std::string_view highestScoreKey = "Mission_{0}_highestScore";

    std::string guid;
    MissionGroup missionGroup = MissionGroup::Parking;
    std::string sceneName;
    Sprite missionPic;
    float goalTime = 0;  ///< s to beat for three stars.
    ProtectedInt moneyReward;
    int xpReward = 0;
    bool customCar = false;
    const CarPreset* carPreset = nullptr;  ///< In the catalogue, the name of a file in data/CarPresets.

    /// The best so far, as saved.
    MissionResult Result() const;
    void SetResult(MissionResult result) const;
    /// 0 until there is one.
    float HighestScore() const;
    /// Whether it was the best so far, and so was saved.
    bool UpdateHighestScore(float score) const;

    MissionResult CalculateResult(float score) const;
    float GetGoalTime(MissionResult result) const;
    /// What reaching `result` pays now: ask before saving it.
    ProtectedInt GetMoneyReward(MissionResult result) const;
    int GetXpReward(MissionResult result) const;

    void Fields(FieldList& fields);
    /// Finds the preset that the catalogue names.
    void OnLoaded();

private:
    int RewardShare(int full, MissionResult result) const;

    std::string carPresetName;
};

}  // namespace ct
