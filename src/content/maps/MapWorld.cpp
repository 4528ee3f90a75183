#include "content/maps/MapWorld.h"

#include "content/tools/Scenery.h"
#include "game/gameplay/SunController.h"
#include "game/tools/SceneUtilities.h"
#include "game/vehicle/BreakablePole.h"
#include "game/vehicle/CustomReflectionZone.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Effects.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"

namespace ct {
namespace {

constexpr float kMarkingsSeenMetres = 140;
constexpr float kDetailsSeenMetres = 110;
constexpr float kFoliageSeenMetres = 200;
constexpr float kLampsSeenMetres = 120;
constexpr float kSignsSeenMetres = 220;

/// It is smooth and covers half the screen, so it does without mipmaps: they would cost memory, and time on each pixel.
/// It holds how much of the sky's and of the sun's light reaches the ground, in two bytes a texel.
constexpr TextureOptions kLightmap{.mipmaps = false, .redAndGreen = true};

std::string LightmapPath(const std::string& sceneName) { return Format("Maps/{}/Light", sceneName); }

std::shared_ptr<Texture> LoadLightmap(const std::string& path) {
    std::shared_ptr<Texture> texture = Texture::Load(path, kLightmap);
    if (!texture) throw TracedError(Format("There is no lightmap \"{}\"", path));
    return texture;
}

void AddLight(const Model& map) {
    Environment& air = Graphics::SceneEnvironment();
    air.ambientSky = {0.66f, 0.7f, 0.78f};
    air.ambientEquator = {0.74f, 0.75f, 0.8f};
    air.ambientGround = {0.58f, 0.56f, 0.52f};
    air.fogDensity = 0.00085f;
    SceneObject& sun = SceneObject::Create("Sun");
    sun.SetEulerAngles(PointOf(map.data.extras["sun"]));
    Light& light = sun.Add<Light>();
    light.color = {1, 0.9f, 0.68f};
    light.intensity = 0.54f;
    sun.Add<SunController>().light = light;
}

void AddNode(SceneObject& town, const Model& map, const ModelNode& node, const std::shared_ptr<Texture>& light) {
    SceneObject& object = town.AddChild(node.name, node.position, node.rotation);
    const bool floor = node.name == "Floor" || node.name == "Ground";
    object.SetLayer(floor ? Layer::kGround : Layer::kDefault);
    object.isStatic = node.name != "Spinner";
    if (node.name == "Floor" || node.name == "Walls") {
        auto& collider = object.Add<MeshCollider>();
        collider.mesh = map.meshes[node.mesh];
        collider.material.name = node.extras["surface"].String();
        // Only hit, never drawn: the model gives them a normal, a texture coordinate and a colour on every corner,
        // which nothing reads.
        MeshData& shape = collider.mesh->Edit();
        shape = {.name = std::move(shape.name),
                 .positions = std::move(shape.positions),
                 .indices = std::move(shape.indices),
                 .subMeshes = std::move(shape.subMeshes)};
        // Tens of milliseconds each, made while the rest of the map is built rather than before its first query.
        collider.Prepare();
        return;
    }
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = map.meshes[node.mesh];
    renderer.mesh->KeepOnDeviceOnly();  // Only drawn: the ground and the walls that are hit have meshes of their own.
    // Most of a square's faces come in order of place, and a view reaches few of them.
    if (node.name != "Spinner") renderer.mesh->DrawInPieces();
    for (const int material : node.materials) renderer.materials.push_back(map.materials[material]);
    renderer.drawDistance = node.name == "Markings"  ? kMarkingsSeenMetres
                            : node.name == "Details" ? kDetailsSeenMetres
                            : node.name == "Foliage" ? kFoliageSeenMetres
                                                     : kInfinity;
    if (node.name == "Spinner") object.Add<RotateObject>().rotation = PointOf(node.extras["spin"]);
    if (node.name == "Water") renderer.castShadows = renderer.receiveShadows = false;
    if (node.name != "Ground" && node.name != "Markings") return;
    renderer.castShadows = false;
    auto& applier = object.Add<LightmapApplier>();
    applier.targetRenderer = renderer;
    applier.lightmapLight = light;
    for (const Json& color : map.data.extras["lightmapLights"]) {
        const Vec3 rgb = PointOf(color);
        applier.lightmapLights.push_back({rgb.r, rgb.g, rgb.b});
    }
}

void AddWoods(const Model& map) {
    // Trunks are solid only over something on the default layer, which the ground is not on.
    constexpr float kBedrockDepthMetres = 60;
    auto& bedrock = SceneObject::Create("Bedrock").Add<BoxCollider>();
    bedrock.center = kDown * kBedrockDepthMetres;
    bedrock.size = Vec3{2, 0, 2} * map.data.extras["reach"].Float() + kUp;

    BillboardForest& forest = AddForest();
    for (const Json& tree : map.data.extras["trees"]) forest.AddTreeIndex(PointOf(tree), tree[3].Int());
    forest.Rebuild();
}

void AddStreetLamps(const Model& map) {
    const std::shared_ptr<Model> model = Model::Require("Town/Lamp");
    SceneObject& all = SceneObject::Create("StreetLamps");
    for (const MapMark& mark : MarksOf(map, "lamps")) {
        SceneObject& lamp = all.AddChild("StreetLamp", mark.at, Euler(0, mark.yaw, 0));
        lamp.SetLayer(Layer::kProp);
        auto& renderer = lamp.Add<MeshRenderer>();
        renderer.mesh = model->meshes[0];
        renderer.materials = {model->materials[0]};
        renderer.drawDistance = kLampsSeenMetres;
        auto& collider = lamp.Add<BoxCollider>();
        collider.size = {0.3f, 6.6f, 0.3f};
        collider.center = kUp * (collider.size.y / 2);
        lamp.Add<BreakablePole>().AddRb();
    }
}

void AddSignsAndGlows(const Model& map) {
    for (const MapMark& mark : MarksOf(map, "signs")) {
        auto& sign = mark.AddObject("Sign").Add<TextMesh>();
        sign.text = mark.entry["text"].String();
        sign.height = mark.entry["height"].Float();
        sign.maxWidth = mark.entry["width"].Float();
        sign.drawDistance = kSignsSeenMetres;
        ReadJson(mark.entry["color"], sign.color);
    }
    for (const MapMark& mark : MarksOf(map, "flickeringLamps")) {
        auto& lamp = mark.AddObject("WorkshopLamp").Add<Light>();
        lamp.kind = Light::Kind::Point;
        lamp.range = 10;
        lamp.Object().Add<LightFlicker>().flickerIntensity = 0.25f;
    }
    std::vector<Vec3> flares;
    for (const MapMark& mark : MarksOf(map, "flares")) flares.push_back(mark.at);
    AddFlares(flares);
}

void AddTunnelZones(const Model& map) {
    auto& zone = SceneObject::Create("Tunnels").Add<CustomReflectionZone>();
    zone.probe = Texture::LoadCube("Town/TunnelReflection");
    zone.strength = 0.3f;
    zone.disableSun = zone.useCustomLutValues = true;
    zone.brightness = -0.08f;
    zone.contrast = 0.15f;
    zone.saturation = -0.15f;
    for (const MapMark& mark : MarksOf(map, "tunnels")) {
        SceneObject& piece = mark.AddObject("Zone", kUp * (mark.size.y / 2));
        piece.SetParent(zone.Object());
        piece.tag = "ReflectionZone";
        auto& trigger = piece.Add<BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = mark.size;
    }
}

}  // namespace

Vec3 PointOf(const Json& numbers) { return {numbers[0].Float(), numbers[1].Float(), numbers[2].Float()}; }

MapMark::MapMark(const Json& entry)
    : entry(entry), at(PointOf(entry["at"])), yaw(entry["yaw"].Float()), size(PointOf(entry["size"])) {}

SceneObject& MapMark::AddObject(std::string name, Vec3 offset, float turn) const {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetPose(at + Euler(0, yaw, 0) * offset, Euler(0, yaw + turn, 0));
    return object;
}

std::vector<MapMark> MarksOf(const Model& map, std::string_view list) {
    return {map.data.extras[list].begin(), map.data.extras[list].end()};
}

void ReadMapWorldAhead(const std::string& sceneName) {
    Model::ReadAhead("Maps/" + sceneName);
    // Decoding it takes 110 ms on another thread, which the first frame that drew the map could wait for.
    if (const std::shared_ptr<Texture> light = Texture::Load(LightmapPath(sceneName), kLightmap))
        Scenes::KeepForNextScene(light);
}

std::shared_ptr<Model> AddMapWorld(const std::string& sceneName) {
    // Decoded on another thread while the model is read, when nothing has read either ahead.
    const std::shared_ptr<Texture> light = LoadLightmap(LightmapPath(sceneName));
    std::shared_ptr<Model> map = Model::Require("Maps/" + sceneName);
    AddLight(*map);
    SceneObject& town = SceneObject::Create("Town");
    town.Add<CarReflectionInfo>().probe = Texture::LoadCube(Format("Maps/{}/Reflection", sceneName));
    for (const ModelNode& node : map->data.nodes) AddNode(town, *map, node, light);
    AddWoods(*map);
    AddStreetLamps(*map);
    AddSignsAndGlows(*map);
    AddTunnelZones(*map);
    return map;
}

}  // namespace ct
