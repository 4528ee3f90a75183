// The template "Cars/<name>" of each car: its model, its table in assets/data/Cars, and the wiring between the two.

#include "content/cars/CarChassis.h"
#include "content/cars/VisibleSuspension.h"
#include "content/characters/Figures.h"
#include "game/stickers/CarStickers.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarCameraSettings.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarDamage.h"
#include "game/vehicle/CarDataHolder.h"
#include "game/vehicle/CarDriverController.h"
#include "game/vehicle/CarExtras.h"
#include "game/vehicle/CarPerformance.h"
#include "game/vehicle/GaugeArrow.h"
#include "platform/physics/Collider.h"
#include "platform/render/Effects.h"
#include "platform/render/Light.h"
#include "platform/render/Model.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

constexpr float kFullDistance = 12;    // m; beyond it the middle meshes show, under half a pixel from the full ones.
constexpr float kNearDistance = 55;    // m; beyond it the far meshes show.
constexpr float kDetailDistance = 35;  // m; for the cabin and the plates.
constexpr float kHoodDegrees = 48;
constexpr float kPopUpDegrees = -38;
constexpr float kDialTopKmh = 240;

// For parts that a model has to have. Optional ones, such as the pop-up lamps, are looked up with
// Find and tested instead.
Ref<MeshRenderer> RendererOf(const SceneObject& root, std::string_view name) {
    return root.Require(name).Get<MeshRenderer>();
}

/// Returns the car's extent.
Bounds AddSolid(SceneObject& root, CarBody& body) {
    // This node serves just to bring the collision mesh along. The collider on the root takes the
    // mesh over and the node goes at once, so it is never drawn as part of the car.
    SceneObject& node = root.Require("Collider");
    auto& collider = root.Add<MeshCollider>();
    collider.mesh = node.Get<MeshRenderer>()->mesh;
    collider.convex = true;
    collider.material = {.friction = 0.15f, .bounciness = 0.08f};  // Slides along a wall rather than sticking to it.
    body.carCollider = collider;
    DestroyNow(&node);
    // These bounds are in the mesh's own space, yet the callers use them as places on the root.
    // That holds as long as the model's "Collider" node is neither moved, turned nor scaled.
    return collider.mesh->LocalBounds();
}

void AddPanels(CarComponents& car) {
    SceneObject& root = car.Object();
    // The parts that take the car's paint, in near, middle and far form. A name the model lacks is
    // passed over.
    for (const char* name : {"Body", "Hood", "MidBody", "FarBody", "PopUpLamps"}) {
        if (const Ref<SceneObject> panel = root.Find(name))
            car.carBody()->paintableParts.push_back({panel->Get<Renderer>()});
    }
    // These four are required. Glass takes stickers without being painted, and its layer of its
    // own keeps it apart from the body.
    for (const char* name : {"Body", "Hood", "Glass", "MidBody"}) {
        const Ref<MeshRenderer> panel = RendererOf(root, name);
        panel->Object().SetLayer(panel->Object().name == "Glass" ? Layer::kCarGlass : Layer::kCarBody);
        // The stickers are laid on the full body alone, and show on the middle one through the same layout.
        (panel->Object().name == "MidBody" ? car.carStickers()->showingParts : car.carStickers()->stickerParts)
            .push_back({panel});
    }
    const Ref<Renderer> hood = RendererOf(root, "Hood"), glass = RendererOf(root, "Glass");
    // The hood and the glass serve both the full and the middle level, since they have no coarser
    // form here. Beyond 55 m neither is drawn, so the far body has to look complete without them.
    root.Add<LodGroup>().levels = {
        {kFullDistance, {RendererOf(root, "Body"), hood, glass, RendererOf(root, "Trim"), RendererOf(root, "Cabin")}},
        {kNearDistance,
         {RendererOf(root, "MidBody"), hood, glass, RendererOf(root, "MidTrim"), RendererOf(root, "MidCabin")}},
        {kInfinity, {RendererOf(root, "FarBody"), RendererOf(root, "FarTrim")}}};
    for (const char* name : {"Cabin", "MidCabin", "Engine", "SteeringWheelParent", "InteriorLeft", "InteriorRight",
                             "FrontPlate", "RearPlate"}) {
        // Behind tinted glass, the wheel and the dials are a few dark pixels from farther than the full meshes show,
        // however near the quality brings the coarser ones.
        const bool inside =
            std::string_view(name).starts_with("SteeringWheel") || std::string_view(name).starts_with("Interior");
        // Goes through the children too, so it covers the renderers that hang below these nodes at
        // this moment; what is added later must set its own distance.
        for (const Ref<Renderer>& detail : root.Require(name).GetAllInChildren<Renderer>()) {
            detail->drawDistance = inside ? kFullDistance : kDetailDistance;
            detail->finerDetail = inside;
            detail->castShadows = false;
        }
    }
}

