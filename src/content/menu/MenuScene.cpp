/*
 * Registers the menu scene, with the function that builds it, under a name and an index. Building
 * starts with the service objects, then puts the controller and the view on one shared object and
 * adds the garage. After that a single canvas takes the screens one by one. Each screen's widget
 * is stored in the view, through which the tutorial later finds the buttons it points at.
 */
#include "content/characters/CharacterScreen.h"
#include "content/garage/GarageScreens.h"
#include "content/houses/HouseScreen.h"
#include "content/menu/AdOffers.h"
#include "content/menu/MenuParts.h"
#include "content/menu/PlayScreen.h"
#include "game/foundation/AudioListenerManager.h"
#include "game/foundation/GlobalTime.h"
#include "game/foundation/PlayTimeCounter.h"
#include "game/menu/CameraTapZone.h"
#include "game/menu/MenuController.h"
#include "game/menu/MenuUI.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/services/RemoteConfigController.h"
#include "platform/scene/Scenes.h"

namespace ct {
namespace {

using namespace MenuParts;

constexpr int kMenuSceneIndex = 2;

/// These start here and not in the loading scene: the play time, for one, must be read after a cloud copy is restored.
void AddServices() {
    SceneObject::Create("PlayTimeCounter").Add<PlayTimeCounter>();
    SceneObject::Create("GlobalTime").Add<GlobalTime>();
    SceneObject::Create("RemoteConfigController").Add<RemoteConfigController>();
    SceneObject::Create("MultiplayerManager").Add<MultiplayerManager>();
    SceneObject::Create("AudioListenerManager").Add<AudioListenerManager>();
}

void BuildMenu() {
    AddServices();
    SceneObject& shell = SceneObject::Create("MenuController");
    MenuController& menu = shell.Add<MenuController>();
    MenuUI& view = shell.Add<MenuUI>();
    SceneObject::Create("CameraTapZone").Add<CameraTapZone>();
    AddGarage(menu);

    const Widget canvas = Widget::Screen(SceneObject::Create("Menu"));
    view.homeScreen = AddHomeScreen(canvas, menu, view);
    view.carsScreen = AddCarsScreen(canvas);
    view.tuningScreen = AddTuningScreen(canvas);
    view.characterScreen = AddCharacterScreen(canvas);
    view.houseScreen = AddHouseScreen(canvas);
    view.playScreen = AddPlayScreen(canvas);
    view.adWatchScreen = AddAdWatchScreen(canvas);
    AddBusinessProfits(canvas);
    AddTopBar(canvas, view);
    // Constructing the stage builder dereferences `view.homeScreen`, and its stages then
    // dereference the cars, tuning, character and play screens, so those five fields must be
    // assigned before this call.
    AddTutorial(canvas, view);
    AddDailyReward(canvas);
    AddChangelog(canvas);
}

const SceneEntry kMenu("Menu", kMenuSceneIndex, BuildMenu);

}  // namespace
}  // namespace ct
