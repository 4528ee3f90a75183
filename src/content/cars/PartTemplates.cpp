// Every model under "CarParts" is a template of the same path; its folder says what kind of part it is.

#include "game/vehicle/CarFittings.h"
#include "game/vehicle/EngineRotators.h"
#include "game/vehicle/Flashers.h"
#include "platform/audio/Audio.h"
#include "platform/render/Effects.h"
#include "platform/render/Light.h"
#include "platform/render/Model.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

// Both distances below are in metres; BuildPart gives the first to every renderer it finds in a
// part, and TakeCoarseTwin sets the second only where a coarse mesh exists.
constexpr float kDrawDistance = 150;  // m.
constexpr float kCoarseFrom = 12;     // m; as the car's own middle meshes.
constexpr float kBeltSpeed = -6;      // Textures per second.

// Matches the whole name exactly and leaves out the root itself, which Walk also visits. When
// nothing matches, the list is simply empty, where Require would insist on the node.
std::vector<Ref<SceneObject>> AllNamed(SceneObject& root, std::string_view name) {
    std::vector<Ref<SceneObject>> found;
    root.Walk([&](SceneObject& object) {
        if (&object != &root && object.name == name) found.emplace_back(object);
    });
    return found;
}

Flare& AddFlare(SceneObject& place, Color color) {
    auto& flare = place.Add<Flare>();
    flare.color = color;
    // At zero brightness a freshly built part shows no light until something raises it.
    flare.brightness = 0;
    return flare;
}

void AddPoliceFlasher(SceneObject& root) {
    auto& flasher = root.Add<PoliceFlasher>();
    flasher.leftFlare = AddFlare(root.Require("LeftFlare"), {1, 0.1f, 0.1f});
    flasher.rightFlare = AddFlare(root.Require("RightFlare"), {0.15f, 0.35f, 1});
    flasher.sirenClip0 = AudioClip::Load("Car/Siren");
    flasher.sirenClip1 = AudioClip::Load("Car/SirenAlt");
    auto& siren = root.Add<AudioSource>();
    siren.loop = true;
    siren.volume = 0.5f;
    siren.spatialBlend = 1;
    siren.minDistance = 12;
    siren.maxDistance = 160;
    // The source is handed over without a clip: the flasher holds both siren clips next to it.
    flasher.sirenSource = siren;
}

void AddTaxiSign(SceneObject& root) {
    root.Add<TaxiFlasher>().flare = AddFlare(root.Require("Flare"), {1, 0.8f, 0.25f});
    // A half turn sets the front text the other way round from its modelled pose, while the rear
    // one keeps its own.
    root.Require("FrontText").SetLocalEulerAngles({0, 180, 0});
    for (const char* side : {"FrontText", "RearText"}) {
        auto& text = root.Require(side).Add<TextMesh>();
        text.text = "TAXI";
        text.height = 0.14f;
    }
}

// The nodes of the model choose the engine type: a single CrankshaftCenter makes an inline engine,
// and without it both the left and the right centre are required. The base pointer lets the lists
// shared by both types be filled once, after the choice.
void AddRotator(SceneObject& root, const Model& model) {
    EngineRotator* rotator = nullptr;
    if (const Ref<SceneObject> crank = root.Find("CrankshaftCenter")) {
        auto& inlineEngine = root.Add<i4EngineRotator>();
        inlineEngine.crankshaftCenter = crank;
        rotator = &inlineEngine;
    } else {
        auto& vee = root.Add<V6EngineRotator>();
        vee.crankshaftCenterLeft = root.Require("CrankshaftCenterLeft");
        vee.crankshaftCenterRight = root.Require("CrankshaftCenterRight");
        rotator = &vee;
    }
    rotator->pulleys = AllNamed(root, "Pulley");
    rotator->rods = AllNamed(root, "Rod");
    rotator->pistons = AllNamed(root, "Piston");
    rotator->beltMaterials = {{model.FindMaterial("Belt"), {kBeltSpeed, 0}}};
}

/// A part that is one mesh carries it on its root, where the car looks for it.
void HoistRenderer(SceneObject& root, SceneObject& node) {
    auto& renderer = root.Add<MeshRenderer>();
    renderer.mesh = node.Get<MeshRenderer>()->mesh;
    renderer.materials = node.Get<MeshRenderer>()->materials;
    // Only the mesh and materials have moved to the root, not the node's own pose, so the mesh has
    // to be modelled relative to the root. The node goes at once, or the part would be drawn
    // twice.
    DestroyNow(&node);
}

/// The renderer of `target` draws the mesh of the node `twin`, a coarser copy of its own, from farther away.
void TakeCoarseTwin(SceneObject& root, SceneObject& target, std::string_view twin) {
    // The twin is optional; without one the renderer keeps its single mesh at all distances.
    const Ref<SceneObject> node = root.Find(twin);
    if (!node) return;
    auto& renderer = *target.Get<MeshRenderer>();
    renderer.coarseMesh = node->Get<MeshRenderer>()->mesh;
    renderer.coarseFrom = kCoarseFrom;
    // Left in place, the twin would be drawn on top of the finer mesh.
    DestroyNow(&*node);
}

// The steps depend on their order. A rim's mesh must be hoisted before its coarse twin is taken,
// because that step reads the renderer on the root. Draw distances come after both, so they reach
// the renderers that remain.
void BuildPart(SceneObject& root, const std::string& path) {
    const std::shared_ptr<Model> model = Model::Require(path);
    model->AddTo(root);
    // A plain prefix test on the path, so "RoofRacks/Police" matches each model whose name begins
    // that way, whatever follows.
    const auto in = [&](std::string_view folder) { return path.starts_with(Format("CarParts/{}", folder)); };
    // Models without such a node, such as those made of several named parts, keep their renderers
    // where they are.
    if (const Ref<SceneObject> node = root.Find(in("Rims/") ? "Rim" : "Part")) HoistRenderer(root, *node);
    if (in("Rims/")) TakeCoarseTwin(root, root, "CoarseRim");
    if (in("Tires/")) TakeCoarseTwin(root, root.Require("Tire"), "CoarseTire");
    for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>()) renderer->drawDistance = kDrawDistance;

    if (in("Rims/")) root.Add<Rim>().FindRenderer();
    if (in("Tires/")) root.Add<TireController>().sizeBone = root.Require("SizeBone");
    if (in("Mufflers/")) root.Add<Muffler>().exhaustPoints = AllNamed(root, "Outlet");
    if (in("RoofRacks/Police")) AddPoliceFlasher(root);
    if (in("RoofRacks/Taxi")) AddTaxiSign(root);
    if (in("Engines/")) AddRotator(root, *model);
}

// Cuts the leading folder and the extension: in "Models/CarParts/Rims/Rim1.bin" the prefix takes 7
// characters and the last dot is at 25, so the 18 characters between give "CarParts/Rims/Rim1".
// BuildPart's folder tests rely on this form.
std::vector<std::string> PartPaths() {
    constexpr std::string_view kModels = "Models/";
    std::vector<std::string> paths;
    for (const std::string& file : Resources::FilesUnder("Models/CarParts/"))
        paths.push_back(file.substr(kModels.size(), file.rfind('.') - kModels.size()));
    return paths;
}

const TemplateEntry kParts(PartPaths, BuildPart);

}  // namespace
}  // namespace ct