// Finds the lamps by name: "TurnFront" stands for "TurnFrontLeft" and "TurnFrontRight". The result
// keeps this order, so left flares have even indices and right ones odd.
std::vector<Ref<Flare>> AddFlares(const SceneObject& root, std::initializer_list<std::string_view> lamps, Color color) {
    std::vector<Ref<Flare>> flares;
    for (const std::string_view lamp : lamps) {
        for (const char* side : {"Left", "Right"}) {
            auto& flare = root.Require(Format("{}{}", lamp, side)).Add<Flare>();
            flare.color = color;
            // The flares start dark, and stay so until their brightness is raised.
            flare.brightness = 0;
            flares.emplace_back(flare);
        }
    }
    return flares;
}

void AddLights(SceneObject& root, CarBody& body, const Bounds& extent) {
    constexpr Color kWarmWhite{1, 0.96f, 0.85f};
    body.turnlightFlares = AddFlares(root, {"TurnFront", "TurnRear"}, {1, 0.6f, 0.1f});
    body.headlightFlares = AddFlares(root, {"Headlight"}, kWarmWhite);
    body.brakeLightFlares = AddFlares(root, {"Brakelight"}, {1, 0.1f, 0.08f});
    body.reverseLightFlares = AddFlares(root, {"Reverse"}, kWhite);
    // One beam stands in for both headlamps. It sits on the centre line at the very front, a
    // little above the lamps, and tilts 7 degrees down to the road.
    const float height = root.Require("HeadlightLeft").LocalPosition().y + 0.25f;
    auto& beam = root.AddChild("Beam", {0, height, extent.max.z}, Euler(7, 0, 0)).Add<Light>();
    beam.kind = Light::Kind::Spot;
    beam.color = kWarmWhite.Shaded(0.4f);
    beam.range = 45;
    beam.SetEnabled(false);
    body.headlightsLights = {beam};
}

std::shared_ptr<Material> GroundMaterial(const char* shader, const char* texture, Color color) {
    return Material::Create({"", shader, {{"_Color", color}}, {}, {{"_MainTex", texture}}});
}

void AddGroundEffects(SceneObject& root, CarBody& body, const Bounds& extent) {
    const auto project = [&](const char* name, float margin, std::shared_ptr<Material> material) -> Projector& {
        // Starts half a metre above the ground and looks straight down.
        auto& projector = root.AddChild(name, {0, 0.5f, extent.Center().z}, Euler(90, 0, 0)).Add<Projector>();
        projector.material = std::move(material);
        // The size is half the covered length, and the aspect ratio turns it into half the width.
        // A car 4.5 long and 1.8 wide with a margin of 0.55 gets 2.8 and 1.34 / 2.8 = 0.48, which
        // covers 5.6 by 2.68 m.
        projector.orthographicSize = extent.Size().z / 2 + margin;
        projector.aspectRatio = (extent.Size().x / 2 + margin * 0.8f) / projector.orthographicSize;
        // Measured from the projector, so it reaches 0.9 m below the car's origin and still finds
        // ground that falls away.
        projector.farClip = 1.4f;
        return projector;
    };
    body.shadow = project("Shadow", 0.55f, GroundMaterial("Transparent", "Cars/Shadow", {0.02f, 0.03f, 0.06f, 0.68f}));
    body.neon = project("Neon", 1.1f, GroundMaterial("Additive", "Cars/Neon", kWhite));
    body.neon->SetEnabled(false);

    // A second kind of shadow, a flat patch instead of a projection. It begins inactive, while the
    // projected one is left on.
    body.meshShadowParent = root.AddChild("MeshShadow");
    body.meshShadowParent->SetActive(false);
    auto& patch =
        body.meshShadowParent->AddChild("Patch", {0, 0, extent.Center().z}, Euler(90, 0, 0)).Add<MeshRenderer>();
    // The patch is turned to lie flat, so its own y runs along the car and takes the length.
    patch.Object().SetLocalScale({extent.Size().x + 0.4f, extent.Size().z + 0.5f, 1});
    patch.mesh = Mesh::Quad();
    patch.materials = {GroundMaterial("Transparent", "Cars/Shadow", kBlack)};
    patch.castShadows = false;
    body.meshShadowRenderer = patch;
}

