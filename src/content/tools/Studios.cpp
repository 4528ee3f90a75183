// Small scenes for the editor, in each of which one tool can be tried.

#include "content/tools/Studios.h"

#include "content/characters/Figures.h"
#include "content/houses/Props.h"
#include "content/tools/Scenery.h"
#include "game/character/CharacterComponents.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tools.h"
#include "game/foundation/ToolsSpawn.h"
#include "game/menu/ChildCamera.h"
#include "game/stickers/CarStickers.h"
#include "game/tools/AuthoringTools.h"
#include "game/tools/BillboardFlares.h"
#include "game/tools/CharacterPickers.h"
#include "game/tools/MeshSplit.h"
#include "game/tools/SceneUtilities.h"
#include "game/tools/TestScripts.h"
#include "game/tools/VideoCapture.h"
#include "game/vehicle/EngineSoundController.h"
#include "platform/animation/Animator.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Effects.h"
#include "platform/render/Model.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Widget.h"

namespace ct {
namespace {

constexpr int kNetworkTestIndex = 20;  // It names the test's game version.
// Characters are numbered from 0, so the ids run from 0 to 4.
constexpr int kCharacters = 5;

// Returns the lens and not the object, so that a caller can change the background or, through
// Object(), add components that move or use the camera.
Camera& AddSunAndCamera(Vec3 eye, Vec3 target) {
    SceneObject& sun = SceneObject::Create("Sun");
    sun.SetEulerAngles({45, 155, 0});
    sun.Add<Light>().intensity = 0.55f;
    SceneObject& camera = SceneObject::Create("Camera");
    camera.SetPosition(eye);
    camera.LookAt(target);
    camera.Add<Screenshotter>();
    auto& lens = camera.Add<Camera>();
    lens.fieldOfView = 40;
    return lens;
}

/// It counts both as ground and as what trunks stand on.
void AddFloor(Color color) {
    constexpr float kSideMetres = 400;
    SceneObject& floor = SceneObject::Create("Floor");
    // The cube is one metre thick and is centred half a metre down, which puts its upper face at
    // height 0, where the scenes place their cars and figures.
    floor.SetPosition(kDown * 0.5f);
    floor.SetLocalScale({kSideMetres, 1, kSideMetres});
    // A second collider, centred 1.5 m down. The ground layer is set on the floor and not on this
    // child: trunks need a collider on the layer "Default", which the floor itself has left.
    // Without it the trees of the tree test would have no solid trunks.
    floor.AddChild("Bedrock", kDown).Add<BoxCollider>();
    floor.SetLayer(Layer::kGround);
    floor.Add<BoxCollider>();
    auto& renderer = floor.Add<MeshRenderer>();
    renderer.mesh = Mesh::Cube();
    renderer.materials = {Material::Create("Lit", color)};
}

/// The player's own car, stickers and all, as the garage would show it; a new player's gets a few to replay.
Ref<CarComponents> AddGarageCar(Vec3 place, Quat facing) {
    // An empty result means that the player has no such car to show, and the code below spawns a
    // plain one instead.
    if (const Ref<CarComponents> owned = Tools::SpawnGarageCar(SaveManager::SelectedCarId(), place, facing)) {
        // A kinematic body is not moved by gravity or by collisions, so the car stays exactly
        // where it was put.
        owned->rb()->SetKinematic(true);
        return owned;
    }
    const Ref<CarComponents> car = Tools::SpawnCar("Cars/Hatch", nullptr, place, facing);
    car->rb()->SetKinematic(true);
    CarStickersData stickers;
    // In order: the sticker's id, the spot on the car, the size, the colour, and whether it is
    // mirrored. The circle and the star share one spot, with the smaller star coming later in the
    // list.
    const std::tuple<const char*, Vec3, float, Color, bool> kLayers[] = {
        {"shapes.Circle", {0, 0.55f, 0.1f}, 0.55f, Color::Hex(0xffc21a), true},
        {"shapes.Star", {0, 0.55f, 0.1f}, 0.35f, Color::Hex(0xe5484d), true},
        {"shapes.Square", {0, 0.42f, 1.25f}, 0.25f, Color::Hex(0x1f62c9), false}};
    for (const auto& [guid, spot, size, color, mirror] : kLayers) {
        // The reference is to the layer on the heap and not to the vector's element, so it stays
        // good while the vector grows.
        auto& layer = *stickers.stickerLayers.emplace_back(std::make_shared<StickerLayer>());
        // Each layer needs an id of its own, apart from prefabGuid, which names the picture and
        // may occur in several layers.
        layer.layerGuid = Tools::GenerateRandomString(10);
        layer.prefabGuid = guid;
        // The projector stands 5 m out from the spot. For the circle at {0, 0.55, 0.1} that is {5,
        // 0.55, 0.1}, and the yaw of -90 in the next step makes it look back along -x at the car.
        layer.projPos = spot + kRight * 5.f;  // From the right, at the door.
        layer.projRot = Euler(0, -90, 0);
        layer.size = size, layer.color = color, layer.mirror = mirror;
    }
    // Handed over in one go, after the list is complete, so that the car replays all the layers
    // together.
    car->carStickers()->ImportData(stickers);
    return car;
}

// Spawns a playable character as a mere model. The components that are not facilities are switched
// off rather than removed, so the returned CharacterComponents can still be used to reach its
// parts.
Ref<CharacterComponents> AddModelCharacter(int id, Vec3 place) {
    SceneObject& character = Resources::Spawn(Format("Characters/Character{}", id), place);
    for (Component* part : character.Components()) {
        if (!part->IsFacility()) part->SetEnabled(false);  // Nobody plays it.
    }
    return character.Get<CharacterComponents>();
}

void BuildCaptureStudio() {
    AddFloor(Color::Hex(0x9aa0a8));
    // This object does two jobs: it carries the capture components, and, raised to 0.7 m, it is
    // the point the camera looks at and turns around.
    SceneObject& helpers = SceneObject::Create("Helpers");
    helpers.SetPosition(kUp * 0.7f);
    AddSunAndCamera({4, 2.2f, 8}, helpers.Position()).Object().Add<VideoCaptureCameraMovement>().rotationAnchor =
        helpers;

    auto& showcase = helpers.Add<VideoCaptureHelper>();
    for (const std::string& path : Resources::TemplatePaths()) {
        // The template is checked before anything is spawned, so a path under "Cars/" without a
        // rigid body, which is no whole car, costs nothing.
        if (!path.starts_with("Cars/") || !Resources::Template(path)->Get<RigidBody>()) continue;
        SceneObject& car = Resources::Spawn(path);
        car.Get<RigidBody>()->SetKinematic(true);
        // The cars all stand on the same spot, so just the first is left active. This must come
        // before the car joins the list, because it asks whether the list is still empty.
        car.SetActive(showcase.cars.empty());
        showcase.cars.emplace_back(car);
    }
    showcase.garageCar = AddGarageCar({-4.5f, 0, -5}, Euler(0, -60, 0));
    auto& recording = helpers.Add<VideoRecordingHelper>();
    recording.character = AddModelCharacter(0, {-2.6f, 0, 2});
    // Starts from 1, since character 0 is the one placed above. The other four share one place and
    // are all inactive.
    for (int id = 1; id < kCharacters; ++id)
        recording.characters.emplace_back(AddModelCharacter(id, {2.4f, 0, 0}))->Object().SetActive(false);
    for (const char* prop : {"Fountain", "Swing", "Gazebo"}) {
        recording.objectsToActivate.emplace_back(Resources::Spawn(Format("Props/Garden/{}", prop), {-1, 0, -6}))
            ->SetActive(false);
    }
}

/// Its figures at `x`, and its buttons in a column of `panels`.
void AddPicker(CharacterPicker& picker, float x, Widget panels) {
    // Everything below is sized by the pattern: a figure for each of its prefixes, and under the
    // figure a part for each slot and option.
    const CharacterPicker::Pattern& pattern = picker.pattern;
    // Wider for more buttons in a row, so that every name fits at a size one can read.
    const Widget panel =
        panels.Column(picker.Type().name, 6).Padding(10).Background().Flex(static_cast<float>(pattern.options + 2));
    const auto addButton = [](Widget row, const std::string& name) {
        constexpr float kNameSize = 20;  // The longest names are a dozen letters.
        return row.Button(name, name).Padding(2).Height(40).Flex().FontSize(kNameSize);
    };
    const Widget choice = panel.Row("Characters", 6);
    // The parts lie in one flat row, ordered by character, then slot, then option, and this
    // iterator walks it once. With 2 slots of 3 options, character 1, slot 0, option 2 is at (1 *
    // 2 + 0) * 3 + 2 = 8. The loops must keep this nesting, or the buttons will switch the wrong
    // parts.
    auto part = picker.parts.begin();
    for (size_t id = 0; id < pattern.partPrefixes.size(); ++id) {
        // All figures of one picker stand at the same place, one inside the other, so the picker
        // has to show one at a time.
        SceneObject& figure = picker.Object().AddChild(pattern.partPrefixes[id], kRight * x);
        AddFigure(figure, Format("Characters/Character{}", id));
        auto& setup = figure.Add<CharSetupHelper>();
        // The set-up is run by hand here and must follow AddFigure, which supplies the model it
        // works on. The parts are looked up by name after it.
        setup.Find();
        setup.OnEdited();
        for (const std::string& slot : pattern.slots) {
            for (int option = 0; option < pattern.options; ++option)
                *part++ = figure.Require(Format("{}{}", slot, option));
        }
        // A picker without character names gets no buttons for them, but its parts have been
        // collected by now all the same.
        if (pattern.characters.empty()) continue;
        picker.characters[id] = figure;
        picker.characterButtons[id] = addButton(choice, pattern.characters[id]);
    }
    // The buttons are stored by slot and then option, with no character in the order: one set
    // serves all the figures of the picker.
    auto button = picker.optionButtons.begin();
    for (const std::string& slot : pattern.slots) {
        const Widget row = panel.Row(slot, 6);
        // Parts are numbered from 0, but captions from firstButtonNumber. If that is 1, the part
        // "Hat0" belongs to the button "Hat1".
        for (int option = 0; option < pattern.options; ++option)
            *button++ = addButton(row, Format("{}{}", slot, option + pattern.firstButtonNumber));
    }
}

void BuildCharacterPickers() {
    AddFloor(Color::Hex(0x9aa0a8));
    AddSunAndCamera({0, 1.1f, 4.6f}, {0, 0.45f, 0});
    const Widget panels =
        Widget::Screen(SceneObject::Create("Canvas")).Row("Pickers").Size(1256, 204).At(Anchor::kBottom, {0, 12});
    // The camera looks along -z, so +x is on its left. Going from 1.9 down to -1.9 therefore puts
    // the figures in the same order, left to right, as their panels in the row.
    AddPicker(SceneObject::Create("Full").Add<CharaCustomFull>(), 1.9f, panels);
    AddPicker(SceneObject::Create("Pair").Add<CharaCustom>(), 0, panels);
    AddPicker(SceneObject::Create("Single").Add<CharCustom>(), -1.9f, panels);
}

void BuildThumbnailStudio() {
    Camera& camera = AddSunAndCamera({2.4f, 2.3f, 3.6f}, kUp * 0.7f);
    // The picture is cleared to a transparent colour, and there is no floor, so that a thumbnail
    // shows the prop alone with alpha around it.
    camera.background = Camera::Background::Color;
    camera.backgroundColor = kClear;
    camera.Object().Add<ScreenshotWithAlpha>();
    auto& helper = SceneObject::Create("Thumbnails").Add<FurnitureScreenshotHelper>();
    // Props are placed at the helper's own object, which stands at the origin, just below the
    // point the camera looks at.
    helper.place = helper.Object();
    helper.cam = camera;
    for (const HousePropPrefab& prop : FurnitureCatalogue()) helper.props.push_back(prop.path);
}

// There is no floor here, as the test is about spawning an object and not about driving it. The
// new object appears where the test's own object stands, at the origin.
void BuildNetworkTest() {
    AddSunAndCamera(kUp, kForward);
    auto& test = SceneObject::Create("NetworkTest").Add<NetworkTest>();
    test.prefab = "Cars/Hatch";
    test.spawnPos = test.Object();
}

void BuildSparkTest() {
    AddFloor(Color::Hex(0x30343c));
    AddSunAndCamera({0, 2, 5}, kUp * 0.6f);
    SceneObject& emitter = SceneObject::Create("Sparks");
    // Pitches the emitter so that its forward axis points straight up. The sparks leave in a wide
    // cone around it, and the gravity set below brings them down again.
    emitter.SetEulerAngles({-90, 0, 0});
    auto& sparks = emitter.Add<ParticleSystem>();
    sparks.materials = {Material::Create("Additive", Color::Hex(0xffc060))};
    sparks.startSpeed = {2, 6};
    sparks.startSize = {0.015f, 0.03f};
    sparks.coneAngle = 50;
    sparks.gravityScale = 1;
    sparks.stretch = 0.03f;
    // Added last, once the particle system on the same object is fully set up.
    emitter.Add<SparkEmitterTest>();
}

// Plants the same 81 trees twice, as models and as billboards, so that ForestTest can set one way
// of drawing against the other.
void BuildTreeTest() {
    constexpr int kRows = 9;
    constexpr float kApartMetres = 7;
    AddFloor(Color::Hex(0x7fb356));
    AddSunAndCamera({0, 14, 60}, {});
    SceneObject& modelled = SceneObject::Create("ModelledTrees");
    modelled.Add<StaticBatcher>();
    BillboardForest& forest = AddForest();
    const std::shared_ptr<Model> fir = Model::Require("Props/Garden/Fir");
    for (int i = 0; i < kRows * kRows; ++i) {
        // Whole-number division lays the trees out in a square around the origin, from -28 to 28
        // m. Tree 10 gives 10 % 9 - 4 = -3 and 10 / 9 - 4 = -3, and so stands at {-21, 0, -21}.
        const Vec3 place = Vec3(i % kRows - kRows / 2, 0, i / kRows - kRows / 2) * kApartMetres;
        SceneObject& tree = modelled.AddChild("Fir", place);
        tree.SetLocalScale(Vec3{3});
        fir->AddTo(tree);
        forest.AddTreeIndex(place, static_cast<int>(TreeKind::Pine));
    }
    // Planting just records the trees. Without this call after the last of them the forest would
    // stay empty.
    forest.Rebuild();
    auto& test = SceneObject::Create("ForestTest").Add<ForestTest>();
    test.regularModels = {modelled};
    test.billboardModels = {forest.Object()};
}

// These objects exist for their constructors, which tie a scene's name to its builder. The builder
// runs when the scene is opened, not here.
const SceneEntry kCaptureStudio("CaptureStudio", BuildCaptureStudio);
const SceneEntry kCharacterPickers("CharacterPickers", BuildCharacterPickers);
const SceneEntry kThumbnailStudio("ThumbnailStudio", BuildThumbnailStudio);
const SceneEntry kNetworkTest("NetworkTest", kNetworkTestIndex, BuildNetworkTest);
const SceneEntry kSparkTest("SparkTest", BuildSparkTest);
const SceneEntry kTreeTest("TreeTest", BuildTreeTest);

}  // namespace

// The span points into a static array, so it stays valid after the return and callers may keep it.
std::span<const ComponentType* const> LooseComponents() {
    // Made on first use: a kind of component is registered as the program starts, in no set order.
    static const ComponentType* const kLoose[] = {&ComponentType::Of<RandomizeScale>(),
                                                  &ComponentType::Of<AlignByGround>(),
                                                  &ComponentType::Of<ReplaceMaterial>(),
                                                  &ComponentType::Of<BonesReassign>(),
                                                  &ComponentType::Of<ReplaceWithPrefab>(),
                                                  &ComponentType::Of<MeshSplit>(),
                                                  &ComponentType::Of<StaticBatcher>(),
                                                  &ComponentType::Of<BillboardFlares>(),
                                                  &ComponentType::Of<ForestAtlasRenderer>(),
                                                  &ComponentType::Of<ForestFlaresRoot>(),
                                                  &ComponentType::Of<Brackenfell>(),
                                                  &ComponentType::Of<CharaCustomFull_new>(),
                                                  &ComponentType::Of<Custom>(),
                                                  &ComponentType::Of<FurnitureOnMouseDownHandler>(),
                                                  &ComponentType::Of<EngineSoundController>(),
                                                  &ComponentType::Of<ChildCamera>()};
    return kLoose;
}

}  // namespace ct
