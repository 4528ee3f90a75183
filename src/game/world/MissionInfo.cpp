/*
 * Turns a mission's score into stars, and stars into rewards, and keeps the best result and score
 * in the save under keys built from the guid. The reward depends on the stored result, so saving a
 * new result changes what the next query pays.
 */
#include "game/world/MissionInfo.h"

#include "game/foundation/SaveManager.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

constexpr float kOneStarParked = 0.5f, kTwoStarsParked = 0.75f;
constexpr float kOneStarTime = 2, kTwoStarsTime = 1.5f;  // Times the goal.
constexpr float kReplayShare = 0.1f;

}  // namespace

void MissionInfo::Fields(FieldList& fields) {
    CT_FIELDS(fields, guid, missionGroup, sceneName, missionPic, goalTime, moneyReward, xpReward, customCar);
    fields.Add("carPreset", carPresetName);
}

void MissionInfo::OnLoaded() {
    // An empty name leaves the mission without a preset.
    carPreset = carPresetName.empty() ? nullptr : &Resources::Data<CarPreset>("CarPresets/" + carPresetName);
}

MissionResult MissionInfo::Result() const {
    const std::string stored = SaveManager::GetString(Format(resultKey, guid), "0");
    // Only these three strings are cast, so anything else in the save reads as None instead of a
    // value outside the enum.
    const bool stars = stored == "1" || stored == "2" || stored == "3";
    return stars ? static_cast<MissionResult>(stored[0] - '0') : MissionResult::None;
}

void MissionInfo::SetResult(MissionResult result) const {
    SaveManager::SetString(Format(resultKey, guid), Format("{}", result));
}

float MissionInfo::HighestScore() const { return SaveManager::GetFloat(Format(highestScoreKey, guid), 0); }

bool MissionInfo::UpdateHighestScore(float score) const {
    const float best = HighestScore();
    // A stored 0 counts as no score yet, so the first score is taken whatever it is. After that,
    // parking wants more and times want less.
    const bool better = best == 0 || (missionGroup == MissionGroup::Parking ? score > best : score < best);
    if (better) SaveManager::SetFloat(Format(highestScoreKey, guid), score);
    return better;
}

MissionResult MissionInfo::CalculateResult(float score) const {
    using enum MissionResult;
    if (missionGroup == MissionGroup::Parking)
        return score == 1 ? ThreeStars : score >= kTwoStarsParked ? TwoStars : score >= kOneStarParked ? OneStar : None;
    // Runs from the strictest limit down, and a tie misses it: with a goal of 60 s, exactly 60
    // earns two stars, and 120 none.
    for (const MissionResult result : {ThreeStars, TwoStars, OneStar}) {
        if (score < GetGoalTime(result)) return result;
    }
    return None;
}

float MissionInfo::GetGoalTime(MissionResult result) const {
    return goalTime * (result == MissionResult::OneStar    ? kOneStarTime
                       : result == MissionResult::TwoStars ? kTwoStarsTime
                                                           : 1);
}

ProtectedInt MissionInfo::GetMoneyReward(MissionResult result) const { return RewardShare(moneyReward, result); }
int MissionInfo::GetXpReward(MissionResult result) const { return RewardShare(xpReward, result); }

// For a full reward of 1000, a first run pays 1000, 500 or 100 for three, two or one star. After
// one star the cap is 900, so going on to three pays 1000 in total. After three stars a replay
// pays at most 100.
int MissionInfo::RewardShare(int full, MissionResult result) const {
    using enum MissionResult;
    const int tenth = static_cast<int>(static_cast<float>(full) * kReplayShare), half = full / 2;
    const MissionResult stored = Result();
    // Without this case, the cap for a stored two stars would cut the step up to three down to a
    // tenth.
    if (stored == TwoStars && result == ThreeStars) return half;
    const int cap = stored == None ? full : stored == OneStar ? full - tenth : tenth;
    return std::min(cap, result == ThreeStars ? full : result == TwoStars ? half : result == OneStar ? tenth : 0);
}

}  // namespace ct
