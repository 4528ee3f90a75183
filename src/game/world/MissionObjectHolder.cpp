/*
 * Holds a mission's objects in the scene, hides them on creation, and registers itself with the
 * gameplay controller, through which the mission can be found. Activate and Deactivate switch only
 * objectsParent, so this component can stay active while the mission's objects are hidden.
 */
#include "game/world/MissionObjectHolder.h"

#include "game/foundation/Tools.h"
#include "game/gameplay/GameplayController.h"
#include "game/world/MissionsList.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

constexpr int kGuidLength = 5;

}  // namespace

void MissionObjectHolder::Fields(FieldList& fields) {
    CT_FIELDS(fields, missionGuid, ignoreCollisions, objectsParent, carStartPos, overviewCamPos, resultCamPos,
              disableTraffic, disablePeds, startCameraMode, m_missionInfo);
    CT_OPTIONAL_FIELDS(fields, parkingSpot, finishLine);
    fields.Button("Generate guid", [this] { GenerateGuid(); });
    fields.Button("Update info", [this] { UpdateInfo(); });
    fields.Button("Add mission to list", [this] { AddMissionToList(); });
}

void MissionObjectHolder::OnCreate() { Deactivate(); }
void MissionObjectHolder::OnStart() { GameplayController::Instance->RegisterMissionObjectHolder(this); }

void MissionObjectHolder::Activate() { objectsParent->SetActive(true); }
void MissionObjectHolder::Deactivate() { objectsParent->SetActive(false); }

// Sets missionGuid alone; m_missionInfo carries its own guid, and UpdateInfo searches by that one.
void MissionObjectHolder::GenerateGuid() { missionGuid = Tools::GenerateRandomString(kGuidLength); }

void MissionObjectHolder::UpdateInfo() {
    // Overwrites the local copy with the listed one, edits included; an unlisted guid leaves it as
    // it is.
    if (const MissionInfo* listed = MissionsList::Shared().GetMission(m_missionInfo.guid)) m_missionInfo = *listed;
}

void MissionObjectHolder::AddMissionToList() {
    Resources::EditData<MissionsList>("MissionsList", [this](MissionsList& list) { list.Put(m_missionInfo); });
}

}  // namespace ct
