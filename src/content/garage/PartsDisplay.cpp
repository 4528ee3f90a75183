/*
 * Sets up a separate place in the scene where car parts are shown in close-up, and gives the
 * screen controller its references to it. AddPartsDisplay creates the stage, camera position and
 * backdrop, then AddModels fills the controller's prefab fields with inactive exhibits. The
 * controller's carResources must be set before the call, because the engine, tyre and rim models
 * are taken from it.
 */
#include "content/garage/PartsDisplay.h"

#include "game/garage/PerformanceScreenController.h"
#include "game/tools/SceneUtilities.h"
#include "game/vehicle/CarData.h"
#include "game/vehicle/CarResources.h"
#include "platform/render/Model.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

constexpr Vec3 kStage{0, 0, 1000};
constexpr float kCameraMetres = 2.1f;
constexpr float kPartsApartMetres = 3.4f;  // Out of the picture even at 21:9.
constexpr float kTurntableDegreesPerSecond = 12;
constexpr int kTireTypes = 5, kRimsInGroup = 4;

/// A hidden original for the screen to copy; returns the holder that its model goes on.
SceneObject& AddExhibit(SceneObject& stage, std::string name, Ref<SceneObject>& prefab, float scale, float yaw) {
    prefab = stage.AddChild(std::move(name));
    prefab->SetActive(false);
    // Scale and yaw go on the inner holder, so the exhibit's root keeps a plain pose for whoever
    // places a copy.
    SceneObject& holder = prefab->AddChild("Model", {}, Euler(0, yaw, 0));
    holder.SetLocalScale(Vec3{scale});
    return holder;
}

void AddBackdrop(SceneObject& backdrop) {
    backdrop.SetLocalScale({12, 7, 1});
    MeshRenderer& renderer = backdrop.Add<MeshRenderer>();
    renderer.mesh = Mesh::Quad();
    renderer.materials = {Material::Create("Unlit")};
    renderer.materials[0]->SetTexture("_MainTex", Texture::Load("Garage/Backdrop"));
    renderer.castShadows = false;
}

void AddModels(SceneObject& stage, PerformanceScreenController& screen) {
    const CarResources& parts = *screen.carResources;
    // The order of this list must follow the values of EngineType from 0 up, since the counter is
    // cast to it.
    for (int type = 0; Ref<SceneObject> * prefab : {&screen.i4EnginePrefab, &screen.i6EnginePrefab,
                                                    &screen.v6EnginePrefab, &screen.v8EnginePrefab}) {
        SceneObject& holder = AddExhibit(stage, "Engine", *prefab, 1.15f, 112);
        holder.SetLocalPosition(kDown * 0.16f);
        // At 12 degrees per second a full turn takes 30 seconds.
        holder.Add<RotateObject>().rotation = kUp * kTurntableDegreesPerSecond;
        Instantiate(*parts.GetEnginePrefab(static_cast<EngineType>(type++)), holder);
    }

    SceneObject& gearbox = AddExhibit(stage, "Gearbox", screen.transmissionPrefab, 1.f, 18);
    Model::Require("Garage/Gearbox")->AddTo(gearbox);
    gearbox.Require("Upper").Add<RotateObject>().rotation = kRight * 50.f;
    gearbox.Require("Lower").Add<RotateObject>().rotation = kRight * -50.f;

    for (int level = 0; level < kBrakesLevels; ++level) {
        // The new list element is filled at once, so its index equals the level.
        SceneObject& brake = AddExhibit(stage, "Brake", screen.brakesPrefabs.emplace_back(), 1.35f, -24);
        Model::Require(Format("Garage/Brake{}", level))->AddTo(brake);
        brake.Require("Disc").Add<RotateObject>().rotation = kForward * 30.f;
    }
    for (int type = 0; type < kTireTypes; ++type) {
        SceneObject& wheel = AddExhibit(stage, "Tire", screen.tirePrefabs.emplace_back(), 1.12f, -48);
        wheel.Add<RotateObject>().rotation = kRight * 25.f;
        Instantiate(*parts.GetTirePrefab(static_cast<TireType>(type)), wheel);
        // The rim group is 2 for off-road tyres, 0 for type 0 and 1 for the rest. The rim within
        // it wraps around: types 0 to 4 take rims 0, 1, 2, 3 and 0.
        const int group = static_cast<TireType>(type) == TireType::Offroad ? 2 : type > 0;
        Instantiate(*parts.GetRimPrefab(group, type % kRimsInGroup)->GetPrefab(), wheel);
    }
}

}  // namespace

void AddPartsDisplay(PerformanceScreenController& screen) {
    SceneObject& stage = SceneObject::Create("PartsDisplay");
    stage.SetPose(kStage, Euler(0, 200, 0));  // The way that the garage's own camera looks, and so lit alike.
    screen.engineTargetPos = screen.transmissionTargetPos = screen.brakesTargetPos = screen.tiresTargetPos = stage;
    screen.enginesDistance = screen.brakesDistance = screen.tiresDistance = kPartsApartMetres;

    const Quat tilt = Euler(12, 0, 0);
    // Offset and rotation share the tilt, so the offset counts along the camera's own axes: 0.38
    // to the right and 2.1 back. The exhibit therefore appears left of the middle, away from the
    // side panel.
    SceneObject& camera = stage.AddChild("CameraPos", tilt * Vec3{0.38f, 0.02f, -kCameraMetres}, tilt);
    screen.engineCameraPos = screen.gearboxCameraPos = screen.brakesCameraPos = screen.tiresCameraPos =
        screen.driveTypeCameraPos = camera;
    // As a child of the camera position it keeps filling the view, 4.2 metres ahead and thus 2.1
    // behind the exhibit.
    screen.performanceBGCanvas = camera.AddChild("Backdrop", {-0.75f, 0, 2 * kCameraMetres});
    AddBackdrop(*screen.performanceBGCanvas);
    AddModels(stage, screen);
}

}  // namespace ct
