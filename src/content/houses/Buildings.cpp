/*
 * Builds the shop and the gym from their models, and supplies the steps that other buildings
 * share. BuildVenue first lets AddModel add the model's nodes, then AddDoor find the exterior and
 * interior among them; that order is required. AddModel leaves the interior switched off, and
 * AddDoor puts the way in on the root but the way out inside the interior, so the latter is active
 * only along with it. The templates at the end tie each path to its builder.
 */
#include "content/houses/Buildings.h"

#include "content/characters/Figures.h"
#include "content/world/Props.h"
#include "game/character/CharacterLines.h"
#include "game/character/InventorySettings.h"
#include "game/character/MuscleTrainer.h"
#include "game/tools/SceneUtilities.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

constexpr Color kDoorGlow = Color::Hex(0x5cd6ff);
constexpr Color kActionGlow = Color::Hex(0xffb224);
constexpr float kHallFloorMetres = 0.05f;

SceneObject& AddMarker(SceneObject& parent, std::string name, Vec3 place, float yaw, std::string tag, Color color) {
    SceneObject& marker = parent.AddChild(std::move(name), place, Euler(0, yaw, 0));
    Props::AddHalo(marker, color, 0.6f, 0.7f);
    Props::AddTrigger(marker, std::move(tag), {1.5f, 2, 1.5f});
    return marker;
}

/// Returns its interior.
SceneObject& BuildVenue(SceneObject& root, const std::string& path, const char* sign, Line legend, const char* icon) {
    const std::shared_ptr<Model> model = Model::Require(path);
    const float front = model->data.extras["front"].Float();
    Buildings::AddModel(root, *model, {16, 12});
    const InteractiveBuilding& building = Buildings::AddDoor(root, {0, kHallFloorMetres, front}, legend, icon);
    Props::AddText(*building.exterior, sign, {0, 4.45f, front + 0.62f}, {8.6f, 1.5f}, kWhite);
    // The interior's sign hangs at the end opposite the door: with `front` at 6, this one is at z
    // = -5.98 and the outer one at 6.62.
    Props::AddText(*building.interior, sign, {0, 3.05f, 0.02f - front}, {8, 0.5f}, kWhite);
    auto& lightmap = root.Require("Hall").Add<LightmapApplier>();
    lightmap.targetRenderer = lightmap.Get<Renderer>();
    lightmap.lightmapLight = Texture::Load(path + "Light");
    return *building.interior;
}

void BuildShop(SceneObject& root) {
    SceneObject& interior = BuildVenue(root, "Buildings/Shop", "CORNER MART", CharacterLines::kShop, "icon:cart");
    SceneObject& counter = AddMarker(interior, "Counter", {0, kHallFloorMetres, -2.2f}, 180, "Shop", kActionGlow);
    auto& shop = counter.Add<ShopInGame>();
    // Only names are kept, taken once when the shop is built.
    for (const InventoryProp& prop : InventorySettings::Shared().propsList) shop.propsForSale.push_back(prop.name);
    AddFigure(interior.AddChild("Shopkeeper", {0.4f, kHallFloorMetres, -4.3f}), "Characters/Pedestrian1");
}

void AddBench(SceneObject& parent, int id, Vec3 place) {
    constexpr float kSeenMetres = 25, kShoulderZ = -0.12f;
    SceneObject& object = parent.AddChild("Bench", place);
    Model::Require("Buildings/Bench")->AddTo(object);
    auto& pad = object.Add<BoxCollider>();
    pad.size = {0.4f, 0.9f, 1.3f};
    auto& bench = object.Add<MuscleTrainer>();
    bench.muscleTrainerId = id;
    bench.boneInfos = LyingPose();
    bench.pelvisPos = object.AddChild("Pelvis", {0, 0.56f, 0.35f}, Euler(-90, 0, 0));
    bench.barbell = object.Require("Barbell");
    // Taken from where the model puts the barbell, so a changed model moves the rest with it.
    bench.barbellUnusedPos = object.AddChild("BarRest", bench.barbell->LocalPosition());
    bench.barbellLowerPos = object.AddChild("BarLow", {0, 0.8f, kShoulderZ});
    bench.barbellUpperPos = object.AddChild("BarHigh", {0, 1.13f, kShoulderZ});
    // The grips are children of the barbell and so travel with it, while the elbow targets below
    // belong to the bench and stay put.
    bench.leftHandTarget = bench.barbell->AddChild("LeftGrip", {-0.32f, -0.08f, 0}, Euler(180, 0, 0));
    bench.rightHandTarget = bench.barbell->AddChild("RightGrip", {0.32f, -0.08f, 0}, Euler(180, 0, 0));
    bench.leftHandPole = object.AddChild("LeftElbow", {-1, 0.2f, 0.2f});
    bench.rightHandPole = object.AddChild("RightElbow", {1, 0.2f, 0.2f});
    bench.camPos = object.AddChild("View", {1.35f, 1.7f, 1.75f}, Euler(24, 217, 0));
    bench.enterMarker = AddMarker(object, "Marker", {0, 0, 1.7f}, 180, "MuscleTrainerEntrance", kActionGlow);
    // Runs after everything has been added, so that the marker's renderers get the draw distance
    // too.
    for (const Ref<Renderer>& renderer : object.GetAllInChildren<Renderer>()) {
        renderer->drawDistance = kSeenMetres;
        // Seen with the rooms around it; its pad and its marker keep their layers for the triggers.
        if (!renderer->Get<Collider>()) renderer->Object().SetLayer(Layer::kHouseInterior);
    }
}

