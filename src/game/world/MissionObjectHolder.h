#pragma once

#include "game/gameplay/GameplayCameraMode.h"
#include "game/world/MissionInfo.h"

namespace ct {

/// One mission's place in its map: its objects, its poses and its switches.
class MissionObjectHolder : public Component {
public:
    std::string missionGuid;
    bool ignoreCollisions = false;
    Ref<SceneObject> objectsParent;  ///< Shown only while the mission runs.
    Ref<SceneObject> carStartPos;
    Ref<SceneObject> overviewCamPos;
    Ref<SceneObject> resultCamPos;
    Ref<SceneObject> parkingSpot;
    Ref<SceneObject> finishLine;
    bool disableTraffic = false;
    bool disablePeds = false;
    GameplayCameraMode startCameraMode{};
    MissionInfo m_missionInfo;  ///< Only for authoring.

    void Activate();
    void Deactivate();

    // For authoring.
    void GenerateGuid();
    void UpdateInfo();
    void AddMissionToList();

    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnStart() override;
};

/// On or above a trigger that a running mission must not leave.
class MissionBoundsCollider : public Component {};

/// On a trigger that a running mission must not enter.
class MissionFailCollider : public Component {};

/// Marks the object that holds a map's missions.
class MissionsManager : public Component {};

}  // namespace ct
