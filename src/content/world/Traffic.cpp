#include "content/world/Traffic.h"

#include "content/world/Activities.h"
#include "game/world/StaticTrafficCar.h"
#include "game/world/TrafficCar.h"
#include "game/world/TrafficManager.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Model.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

/// How busy a map's streets get. The pool is what the densest setting puts out, and so what it costs to draw; the
/// small batch and the short pause between passes keep the two lighter settings well below it, each about half the
/// one above.
struct StreetTraffic {
    std::string_view scene;
    int poolSize;
    int carsToSpawnAtOnce;  ///< At the densest setting.
    float processInterval;  ///< s between passes at the densest setting.
};
constexpr StreetTraffic kStreets[] = {{"Harbourside", 15, 2, 0.65f}, {"Highpass", 14, 2, 0.7f}};

constexpr std::array kModels{"Traffic/Compact",   "Traffic/Sedan",   "Traffic/Estate",
                             "Traffic/Crossover", "Traffic/Utility", "Traffic/Delivery"};
constexpr std::array kPaints{0xf2f2ee, 0xc3c8cf, 0x3a4048, 0xc9302c, 0x2762b8,
                             0x6fb3e0, 0x2f7d55, 0xf2bd2c, 0xe2762b, 0x7a3b69};
constexpr int kWheels = 4;
constexpr float kMassKg = 1250;
constexpr float kWheelsDrawMetres = 40, kParkedDrawMetres = 120, kShadowDrawMetres = 90;
constexpr float kFloorMetres = 0.28f;  // The collider clears kerbs.

/// Gives `root` a solid box around the body that `car` holds, and returns the bounds of that body.
Bounds AddBox(SceneObject& root, const SceneObject& car) {
    Bounds body = car.Require("Paint").Get<MeshRenderer>()->mesh->LocalBounds();
    body.Add(car.Require("Trim").Get<MeshRenderer>()->mesh->LocalBounds());
    body.min.y = kFloorMetres;
    BoxCollider& box = root.Add<BoxCollider>();
    box.center = body.Center();
    box.size = body.Size() - Vec3{0.22f, 0, 0};  // Without the mirrors.
    return body;
}

/// Adds the model with a solid box, and returns the bounds of its body.
Bounds AddBody(SceneObject& root, std::string_view model) {
    Model::Require(model)->AddTo(root);
    return AddBox(root, root);
}

MeshRenderer& AddShadow(SceneObject& carrier, const Bounds& body) {
    SceneObject& blob = carrier.AddChild("Blob", kUp * 0.02f, Euler(90, 0, 0));
    blob.SetLocalScale({body.Size().x + 0.7f, body.Size().z + 0.9f, 1});
    MeshRenderer& renderer = blob.Add<MeshRenderer>();
    renderer.mesh = Mesh::Quad();
    renderer.materials = {Material::Create("Transparent", kBlack)};
    renderer.materials[0]->SetTexture("_MainTex", Texture::Load("Traffic/Shadow"));
    renderer.castShadows = false;
    renderer.drawDistance = kShadowDrawMetres;
    return renderer;
}

void AddWheels(TrafficCar& car, LodGroup::Level& near) {
    for (int i = 0; i < kWheels; ++i) {
        SceneObject& wheel = car.Object().Require(Format("Wheel{}", i));
        WheelCollider& collider = car.Object().AddChild("WheelCollider").Add<WheelCollider>();
        const float sag = kMassKg * 9.81f / kWheels / collider.spring;
        collider.Object().SetLocalPosition(wheel.LocalPosition() + kUp * (collider.suspensionDistance - sag));
        collider.radius = wheel.LocalPosition().y;
        car.wheels.push_back(wheel);
        car.wheelColliders.push_back(collider);
        near.renderers.push_back(wheel.Get<Renderer>());
    }
}

