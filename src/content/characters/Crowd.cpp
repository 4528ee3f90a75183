/*
 * Builds the templates of the pedestrians and lays out the footpaths they walk. The templates are
 * registered by path, and the manager of the footpaths collects the same paths as its prefabs. The
 * first call to AddFootpath creates that manager, and each call adds one route as a child of its
 * object.
 */
#include "content/characters/Crowd.h"

#include "content/characters/Figures.h"
#include "game/world/Pedestrian.h"
#include "game/world/PedestriansManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CapsuleMover.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

constexpr int kModels = 4;

void BuildPedestrian(SceneObject& root, const std::string& path) {
    Pedestrian& pedestrian = root.Add<Pedestrian>();
    // The template and its figure lie in different folders: "Pedestrians/Pedestrian2" uses the
    // model "Characters/Pedestrian2". Only the last character is carried over, so ids are limited
    // to one digit.
    pedestrian.anim = AddFigure(root, Format("Characters/Pedestrian{}", path.back()));
    const Ref<Renderer> body = root.Require("Body").Get<Renderer>();
    body->properties.SetColor("_ClothColor", Color::Hex(0xe8a030));
    body->drawDistance = 100;
    const Ref<Renderer> shadow = AddBlobShadow(root).Get<Renderer>();
    shadow->drawDistance = 40;
    // Each entry holds a renderer and two materials. The body pairs its own with a fading one; the
    // shadow gives the same material twice, so swapping them changes nothing. Both renderers need
    // at least one material here.
    pedestrian.renderers = {{body, body->materials.front(), Material::Create("LitFade")},
                            {shadow, shadow->materials.front(), shadow->materials.front()}};
    pedestrian.characterController = AddWalkersCapsule(root);
    root.SetLayerOfSubtree(Layer::kPedestrian);
}

std::vector<std::string> PedestrianPaths() {
    std::vector<std::string> paths;
    paths.reserve(kModels);
    for (int id = 0; id < kModels; ++id) paths.push_back(Format("Pedestrians/Pedestrian{}", id));
    return paths;
}

const TemplateEntry kPedestrians(PedestrianPaths, BuildPedestrian);

SceneObject& Footpaths() {
    // Kept between calls, so all footpaths share one manager. When the reference no longer holds
    // an object, the next call builds a new one and fills its prefabs again.
    static Ref<SceneObject> ofThisScene;
    if (ofThisScene) return *ofThisScene;
    ofThisScene = SceneObject::Create("Footpaths");
    PedestriansManager& manager = ofThisScene->Add<PedestriansManager>();
    for (const std::string& path : PedestrianPaths()) manager.pedestrianPrefabs.push_back(Resources::Template(path));
    return *ofThisScene;
}

}  // namespace

void AddFootpath(std::vector<Vec3> points, bool open) {
    PedestrianRoute& route = Footpaths().AddChild("Footpath").Add<PedestrianRoute>();
    route.points = std::move(points);
    route.oneWay = open;
    route.finishedDrawing = true;
    route.width = 0.5f;
    // Comes last, as the route must already have its points before others can be put between them.
    route.AddIntermediateWaypoints();
}

}  // namespace ct
