#pragma once

#include "game/character/CharacterComponents.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/ToolsSpawn.h"
#include "game/gameplay/GameplayController.h"
#include "game/gameplay/MapsInfo.h"
#include "game/gameplay/PlayerSpawner.h"
#include "game/services/AdsController.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarDataHolder.h"
#include "game/vehicle/CarDriverController.h"
#include "game/vehicle/CarState.h"
#include "platform/core/Build.h"
#include "platform/scene/World.h"
#include "platform/ui/Ui.h"
#include "support/TestGame.h"

namespace ct {

/// Opens the menu as a player who has been here before sees it: in English, with a region chosen and no news.
inline void OpenMenu(TestGame& game, float seconds = 1) {
    SaveManager::SetInt("LanguageId", 0);
    SaveManager::SetInt("NetworkRegion", 0);
    SaveManager::SetLastPlayedVersion(kGameVersion);
    game.LoadScene("Menu");
    game.Run(seconds);
}

/// A whole map in this process, entered as from the menu by a player who owns one car. For tests that link the game.
class MapGame : public TestGame {
public:
    static constexpr int kMoney = 20'000;

    /// Everything up to the loading of the map.
    explicit MapGame(glm::ivec2 screenSize = {1280, 720}, std::string_view car = "Cars/Hatch") : TestGame(screenSize) {
        SaveManager::SetMoney(kMoney);
        SaveManager::SetFirstGameLaunch(false);
        SaveManager::SetTutorialDone(true);
        if (!car.empty()) {
            const Ref<CarComponents> owned = Tools::SpawnCar(car, nullptr, {}, {});
            owned->carDataHolder()->AssignGuid("Car_test");
            owned->carState()->data.fuel = 1;
            owned->carDataHolder()->SaveCar();
            DestroyNow(&owned->Object());
        }
        AdsController::LoadRewarded();
        Run(1.1f);  // A map that opens any sooner ignores the menu's configuration.
    }

    /// Without waiting for the player to appear.
    void Load(const GameConfig& config, std::string_view scene = "Harbourside") {
        GameData::gameConfig = config;
        GameData::gameConfig.mapInfo = GameData::currentMapInfo = MapsInfo::Shared().GetMapInfoBySceneName(scene);
        LoadScene(scene);
    }
    /// On foot beside the car, once the screen has faded in.
    void StartFreePlay(std::string_view scene = "Harbourside") {
        Load({}, scene);
        Run(1);
    }
    /// Seated, with the engine running.
    void StartDriving() {
        Controller().EnterCar();
        Car().carState()->ChangeEngineState(EngineState::On, false);
        Run(0.5f);
    }

    static GameplayController& Controller() { return *GameplayController::Instance; }
    static GameplayState State() { return Controller().gameplayState; }
    static CarComponents& Car() { return *PlayerSpawner::Car(); }
    static CharacterComponents& Character() { return *PlayerSpawner::Character(); }
    static int Money() { return SaveManager::Money(); }

    void PutCar(Vec3 position, Quat rotation = {}) {
        Tools::PutCarOnGround(Car(), position, rotation, true);
        Run(1.5f);
    }
    void PutCharacter(Vec3 position) {
        Character().Object().SetPosition(position);
        Run(0.5f);
    }
    void HoldKey(Key key, float seconds) {
        InputFeed::KeyChange(key, true);
        Run(seconds);
        InputFeed::KeyChange(key, false);
        Frames(2);
    }
    /// Presses a button that asks first, and answers yes.
    void Agree(std::string_view button) {
        Press(button);
        Frames(2);
        Press("Yes");
        Frames(2);
    }
    /// Presses a button that costs an ad, and watches that to its end.
    void WatchAd(std::string_view button) {
        EXPECT_TRUE(RunUntil([&] { return CanPress(button); }, 3)) << button;
        Press(button);
        Run(5.5f);
        if (CanPress("CloseAd")) Press("CloseAd");
        Run(0.5f);
    }
    /// The nearest object with that tag, active or not.
    static SceneObject& Tagged(std::string_view tag, Ref<SceneObject> within = {}) {
        std::vector<SceneObject*> found;
        for (SceneObject* root : within ? std::vector{within.Pointer()} : World::Roots()) {
            root->Walk([&](SceneObject& it) {
                if (it.tag == tag) found.push_back(&it);
            });
        }
        if (found.empty()) throw std::runtime_error(Format("Nothing is tagged {}", tag));
        return *std::ranges::min(found, {}, [](SceneObject* it) { return Distance(it->Position(), Car().Position()); });
    }
    static bool CanPress(std::string_view textOrPath) {
        return std::ranges::any_of(Ui::VisibleWidgets(), [&](const WidgetInfo& widget) {
            return widget.pressable && (widget.text == textOrPath || widget.path.ends_with(Format("/{}", textOrPath)));
        });
    }
};

/// The same as a fixture.
class MapTest : public testing::Test, public MapGame {
public:
    using MapGame::Run;
};

}  // namespace ct