void BuildTrafficCar(SceneObject& root, const std::string& model) {
    root.SetLayer(Layer::kTraffic);
    const Bounds body = AddBody(root, model);
    TrafficCar& car = root.Add<TrafficCar>();
    for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>(Inactive::Include))
        car.paintRenderers.push_back({renderer, renderer->Object().name != "Paint"});
    car.bodyOpaqueMaterial = Material::Create("Lit");
    car.bodyOpaqueMaterial->SetFloat("_Gloss", 0.35f);
    car.bodyTransparentMaterial = Material::Create("LitFade");

    car.rb = root.Add<RigidBody>();
    car.rb->SetMass(kMassKg);
    car.rb->angularDrag = 0.6f;
    car.comPos = root.AddChild("CentreOfMass", {0, 0.35f, 0.1f});
    car.avoidanceRaycastOrigin = root.AddChild("AvoidanceOrigin", {0, 0.8f, body.max.z - 0.9f});

    LodGroup& lod = root.Add<LodGroup>();
    lod.levels = {{kWheelsDrawMetres, {root.Require("Trim").Get<Renderer>()}},
                  {kInfinity, {root.Require("Far").Get<Renderer>()}}};
    AddWheels(car, lod.levels[0]);

    car.shadowParent = root.AddChild("Shadow");
    car.shadowRenderer = AddShadow(*car.shadowParent, body);

    car.engineSound = root.Add<AudioSource>();
    car.engineSound->clip = AudioClip::Load("Car/TrafficEngine");
    car.engineSound->loop = car.engineSound->playOnEnable = true;
    car.engineSound->spatialBlend = 1;
    car.engineSound->maxDistance = 45;
}

const TemplateEntry kTrafficCars([] { return std::vector<std::string>(kModels.begin(), kModels.end()); },
                                 BuildTrafficCar);

}  // namespace

TrafficManager& AddTrafficManager(std::string_view scene) {
    TrafficManager& manager = SceneObject::Create("TrafficManager").Add<TrafficManager>();
    const auto streets = std::ranges::find(kStreets, scene, &StreetTraffic::scene);
    if (streets != std::end(kStreets)) {
        manager.poolSize = streets->poolSize;
        manager.carsToSpawnAtOnce = streets->carsToSpawnAtOnce;
        manager.processInterval = streets->processInterval;
    }
    for (const char* model : kModels) manager.trafficCarPrefabs.push_back(Resources::Template(model));
    for (const int paint : kPaints) manager.carColors.push_back(Color::Hex(paint));
    return manager;
}

void AddTrafficRoute(std::vector<Vec3> points, bool oneWay) {
    TrafficRoute& route = SceneObject::Create("TrafficRoute").Add<TrafficRoute>();
    route.points = std::move(points);
    route.oneWay = oneWay;
    route.intermediatePointsOffset = 60;
    route.AddIntermediateWaypoints();
}

SceneObject& AddParkedCar(Vec3 place, float yaw, int variant) {
    // Only the body and its far shape, with the meshes of the traffic car of that model, which lives as long as the
    // game: each car made from the model read its file again, and made a trim and wheels only to let go of them.
    const SceneObject& traffic = *Resources::Template(kModels[static_cast<size_t>(variant) % kModels.size()]);
    SceneObject& root = SceneObject::Create("ParkedCar");
    root.SetPose(place, Euler(0, yaw, 0));
    for (const char* part : {"Paint", "Far"}) {
        const SceneObject& shape = traffic.Require(part);
        SceneObject& object = root.AddChild(part, shape.LocalPosition(), shape.LocalRotation());
        object.SetLocalScale(shape.LocalScale());
        const Ref<MeshRenderer> from = shape.Get<MeshRenderer>();
        MeshRenderer& renderer = object.Add<MeshRenderer>();
        renderer.mesh = from->mesh;
        renderer.materials = from->materials;
    }
    const Bounds body = AddBox(root, traffic);
    StaticTrafficCar& car = root.Add<StaticTrafficCar>();
    for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>(Inactive::Include)) {
        renderer->drawDistance = kParkedDrawMetres;
        car.paintRenderers.push_back({renderer, renderer->Object().name != "Paint"});
    }
    AddShadow(root, body);
    return root;
}

}  // namespace ct
