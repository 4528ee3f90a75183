/*
 * Keeps the missions in three vectors, one per group, and answers lookups by guid or by group.
 * Guid lookups scan the groups in the fixed order parking, racing, stunt, and a mission's
 * successor is its neighbour in its group's vector. Lookups return pointers into those vectors, so
 * a Put that appends can leave earlier pointers dangling.
 */
#include "game/world/MissionsList.h"

#include "game/foundation/LanguageManager.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

// By MissionGroup.
constexpr std::array kGroupNames{Line{102}, Line{103}, Line{104}};
constexpr std::array kGroupDescriptions{Line{248}, Line{249}, Line{250}};

// The group's numeric value is the index into the table, so both tables must keep the order of
// MissionGroup. A value of 3 or more gives "N/A", and so does a negative one, which the cast turns
// into a huge index.
std::string TextOf(MissionGroup group, const std::array<Line, 3>& lines) {
    const auto index = static_cast<size_t>(group);
    return index < lines.size() ? std::string(LanguageManager::GetString(lines[index])) : "N/A";
}

}  // namespace

const MissionsList& MissionsList::Shared() { return Resources::Data<MissionsList>("MissionsList"); }

void MissionsList::Fields(FieldList& fields) { CT_FIELDS(fields, parkingMissions, racingMissions, stuntMissions); }

void MissionsList::OnLoaded() {
    for (auto* group : {&parkingMissions, &racingMissions, &stuntMissions})
        std::ranges::for_each(*group, &MissionInfo::OnLoaded);
}

const MissionInfo* MissionsList::GetMission(std::string_view guid) const {
    for (const auto* group : {&parkingMissions, &racingMissions, &stuntMissions}) {
        const auto found = std::ranges::find(*group, guid, &MissionInfo::guid);
        if (found != group->end()) return &*found;
    }
    return nullptr;
}

const std::vector<MissionInfo>* MissionsList::GetMissionsArray(MissionGroup group) const {
    switch (group) {
        case MissionGroup::Parking: return &parkingMissions;
        case MissionGroup::Racing: return &racingMissions;
        case MissionGroup::Stunt: return &stuntMissions;
    }
    return nullptr;
}

// The mission's own missionGroup chooses the vector to walk. For guids A, B, C, asking for A
// matches at i = 1 and gives B; asking for C matches nothing, since the loop compares only
// elements that have a successor, and gives null.
const MissionInfo* MissionsList::GetNextMission(std::string_view guid) const {
    const MissionInfo* mission = GetMission(guid);
    const std::vector<MissionInfo>* group = mission ? GetMissionsArray(mission->missionGroup) : nullptr;
    for (size_t i = 1; group && i < group->size(); ++i) {
        if ((*group)[i - 1].guid == guid) return &(*group)[i];
    }
    return nullptr;
}

std::string MissionsList::GetMissionName(MissionGroup group) { return TextOf(group, kGroupNames); }
std::string MissionsList::GetMissionDescription(MissionGroup group) { return TextOf(group, kGroupDescriptions); }

void MissionsList::Put(const MissionInfo& mission) {
    // Whatever is neither Parking nor Racing lands among the stunt missions.
    std::vector<MissionInfo>& group = mission.missionGroup == MissionGroup::Parking  ? parkingMissions
                                      : mission.missionGroup == MissionGroup::Racing ? racingMissions
                                                                                     : stuntMissions;
    // Only the mission's own group is searched. A replaced mission keeps its place, and so its
    // turn in the order that GetNextMission follows.
    const auto found = std::ranges::find(group, mission.guid, &MissionInfo::guid);
    (found == group.end() ? group.emplace_back() : *found) = mission;
}

}  // namespace ct
