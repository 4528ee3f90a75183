/*
 * Builds the 3D side of the menu: the garage with its colliders, the light, the orbiting camera,
 * the music and the places where the car and the character stand. The helpers create their objects
 * independently, and AddGarage then passes the places and starting values to the menu controller.
 * The room and the camera are tied by a layer: the roof and walls are on the one that the camera
 * treats as blocking.
 */
#include "content/menu/MenuParts.h"
#include "game/menu/MenuCamera.h"
#include "game/menu/MenuController.h"
#include "game/menu/MenuLightingSwitcher.h"
#include "game/menu/MenuMusicController.h"
#include "game/vehicle/CustomReflectionZone.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Model.h"

namespace ct {
namespace {

/// The space that the camera may use, inside the furniture and below the lamps.
constexpr float kClearHalf = 9.8f, kClearHeight = 5.9f;

// An invisible box, centred on the given point: it has a collider and no renderer, as what is seen
// comes from the garage model.
void AddSlab(SceneObject& room, std::string name, int layer, Vec3 center, Vec3 size) {
    SceneObject& slab = room.AddChild(std::move(name), center);
    slab.SetLayer(layer);
    slab.Add<BoxCollider>().size = size;
}

void AddRoom() {
    SceneObject& room = SceneObject::Create("Garage");
    Model::Require("Garage/Garage")->AddTo(room);
    for (const Ref<Renderer>& renderer : room.GetAllInChildren<Renderer>(Inactive::Include))
        renderer->castShadows = false;  // The roof would keep the light off the car.

    // 2 * 9.8 + 2 = 21.6, the clear width plus a wall of 1 on both sides, so the slabs meet at the
    // corners without a gap.
    constexpr float kSpan = 2 * kClearHalf + 2;
    AddSlab(room, "Ground", Layer::kGround, {0, -0.5f, 0}, {kSpan, 1, kSpan});
    AddSlab(room, "Roof", Layer::kHouseInterior, {0, kClearHeight + 0.5f, 0}, {kSpan, 1, kSpan});
    // Each centre is half a thickness outside the clear space: 9.8 + 0.5 = 10.3 puts the inner
    // face at exactly 9.8. The ground and the roof are shifted likewise, to have their faces at 0
    // and 5.9.
    for (const float side : {-kClearHalf - 0.5f, kClearHalf + 0.5f}) {
        AddSlab(room, "Side", Layer::kHouseInterior, {side, kClearHeight / 2, 0}, {1, kClearHeight, kSpan});
        AddSlab(room, "End", Layer::kHouseInterior, {0, kClearHeight / 2, side}, {kSpan, kClearHeight, 1});
    }
    room.Add<CarReflectionInfo>().probe = Texture::LoadCube("Garage/Reflection");
}

void AddLighting() {
    SceneObject& sun = SceneObject::Create("Light");
    sun.SetEulerAngles({58, 205, 0});
    Light& light = sun.Add<Light>();
    light.color = Color::Hex(0xfff6e8);
    light.intensity = 0.62f;
    MenuLightingSwitcher& switcher = sun.Add<MenuLightingSwitcher>();
    switcher.garageLighting = {Color::Hex(0x1a2233), 0};
    switcher.houseLighting = {Color::Hex(0xcfe2f0), 0.005f};
}

void AddCamera() {
    SceneObject& rig = SceneObject::Create("MenuCamera");
    MenuCamera& orbit = rig.Add<MenuCamera>();
    orbit.orbitMoveSpeed = 0.25f;
    orbit.distanceSpeed = 0.01f;
    orbit.gardenVertOffset = 33;
    // The ground slab is on another layer, so this mask covers just the roof and the walls.
    orbit.cameraBlockLayer = MaskOf(Layer::kHouseInterior);
    SceneObject& eye = rig.AddChild("Camera");
    eye.Add<Camera>().farClip = 350;  // The house site lies beyond it.
    eye.Add<AudioListener>();
}

void AddMusic() {
    SceneObject& player = SceneObject::Create("MenuMusic");
    MenuMusicController& music = player.Add<MenuMusicController>();
    music.source = player.Add<AudioSource>();
    music.source->loop = true;
    for (const std::string_view track : MenuParts::kGarageTracks) music.tracks.push_back(AudioClip::Load(track));
    music.volumeCurve = {{0, 0}, {3, 0.45f}};
}

}  // namespace

void MenuParts::AddGarage(MenuController& menu) {
    AddRoom();
    AddLighting();
    AddCamera();
    AddMusic();
    SceneObject& places = SceneObject::Create("Places");
    // With no position given it stands at the origin, where the top of the ground slab is at
    // height 0.
    menu.garageCarPosition = places.AddChild("Car");
    menu.characterMenuPosition = places.AddChild("Character", {1.75f, 0, -0.9f}, Euler(0, 48, 0));
    menu.garageCameraTarget = places.AddChild("CameraTarget", {0, 0.6f, 0.2f});
    menu.startCameraAngle = {215, 9, 6.8f};
    menu.characterDefaultHairColor = Color::Hex(0x4a3222);
}

}  // namespace ct
