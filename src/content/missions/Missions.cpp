/*
 * Sets up the missions of one map in two stages. AddMissions gives each matching mission a holder
 * with its settings, empty pose objects and a switched-off child for the course. When that child
 * is first shown, MissionCourse loads the model named after the mission's guid and furnishes its
 * nodes by name, writing the poses, finish line and parking spot back to the holder. Each later
 * mission start then makes the courses that are showing put their props and obstacles back.
 */
#include "content/missions/Missions.h"

#include "content/world/Activities.h"
#include "game/gameplay/GameplayController.h"
#include "game/vehicle/BreakablePole.h"
#include "game/vehicle/TurnArrow.h"
#include "game/world/MissionObjectHolder.h"
#include "game/world/MissionsList.h"
#include "game/world/MovingObstacle.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Model.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

constexpr float kPropDrawDistance = 140;  // m.

/// Light enough that hitting it never fails a run.
TemplateEntry LooseProp(const char* name, Vec3 size, float mass) {
    // The lambda runs long after this call and copies only the pointer in name, so callers must
    // pass a string that lives as long as the entry, such as a literal.
    return {Format("Missions/{}", name), [=](SceneObject& root) {
                root.SetLayer(Layer::kProp);
                Model::Require(Format("Missions/{}", name))->AddTo(root);
                root.GetInChildren<Renderer>()->drawDistance = kPropDrawDistance;
                auto& box = root.Add<BoxCollider>();
                box.size = size;
                // Raises the box by half its height so that it stands on the root's origin: a cone
                // 0.72 high gets its centre at 0.36 and spans 0 to 0.72.
                box.center = kUp * (size.y / 2);
                auto& prop = root.Add<BreakablePole>();
                // The mass is set through prop.rb, so the body has to be added first.
                prop.AddRb();
                prop.rb->SetMass(mass);
            }};
}

// Furnish tests for these two names before it spawns a prop, so a new entry needs its name added
// there as well.
const TemplateEntry kProps[] = {LooseProp("Cone", {0.3f, 0.72f, 0.3f}, 4), LooseProp("Crate", Vec3{0.9f}, 6)};

/// The node's scale is its size.
void MakeTrigger(SceneObject& node) {
    node.SetLayer(Layer::kIgnoreRaycast);
    node.Add<BoxCollider>().isTrigger = true;
}

void MakeSolid(SceneObject& node, int layer) {
    node.SetLayer(layer);
    node.Add<MeshCollider>().mesh = node.Get<MeshRenderer>()->mesh;
    // The renderer goes last because the collider takes its mesh from it. The node then still
    // blocks but is no longer drawn.
    DestroyNow(node.Get<MeshRenderer>());
}

// The size and centre in facts shape the box, and the same facts are then read as a whole into the
// obstacle's own fields.
void MakeObstacle(SceneObject& node, const Json& facts) {
    node.SetLayer(Layer::kProp);
    auto& box = node.Add<BoxCollider>();
    ReadJson(facts["size"], box.size);
    ReadJson(facts["center"], box.center);
    // A kinematic body is moved by code and not by forces, so a car that hits the obstacle can't
    // knock it off its path.
    node.Add<RigidBody>().SetKinematic(true);
    ReadJson(facts, node.Add<MovingObstacle>());
}

/// Puts a mission's course up when it is first shown, so that a map loads none, and tidies it for each new run.
class MissionCourse : public Component {
public:
    // Set by AddHolder while the object is still switched off, so OnCreate can rely on it.
    Ref<MissionObjectHolder> holder;

    void Fields(FieldList& fields) override { CT_FIELDS(fields, holder); }