void BuildGym(SceneObject& root) {
    BuildVenue(root, "Buildings/Gym", "IRON GYM", CharacterLines::kGym, "icon:dumbbell");
    // Not part of the interior: other players lie down on them while this one is outside.
    AddBench(root, 0, {-2, kHallFloorMetres, -2});
    AddBench(root, 1, {2, kHallFloorMetres, -2});
}

const TemplateEntry kShop("Buildings/Shop", BuildShop);
const TemplateEntry kGym("Buildings/Gym", BuildGym);

}  // namespace

void Buildings::AddModel(SceneObject& root, const Model& model, Vec2 footprint) {
    for (const Ref<SceneObject>& node : model.AddTo(root)) {
        if (node->name != "Collider") continue;
        // The mesh has to be taken over before the renderer that holds it is destroyed.
        node->Add<MeshCollider>().mesh = node->Get<MeshRenderer>()->mesh;
        DestroyNow(node->Get<MeshRenderer>());
    }
    // The layer is set before AddDoor hangs the exit marker in here, so this pass does not reach
    // that marker.
    root.Require("Interior").SetLayerOfSubtree(Layer::kHouseInterior);
    root.Require("Interior").SetActive(false);
    // The interior has just been switched off, so its renderers are found only with inactive
    // objects included.
    for (const Ref<Renderer>& renderer : root.Require("Interior").GetAllInChildren<Renderer>(Inactive::Include))
        renderer->castShadows = renderer->receiveShadows = false;

    SceneObject& shadow = root.Require("Exterior").AddChild("Shadow", kUp * 0.02f, Euler(90, 0, 0));
    // A quarter larger than the building, plus 1, so that it shows all around: a footprint of 16
    // by 12 gives 21 by 16.
    shadow.SetLocalScale({footprint * 1.25f + 1.f, 1});
    auto& renderer = shadow.Add<MeshRenderer>();
    renderer.mesh = Mesh::Quad();
    renderer.materials = {Material::Create("Transparent", {0.02f, 0.06f, 0.1f, 0.5f})};
    renderer.materials[0]->SetTexture("_MainTex", Texture::Load("Props/Shadow"));
}

InteractiveBuilding& Buildings::AddDoor(SceneObject& root, Vec3 door, Line legend, Sprite mapSprite) {
    auto& building = root.Add<InteractiveBuilding>();
    building.exterior = root.Require("Exterior");
    building.interior = root.Require("Interior");
    // Either way the player arrives a little beyond the marker, so that the camera has room behind them.
    SceneObject& entrance =
        AddMarker(root, "EnterMarker", door + Vec3{0, -0.04f, 1.3f}, 0, "BuildingEntrance", kDoorGlow);
    // With yaw 0 forward is +z, so this lies 1.3 + 1.9 = 3.2 in front of the door. The exit's
    // marker is turned by 180, so its mark lies 1.1 + 1.3 = 2.4 inside.
    building.enterMark = entrance.AddChild("EnterMark", kForward * 1.9f);
    Props::AddTrigger(*building.enterMark, "BuildingEntrance", {1.5f, 2, 1.6f});
    SceneObject& exit =
        AddMarker(*building.interior, "Doormat", door - kForward * 1.1f, 180, "BuildingExit", kDoorGlow);
    building.exitMark = exit.AddChild("ExitMarker", kForward * 1.3f);
    Props::AddTrigger(*building.exitMark, "BuildingExit", {1.5f, 2, 1});
    // Ids count from one: index 0 is stored as 1.
    building.legendCaptionStringId = legend.index + 1;
    building.mapSprite = std::move(mapSprite);
    return building;
}

}  // namespace ct