TextMesh& AddPlateText(SceneObject& place) {
    auto& text = place.Add<TextMesh>();
    text.height = 0.105f;
    text.maxWidth = 0.42f;
    text.color = Color::Hex(0x1a1d24);
    // AddPanels has already been through the plates when the text is added, so the distance has to
    // be set here as well.
    text.drawDistance = kDetailDistance;
    return text;
}

void AddMounts(SceneObject& root, CarBody& body, bool engineOnBack) {
    body.frontPlateText = AddPlateText(root.Require("FrontPlateText"));
    body.rearPlateText = AddPlateText(root.Require("RearPlateText"));
    body.leftMufflerPos = root.Require("LeftMufflerPos");
    body.rightMufflerPos = root.Require("RightMufflerPos");
    body.spoilerPos = root.Require("SpoilerPos");
    body.frontalRoofRackPos = root.Require("FrontalRoofRackPos");
    body.centralRoofRackPos = root.Require("CentralRoofRackPos");
    body.scoopPosition = root.Require("ScoopPos");
    body.steeringWheel = root.Require("SteeringWheel");
    // Not every model has a stock wing or pop-up lamps, so these two may stay empty; the other
    // mounts are required.
    body.stockWing = root.Find("StockWing");
    body.openableHeadlights = root.Find("PopUpLamps");
    body.headlightsOpenAngle = kPopUpDegrees;
    body.hood = root.Require("Hood");
    body.engineBlock = RendererOf(root, "Engine");
    body.engineOnBack = engineOnBack;
    // A lid over a rear engine opens the opposite way, by 48 degrees instead of -48.
    body.hoodOpenRot = {engineOnBack ? kHoodDegrees : -kHoodDegrees, 0, 0};
    // With the engine in front the scoop sits on the hood and must swing up with it. With the
    // engine at the back it stays on the car itself.
    if (!engineOnBack) body.scoopPosition->SetParent(body.hood);
}

void AddCrumpleZones(SceneObject& root, CarDamage& damage, const Bounds& extent, float wheelbase) {
    // The meshes that can be dented. The far ones aren't among them and keep their shape.
    for (const char* name : {"Body", "Hood", "Trim", "Glass", "Engine", "PopUpLamps", "MidBody", "MidTrim"}) {
        if (const Ref<SceneObject> panel = root.Find(name)) damage.meshFilters.push_back(panel->Get<MeshRenderer>());
    }
    damage.damageSmokePosition = root.Require("DamageSmoke");
    const auto zone = [&](DamageArea& area, float end, const char* plate) {
        // A zone reaches from 0.15 m inside the axle to the end of the car. With a wheelbase of
        // 2.6 and a front end at 2.2, it runs from 1.15 to 2.2. The sign of `end` picks the side,
        // so the car must extend both ways from its origin.
        area.zStart = Sign(end) * (wheelbase / 2 - 0.15f);
        area.zEnd = end;
        // Dents go towards the middle of the car: backwards at the front, forwards at the rear.
        area.deformationDirection = end > 0 ? -1 : 1;
        area.licensePlateToMove = root.Require(plate);
    };
    zone(damage.frontDamageArea, extent.max.z, "FrontPlate");
    zone(damage.rearDamageArea, extent.min.z, "RearPlate");
    // Comes last, once the meshes and both areas are filled in.
    damage.GenerateDamage();
}

void AddNeedles(SceneObject& interior, float redlineRpm) {
    using Type = GaugeArrow::GaugeArrowType;
    const auto needle = [&](const char* name, Type type, float sweep, float top) {
        auto& arrow = interior.Require(name).Add<GaugeArrow>();
        arrow.arrowType = type;
        // The angle falls as the value rises: a sweep of 120 runs from 300 down to 60, and the
        // fuel needle's 60 from 240 to 120.
        arrow.minAngle = 180 + sweep;  // The model's needles point down.
        arrow.maxAngle = 180 - sweep;
        arrow.maxValue = top;
        arrow.arrowRenderer = arrow.Get<MeshRenderer>();
        // Lets the needle rest at its lowest mark before the first reading.
        arrow.Object().SetLocalEulerAngles({0, 0, arrow.minAngle});
    };
    needle("RpmNeedle", Type::Rpm, 120, redlineRpm);
    needle("SpeedNeedle", Type::Speed, 120, kDialTopKmh);
    needle("FuelNeedle", Type::Fuel, 60, 1);
}