    void OnCreate() override {
        const std::shared_ptr<Model> model = Model::Require("Missions/" + holder->missionGuid);
        const std::vector<Ref<SceneObject>> nodes = model->AddTo(Object());
        // Nodes and their extras are paired by index, so AddTo must return the nodes in the order
        // of the model's data.
        for (size_t i = 0; i < nodes.size(); ++i) Furnish(*nodes[i], model->data.nodes[i].extras);
        GameplayController::Instance->OnMissionStarted.Subscribe(this, &MissionCourse::Tidy);
    }

private:
    // The tests are separate and not a chain, because one node may need several steps: a Pool
    // first becomes a trigger and then gets its fail collider. A node with a name not listed here
    // stays a plain part of the model.
    void Furnish(SceneObject& node, const Json& facts) {
        // Moves a pose object that AddHolder has already made instead of replacing it, so
        // references to it stay good.
        const auto lend = [&node](const Ref<SceneObject>& pose) { pose->SetPose(node.Position(), node.Rotation()); };
        const std::string& name = node.name;
        if (name == "Cone" || name == "Crate") Resources::Spawn("Missions/" + name, node);
        // Successive cars get 0, 1, 2 and so on. Each course counts for itself, so a car's number
        // depends only on the order of the nodes.
        if (name == "ParkedCar") AddParkedCar(node.Position(), node.EulerAngles().y, parkedCars++).SetParent(node);
        if (name == "Floor") MakeSolid(node, Layer::kGround);
        if (name == "Walls") MakeSolid(node, Layer::kDefault);
        if (name == "Obstacle") MakeObstacle(node, facts);
        if (name == "Arrows") node.Add<TurnArrow>().meshRenderer = node.Get<MeshRenderer>();
        if (name == "Pool" || name == "Bounds" || name == "FinishLine") MakeTrigger(node);
        if (name == "Pool") node.Add<MissionFailCollider>();
        if (name == "Bounds") node.Add<MissionBoundsCollider>();
        if (name == "FinishLine") (holder->finishLine = node)->tag = name;
        if (name == "ParkingSpot") holder->parkingSpot = node;
        if (name == "CarStart") lend(holder->carStartPos);
        if (name == "OverviewCamera") lend(holder->overviewCamPos);
        if (name == "ResultCamera") lend(holder->resultCamPos);
    }

    void Tidy() {
        // A course stays subscribed after it is hidden, so it also hears the starts of other
        // missions and must ignore them.
        if (!IsActiveAndEnabled()) return;
        for (const Ref<BreakablePole>& prop : Object().GetAllInChildren<BreakablePole>()) prop->Recover();
        for (const Ref<MovingObstacle>& obstacle : Object().GetAllInChildren<MovingObstacle>()) obstacle->Restart();
    }

    int parkedCars = 0;
};

void AddHolder(SceneObject& parent, const MissionInfo& mission) {
    SceneObject& object = parent.AddChild("Mission " + mission.guid);
    auto& holder = object.Add<MissionObjectHolder>();
    holder.missionGuid = mission.guid;
    holder.m_missionInfo = mission;
    holder.ignoreCollisions = mission.missionGroup == MissionGroup::Stunt;
    // A race runs through the city as it is, at its busiest; parking and stunts want their lot and ramps clear.
    holder.disableTraffic = holder.disablePeds = mission.missionGroup != MissionGroup::Racing;
    holder.startCameraMode = mission.missionGroup == MissionGroup::Parking ? GameplayCameraMode::DrivingFollowFar
                                                                           : GameplayCameraMode::DrivingFollowClose;
    holder.carStartPos = object.AddChild("CarStartPos");
    holder.overviewCamPos = object.AddChild("OverviewCamPos");
    holder.resultCamPos = object.AddChild("ResultCamPos");
    holder.objectsParent = object.AddChild("Objects");
    // Switched off before the course is added, so that the model isn't loaded until the first
    // showing, when the holder is already set.
    holder.objectsParent->SetActive(false);
    holder.objectsParent->Add<MissionCourse>().holder = holder;
}

}  // namespace

// The root and its manager are made even if no mission belongs to the map.
void AddMissions(std::string_view sceneName) {
    SceneObject& root = SceneObject::Create("Missions");
    root.Add<MissionsManager>();
    for (const MissionGroup group : {MissionGroup::Parking, MissionGroup::Racing, MissionGroup::Stunt}) {
        for (const MissionInfo& mission : *MissionsList::Shared().GetMissionsArray(group)) {
            if (mission.sceneName == sceneName) AddHolder(root, mission);
        }
    }
}

}  // namespace ct
