/*
 * Turns the models of two folders into props that can be placed. One path list serves both the
 * template entries and the catalogues, so a catalogue asks for its templates by the paths they are
 * registered under. Both builders call AddBody before AddShadow, because the shadow is sized from
 * the body's mesh. A garden prop with a snap length then has the trigger from AddBody recut, and
 * gains a snap point at each end.
 */
#include "content/houses/Props.h"

#include "platform/physics/Collider.h"
#include "platform/render/Model.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

constexpr std::string_view kFurnitureFolder = "Props/Furniture/", kGardenFolder = "Props/Garden/";
constexpr float kFlatMetres = 0.1f;       // Anything lower is walked over, and other things may stand on it.
constexpr float kLeewayMetres = 0.05f;    // Things may stand this much too close.
constexpr float kFenceEndMetres = 0.14f;  // Left out of a fence's trigger, so that fences can meet at a corner.

// Cuts off the leading "Models/" and the extension: "Models/Props/Garden/Bench.ext" becomes
// "Props/Garden/Bench".
std::vector<std::string> PathsIn(std::string_view folder) {
    constexpr std::string_view kModels = "Models/";
    std::vector<std::string> paths;
    for (const std::string& file : Resources::FilesUnder(Format("{}{}", kModels, folder)))
        paths.push_back(file.substr(kModels.size(), file.rfind('.') - kModels.size()));
    return paths;
}

std::vector<HousePropPrefab> CatalogueOf(std::string_view folder) {
    std::vector<HousePropPrefab> catalogue;
    for (const std::string& path : PathsIn(folder)) catalogue.push_back({Resources::Template(path), path, path});
    return catalogue;
}

/// The model, solid unless it is flat, with the trigger that finds obstacles and takes taps.
MeshRenderer& AddBody(SceneObject& root, const Model& model, std::string_view obstacleTag) {
    SceneObject& body = *model.AddTo(root).front();
    MeshRenderer& renderer = *body.Get<MeshRenderer>();
    const Bounds bounds = renderer.mesh->LocalBounds();
    auto& trigger = root.Add<BoxCollider>();
    trigger.isTrigger = true;
    // The leeway comes off both sides, so a 1 m wide model gets a 0.9 m trigger. The lower limit
    // keeps thin models from getting a zero or negative size: 0.08 m would give -0.02 and becomes
    // 0.05.
    trigger.size = glm::max(bounds.Size() - 2 * kLeewayMetres, Vec3{kLeewayMetres});
    // The underside is always 0.05 m above the root, clear of the ground: a height of 0.9 spans
    // 0.05 to 0.95.
    trigger.center = {bounds.Center().x, kLeewayMetres + trigger.size.y / 2, bounds.Center().z};
    root.SetLayer(Layer::kProp);
    // A flat prop keeps its trigger but gets neither the obstacle tag nor a solid collider.
    if (bounds.max.y < kFlatMetres) return renderer;
    root.tag = obstacleTag;
    body.Add<MeshCollider>().mesh = renderer.mesh;
    return renderer;
}

MeshRenderer& AddShadow(SceneObject& root, const MeshRenderer& body) {
    // Weak, so the material is shared while some prop's shadow uses it and goes when the last one
    // does. The next call then creates it again.
    static std::weak_ptr<Material> shared;
    std::shared_ptr<Material> material = shared.lock();
    if (!material) {
        // The owning pointer is assigned first; the weak one alone would not keep the new material
        // alive.
        shared = material = Material::Create("Transparent", kBlack.WithAlpha(0.5f));
        material->name = "PropShadow";
        material->SetTexture("_MainTex", Texture::Load("Props/Shadow"));
    }
    const Bounds bounds = body.mesh->LocalBounds();
    SceneObject& object = root.AddChild("Shadow", {bounds.Center().x, 0.012f, bounds.Center().z}, Euler(90, 0, 0));
    // The quad is turned to lie flat, so its local y runs along the model's z. A 1 by 2 m model
    // gets a shadow of 1.47 by 2.59 m.
    object.SetLocalScale({Vec2(bounds.Size().x, bounds.Size().z) * 1.12f + 0.35f, 1});
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = Mesh::Quad();
    renderer.materials = {material};
    return renderer;
}

void BuildFurniture(SceneObject& root, const std::string& path) {
    auto& prop = root.Add<FurnitureProp>();
    MeshRenderer& body = AddBody(root, *Model::Require(path), FurnitureProp::kObstacleTag);
    body.Object().SetLayer(Layer::kHouseInterior);  // Seen with the rooms, by the camera indoors.
    prop.meshRenderer = body;
    prop.shadowRenderer = AddShadow(root, body);
}

void BuildGardenProp(SceneObject& root, const std::string& path) {
    const std::shared_ptr<Model> model = Model::Require(path);
    auto& prop = root.Add<GardenProp>();
    prop.shadow = AddShadow(root, AddBody(root, *model, GardenProp::kObstacleTag));
    const float length = model->data.extras["snapLength"].Float();
    if (length == 0) return;
    BoxCollider& trigger = *root.Get<BoxCollider>();
    // A 2 m fence gets a trigger 1.72 m long, leaving 0.14 m free at each end. Its height and
    // centre stay as AddBody set them.
    trigger.size = {length - 2 * kFenceEndMetres, trigger.size.y, 1.7f * kFenceEndMetres};
    // The points lie on the root's x axis at half the length either way, so at -1 and 1 m for a 2
    // m fence.
    for (const float side : {-0.5f, 0.5f}) {
        auto& point = root.AddChild("SnapPoint", kRight * (length * side)).Add<SphereCollider>();
        point.isTrigger = true;
        point.radius = kLeewayMetres;
        prop.snapPoints.emplace_back(point);
    }
}

// Nothing refers to these two objects by name; constructing them is what hands over the path lists
// and builders.
const TemplateEntry kFurniture([] { return PathsIn(kFurnitureFolder); }, BuildFurniture);
const TemplateEntry kGardenProps([] { return PathsIn(kGardenFolder); }, BuildGardenProp);

}  // namespace

std::vector<HousePropPrefab> FurnitureCatalogue() { return CatalogueOf(kFurnitureFolder); }
std::vector<HousePropPrefab> GardenCatalogue() { return CatalogueOf(kGardenFolder); }

}  // namespace ct
