/*
 * Creates the objects that gameplay needs in a map scene: one with the controller, the spawner and
 * the sounds of eating and drinking, one with the camera, and then the HUD. The camera is split in
 * two, with the follow logic and its settings on the outer object and the lens, the listener and
 * the colour grading on a child.
 */
#include "content/gameplay/Rig.h"

#include "content/hud/Hud.h"
#include "game/foundation/AudioListenerManager.h"
#include "game/gameplay/GameplayCamera.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/PlayerSpawner.h"
#include "game/tools/LutValuesController.h"
#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"

namespace ct {
namespace {

// Each call adds another source to the object, so eating and drinking have one each and neither
// has to swap the other's clip.
AudioSource& AddSound(SceneObject& object, std::string_view clip) {
    AudioSource& source = object.Add<AudioSource>();
    source.clip = AudioClip::Load(clip);
    return source;
}

void AddController() {
    SceneObject& object = SceneObject::Create("Gameplay");
    GameplayController& controller = object.Add<GameplayController>();
    object.Add<PlayerSpawner>();
    object.Add<AudioListenerManager>();
    controller.eatSource = AddSound(object, "Character/Eat");
    controller.drinkSource = AddSound(object, "Character/Drink");
}

void AddCamera() {
    SceneObject& rig = SceneObject::Create("GameplayCamera");
    GameplayCamera& camera = rig.Add<GameplayCamera>();
    // The far view stands 3 m farther back than the close one, 9.5 against 6.5, and looks down 4
    // degrees more steeply.
    camera.followCloseSettings = {.targetAngleY = 11, .distance = 6.5f, .vertOffset = 0.45f};
    camera.followFarSettings = {.targetAngleY = 15, .distance = 9.5f, .vertOffset = 0.6f};
    // High enough to look over the head where a wall pushes it close.
    camera.character3rdPersonSettings = {.height = 1.85f, .distance = 3.7f, .targetAngleY = 14};
    SceneObject& lens = rig.AddChild("Camera");
    lens.Add<Camera>().nearClip = 0.2f;
    // The listener rides with the lens, so sounds are heard from where the player looks and not
    // from where the character stands.
    lens.Add<AudioListener>();
    lens.Add<LutValuesController>();
}

}  // namespace

void AddGameplayRig() {
    AddController();
    AddCamera();
    AddHud();
}

}  // namespace ct