void AddDriversPlace(CarComponents& car, float recline) {
    const SceneObject& root = car.Object();
    CarDriverController& driver = *car.carDriverController();
    driver.leftHandTarget = root.Require("LeftHandTarget");
    driver.rightHandTarget = root.Require("RightHandTarget");
    driver.leftHandPole = root.Require("LeftHandPole");
    driver.rightHandPole = root.Require("RightHandPole");
    driver.leftSeatPelvisPos = root.Require("LeftSeat");
    driver.rightSeatPelvisPos = root.Require("RightSeat");
    driver.leftSteeringWheelPos = root.Require("LeftSteeringWheelPos");
    driver.rightSteeringWheelPos = root.Require("RightSteeringWheelPos");
    driver.steeringWheelParent = root.Require("SteeringWheelParent");
    driver.interior_LeftHanded = root.Require("InteriorLeft");
    driver.interior_RightHanded = root.Require("InteriorRight");
    driver.boneInfos = SeatedPose(recline);
    // Both interiors get needles, though one is shown at a time, so that changing sides needs no
    // further setup. The redline comes from the tuned controller, which is why the chassis must
    // exist first.
    for (const auto& interior : {driver.interior_LeftHanded, driver.interior_RightHanded})
        AddNeedles(*interior, car.carController()->redlineRpm);
    // The car begins with its wheel on the left.
    driver.interior_RightHanded->SetActive(false);

    CarCameraSettings& cameras = *car.carCameraSettings();
    cameras.followCamTargetPos = root.Require("FollowCamTarget");
    cameras.hoodCamPos = root.Require("HoodCam");
    cameras.leftInteriorCamPos = root.Require("LeftInteriorCam");
    cameras.rightInteriorCamPos = root.Require("RightInteriorCam");
}

// Builds a car in an order that its steps rely on. The model's nodes come first, as the later
// steps find them by name; then the chassis, whose components they fill in; then the solid, whose
// extent places the lights, shadows and crumple zones. The one path names the model, the table and
// the car itself: "Cars/X" reads "data/Cars/X.json".
void BuildCar(SceneObject& root, const std::string& path) {
    const std::shared_ptr<Model> model = Model::Require(path);
    const Json& facts = model->data.extras;
    // The wheel layout comes from the facts stored with the model, not from the tuning table, so
    // it moves along with the mesh.
    AxleLayout axles;
    ReadJson(facts, axles);
    root.SetLayer(Layer::kPlayerCar);
    model->AddTo(root);

    CarComponents& car = AddChassis(root, Resources::JsonFile(Format("data/{}.json", path)), axles);
    car.carDataHolder()->AssignPrefabName(path);
    CarBody& body = *car.carBody();
    const Bounds extent = AddSolid(root, body);
    AddPanels(car);
    AddLights(root, body, extent);
    AddGroundEffects(root, body, extent);
    AddMounts(root, body, facts["engineOnBack"].Bool());
    AddCrumpleZones(root, *car.carDamage(), extent, axles.wheelbase);
    AddDriversPlace(car, facts["recline"].Float());
    AddVisibleSuspension(car);
    // Read after the chassis has been tuned, as the drive type may come from the car's table.
    if (car.carPerformance()->stockData.driveType == DriveType::RWD) root.Add<DynamicHandlingBias>();
}

std::vector<std::string> CarPaths() {
    std::vector<std::string> paths;
    for (const std::string& file : Resources::FilesUnder("data/Cars/")) {
        const std::string path = "Cars/" + Path(file).stem().string();
        // A table becomes a car when a model of the same name exists. This leaves out a shared
        // table such as Common.json, provided that no model bears its name.
        if (Resources::File(Format("Models/{}.glb", path))) paths.push_back(path);
    }
    return paths;
}

// One entry serves all cars: CarPaths lists the names, and BuildCar receives the one to build. A
// new car therefore needs a table and a model, but no code.
const TemplateEntry kCars(CarPaths, BuildCar);

}  // namespace
}  // namespace ct
