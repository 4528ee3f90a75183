#pragma once

#include "game/world/MissionInfo.h"

namespace ct {

/// The catalogue of missions, each group in the order in which it unlocks: assets/data/MissionsList.json.
struct MissionsList {
    static const MissionsList& Shared();

    std::vector<MissionInfo> parkingMissions;
    std::vector<MissionInfo> racingMissions;
    std::vector<MissionInfo> stuntMissions;

    // Each is null when there is none.
    const MissionInfo* GetMission(std::string_view guid) const;
    const std::vector<MissionInfo>* GetMissionsArray(MissionGroup group) const;
    const MissionInfo* GetNextMission(std::string_view guid) const;

    static std::string GetMissionName(MissionGroup group);
    static std::string GetMissionDescription(MissionGroup group);

    /// Replaces the mission of the same guid, or adds it to the end of its group.
    void Put(const MissionInfo& mission);

    void Fields(FieldList& fields);
    void OnLoaded();
};

}  // namespace ct
