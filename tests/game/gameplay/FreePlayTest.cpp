/*
 * Plays free play from start to exit through the HUD, keys and direct calls to the gameplay
 * controller. Each test builds its own MapGame, usually starts on foot, and gets into the car
 * where the HUD or the road needs it. State lives in shared instances such as Gameplay_UI,
 * PlayerSpawner and TrafficManager, so they are used after the map has begun to load. Many checks
 * read the time scale, since overlays slow or stop the game and must give the time back when they
 * close.
 */
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarDamage.h"
#include "support/LaneDriver.h"
#include "support/MapGame.h"

#include "game/character/CharacterCustomization.h"
#include "game/character/HouseComponents.h"
#include "game/gameplay/Gameplay_UI.h"
#include "game/gameplay/OnScreenNotification.h"
#include "game/gameplay/PauseScreen.h"
#include "game/gameplay/PhotoMode.h"
#include "game/gameplay/PhotoModeCamera.h"
#include "game/gameplay/SpawnPosition.h"
#include "game/gameplay/SunController.h"
#include "game/menu/SettingsController.h"
#include "game/vehicle/CustomReflectionZone.h"
#include "game/world/SpeedTrap.h"
#include "platform/core/Build.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scenes.h"

namespace ct {
namespace {

// Reads the car back from the store, so a check on it sees what was written and not the live car.
CarData SavedCar() { return FromJsonText<CarData>(SaveManager::GetCarJson("Car_test")).value(); }

TEST(FreePlay, StartsOnFootBesideTheCarAndTheHouseAmongDummyHouses) {
    MapGame game;
    game.StartFreePlay();
    game.Screenshot("start");
    EXPECT_EQ(game.State(), GameplayState::FreePlay);
    EXPECT_EQ(game.Controller().playerState, PlayerState::Walking);
    EXPECT_LT(Distance(game.Character().Position(), game.Car().Position()), 8);
    EXPECT_LT(Distance(game.Controller().house()->Position(), game.Car().Position()), 25);
    EXPECT_EQ(World::Find("FakeHouses")->Children().size(), 11u);
}

TEST(FreePlay, TheCarIsEnteredOnTheDriversSideAndLeftOnlyBelowThreeKmh) {
    MapGame game;
    game.StartFreePlay();
    const SceneObject& car = game.Car().Object();
    // Points are in the car's own space, where negative x is the driver's side. Standing closer on
    // the other side, 1.25 against 1.5, still gives no way in.
    game.PutCharacter(car.TransformPoint({1.25f, 0, 0}));
    EXPECT_FALSE(game.CanPress("GetIn"));
    game.PutCharacter(car.TransformPoint({-1.5f, 0, 0}));
    game.Press("GetIn");
    game.Run(0.5f);
    ASSERT_EQ(game.Controller().playerState, PlayerState::Driving);

    for (const auto& [kmh, mayLeave] : {std::pair{2.9f, true}, {3.f, false}}) {
        // The speed is set by hand and the HUD updated directly, with no game frame in between in
        // which the car could work out its speed again.
        game.Car().carController()->speedKmh = kmh;
        Gameplay_UI::Instance->OnFrame();
        EXPECT_EQ(game.CanPress("GetOut"), mayLeave) << kmh;
    }
    // The loop leaves the speed at 3, which forbids getting out, so the car needs frames to return
    // to its own speed before the key is pressed.
    game.Frames(2);
    game.PressKey(Key::F);
    game.Run(0.5f);
    EXPECT_EQ(game.Controller().playerState, PlayerState::Walking);
    // The character has to come out on the driver's side, at least a metre from the car's middle.
    EXPECT_LT(car.InverseTransformPoint(game.Character().Position()).x, -1);
}

TEST(FreePlay, ALapOfTheRingRoadLeavesTheCarWhole) {
    MapGame game;
    game.StartFreePlay();
    game.StartDriving();
    // Without other cars, damage on the lap can come only from the road and the driving.
    TrafficManager::Instance->trafficNotAllowed = true;
    const auto length = [](const Ref<TrafficRoute>& lane) {
        float metres = 0;
        // Starts at the second point, so a lane with one point or none has length zero.
        for (size_t i = 1; i < lane->points.size(); ++i) metres += Distance(lane->points[i - 1], lane->points[i]);
        return metres;
    };
    const Ref<TrafficRoute> ring = std::ranges::max(TrafficManager::Instance->routes, {}, length);
    // The ring is picked as the longest route. This stops the test if the map offers only short
    // ones, which would make the lap meaningless.
    ASSERT_GT(length(ring), 3000);
    LaneDriver driver(game.Car(), ring->points.front());
    game.PutCar(driver.LastPoint(), driver.Heading());
    const int points = static_cast<int>(ring->points.size());
    // The lap is split so that a stuck car is noticed within 120 seconds of its leg. With 100
    // points the integer division sets the goals at 12, 25, 37 and so on up to 100.
    for (int leg = 1; leg <= 8; ++leg) {
        const auto arrived = [&] {
            driver.Drive(65);
            // A speed trap on the way opens its reward over the game, and the drive cannot go on
            // until that is closed.
            if (game.State() == GameplayState::SpeedTrapReward) game.Controller().CloseOverlay();
            return driver.pointsPassed >= points * leg / 8;
        };
        ASSERT_TRUE(game.RunUntil(arrived, 120)) << Format("stuck at {}", game.Car().Position());
    }
    EXPECT_LT(game.Car().carDamage()->GetTotalDamageRatio(), 0.01f);
    EXPECT_GT(game.Car().carState()->data.fuel, 0.5f);
}

TEST(FreePlay, ARewardOverTheOpenMapClosesBackToPlay) {
    MapGame game;
    game.StartFreePlay();
    game.Press("MiniMap");
    // The reward is raised while the map is open, so two overlays are stacked.
    game.Controller().FinishedSpeedTrap(World::FindFirst<SpeedTrap>());
    game.Frames(2);
    game.Screenshot("speed-trap");
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    game.WatchAd("Double");
    // The doubled reward is 1000 in total, and the button is gone afterwards, so it cannot be
    // doubled twice.
    EXPECT_EQ(game.Money(), MapGame::kMoney + 1000);
    EXPECT_EQ(int{SaveManager::XP()}, 10);
    EXPECT_FALSE(game.CanPress("Double"));
    game.Press("Close");
    // Closing leads to play and not to the map that was open underneath, and normal time returns
    // with it.
    EXPECT_EQ(game.State(), GameplayState::FreePlay);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(FreePlay, ClosingTheWindowSavesTheGoodsExceptAfterAWipe) {
    MapGame game;
    game.StartFreePlay();
    game.Car().carState()->data.fuel = 0.5f;
    game.Character().characterCustomization()->data.hunger = 0.25f;
    game.Controller().OnQuit();
    EXPECT_EQ(SavedCar().stateData.fuel, 0.5f);
    EXPECT_EQ(SaveManager::LoadCharacterData().customizationData.value().hunger, 0.25f);

    SaveManager::DeleteAll();
    // Has to come before OnQuit, which would otherwise save the living car and character into the
    // store just emptied.
    game.Controller().AbandonProgress();
    game.Controller().OnQuit();
    EXPECT_EQ(SaveManager::OwnedCarsCount(), 0);
}

TEST(FreePlay, AGameThatCannotStartGoesBackToTheMenu) {
    MapGame game(glm::ivec2{1280, 720}, "");
    // Each config fails for a reason of its own, which must appear in the log as well as send the
    // player to the menu.
    const std::pair<GameConfig, std::string_view> cases[] = {
        {{}, "There is no car"},
        {{.gameMode = GameMode::Mission, .missionGuid = "gone"}, "has no mission \"gone\""},
        {{.gameMode = GameMode::Multiplayer, .onlineGameMode = OnlineGameMode::Bomb}, "cannot be played"},
    };
    for (const auto& [config, reason] : cases) {
        game.Load(config);
        EXPECT_TRUE(game.RunUntil([] { return Scenes::CurrentName() == "Menu"; }, 3)) << reason;
        EXPECT_TRUE(game.Logged(reason)) << reason;
    }
}

TEST(FreePlay, APlotIsSharedWhenAllAreTakenAndWithoutAnyTheGameGoesBackToTheMenu) {
    MapGame game;
    // Stops the load at the moment when the spawn positions are filled in but the player's car is
    // not there yet. The tests below change the positions in that gap, before the spawner picks
    // one.
    const auto loadUpToThePlots = [&] {
        game.Load({});
        return game.RunUntil([] { return PlayerSpawner::Instance->spawnPositions.back() != nullptr; }, 1) &&
               !PlayerSpawner::Car();
    };
    ASSERT_TRUE(loadUpToThePlots());
    const Ref<CarComponents> neighbour = Tools::SpawnCar("Cars/Hatch", nullptr, {}, {});
    // Every plot now has an owner, so the player can start only by sharing one.
    for (const Ref<SpawnPosition>& slot : PlayerSpawner::Instance->spawnPositions) slot->ownerCar = neighbour;
    game.Run(1);
    EXPECT_EQ(game.State(), GameplayState::FreePlay);
    EXPECT_TRUE(game.Controller().house());

    ASSERT_TRUE(loadUpToThePlots());
    // With no position left there is nothing to share, so the start fails instead.
    PlayerSpawner::Instance->spawnPositions = {};
    EXPECT_TRUE(game.RunUntil([] { return Scenes::CurrentName() == "Menu"; }, 3));
    EXPECT_TRUE(game.Logged("has no spawn position"));
}

TEST(FreePlay, PauseStopsTimeAndPaysForAnAd) {
    MapGame game;
    game.StartFreePlay();
    game.PressKey(Key::Escape);
    game.Frames(2);
    game.Screenshot("pause");
    ASSERT_TRUE(PauseScreen::IsShown());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(game.CanPress("Restart"));
    game.WatchAd("FreeMoney");
    EXPECT_EQ(game.Money(), MapGame::kMoney + 1000);
    // The game was already paused when the advert opened, so closing the advert must bring back
    // the stopped time and not normal speed.
    EXPECT_EQ(Time::Scale(), 0);
    game.PressKey(Key::Escape);
    game.Frames(2);
    EXPECT_FALSE(PauseScreen::IsShown());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(FreePlay, PhotoModeOrbitsAFrozenWorldAndKeepsItsSettings) {
    MapGame game;
    game.StartFreePlay();
    game.StartDriving();
    game.Press("Photo");
    game.Frames(2);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(game.CanPress("Gas"));
    // The reference is kept past the closing of photo mode, so the same camera can be examined
    // when it is opened again.
    const Ref<Camera> camera = PhotoModeCamera::Instance->cam();
    ASSERT_EQ(Camera::Main(), camera);

    game.Screenshot("photo");
    game.Drag({300, 700}, {500, 10});
    // World time is frozen here, so the camera has to turn without it. The frames give the drag
    // time to reach the limit of 70 degrees.
    game.Frames(90);
    EXPECT_NEAR(camera->Object().EulerAngles().x, 70, 0.5f) << "the pitch stops there";
    game.Press("Effects");
    game.Press("Filter");
    game.Press("Vignette");
    game.Screenshot("photo-effects");
    const std::shared_ptr<Texture> filter = camera->grading.lookup;
    game.Press("Close");
    EXPECT_EQ(game.State(), GameplayState::FreePlay);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_NE(Camera::Main(), camera);

    game.Press("Photo");
    EXPECT_EQ(camera->grading.lookup, filter);
    // Shows that pressing Filter really moved on from the plain one. Otherwise the comparison
    // above would also hold if nothing had been kept.
    EXPECT_NE(filter->resourcePath, "Filters/Plain");

    PhotoMode& photo = *World::FindFirst<PhotoMode>();
    // With no filters to choose from, applying the settings must clear the lookup instead of
    // indexing into the empty list.
    photo.lutTextures.clear();
    photo.ApplyToCam(true);
    EXPECT_FALSE(camera->grading.lookup);
}

TEST(FreePlay, TheSunFadesAndThePaintMirrorsTheConcreteInATunnel) {
    for (const char* scene : {"Harbourside", "Highpass"}) {
        SCOPED_TRACE(scene);
        MapGame game;
        game.StartFreePlay(scene);
        game.StartDriving();
        const Light& sun = *SunController::Instance->light;
        // Daylight, home and sky are copies from before the tunnel, while sun and paint are
        // references that show the current state.
        const float daylight = sun.intensity;
        const Vec3 home = game.Car().Position();
        const std::shared_ptr<Texture> sky = CarReflectionInfo::Instance->probe;
        ASSERT_TRUE(sky);
        EXPECT_EQ(sky->resourcePath, Format("Maps/{}/Reflection", scene));
        const PropertyBlock& paint = game.Car().carBody()->paintableParts[0].renderer->properties;
        EXPECT_EQ(paint.GetTexture("_EnvCubemap"), sky);
        game.PutCar(game.Tagged(CustomReflectionZone::kTag).Position());
        // The light fades over time, so the game runs on for a while after each move before the
        // sun is measured.
        game.Run(2);
        EXPECT_LT(sun.intensity, daylight / 20);
        EXPECT_NE(paint.GetTexture("_EnvCubemap"), sky);
        game.PutCar(home);
        game.Run(3);
        EXPECT_NEAR(sun.intensity, daylight, 0.01f);
        EXPECT_EQ(paint.GetTexture("_EnvCubemap"), sky);
    }
}

TEST(FreePlay, NoticesShowOneAfterAnother) {
    MapGame game;
    game.StartFreePlay();
    Gameplay_UI::Instance->ShowNotification("First");
    Gameplay_UI::Instance->ShowNotification("Second");
    // First is still up at 2.5 s, Second has replaced it at 4.5 s, and by 8.5 s that one has gone
    // too.
    game.Run(2.5f);
    EXPECT_TRUE(game.Shows("First"));
    game.Run(2);
    EXPECT_TRUE(game.Shows("Second"));
    game.Run(4);
    EXPECT_FALSE(game.Shows("Second"));

    game.PressKey(Key::Z);
    game.Frames(2);
    // The key brings up a notice in the development build alone, so the expected result depends on
    // the build.
    EXPECT_EQ(Gameplay_UI::Instance->notification->canvasGroup->alpha > 0, kDevelopmentBuild) << "the test notice";
}

class HudLayout : public testing::TestWithParam<int> {};

TEST_P(HudLayout, NoControlCoversAnotherOrLeavesTheScreen) {
    MapGame game({GetParam(), 720});
    game.StartFreePlay();
    game.StartDriving();
    // The place in this list is the stored ControlsType, so the order must match the numbers of
    // the control types. Each pair names a button that the layout must offer and its brake.
    const std::pair<std::string_view, std::string_view> layouts[] = {
        {"Left", "Brake"}, {"Gas", "Brake"}, {"Gas", "BrakeLeft"}};
    for (int type = 0; const auto& [control, brake] : layouts) {
        SaveManager::SetInt("ControlsType", type);
        SettingsController::OnSettingsChanged();
        game.Frames(2);
        game.Screenshot(Format("hud-{}-{}", GetParam(), type));
        EXPECT_TRUE(game.CanPress(control) && game.CanPress(brake)) << type;
        // Left belongs to the first layout alone. The increment here moves on to the next type, so
        // anything that needs the current number has to stand above this line.
        EXPECT_EQ(game.CanPress("Left"), type++ == 0);

        std::vector<WidgetInfo> controls = Ui::VisibleWidgets();
        // What cannot be pressed may lie under a control. Swipe is left out of both the screen
        // check and the overlap check.
        std::erase_if(controls, [](const WidgetInfo& it) { return !it.pressable || it.path.ends_with("Swipe"); });
        for (const WidgetInfo& a : controls) {
            EXPECT_TRUE(a.rect.x >= 0 && a.rect.y >= 0 && a.rect.Max().x <= GetParam() && a.rect.Max().y <= 720)
                << a.path;
            for (const WidgetInfo& b : controls) {
                // The size of the common area: spans 0 to 100 and 80 to 150 share 20, while 0 to
                // 100 and 100 to 150 share 0. Controls overlap only if both sides are positive, so
                // touching edges are allowed.
                const Vec2 shared = glm::min(a.rect.Max(), b.rect.Max()) - glm::max(a.rect.Min(), b.rect.Min());
                EXPECT_TRUE(&a == &b || shared.x <= 0 || shared.y <= 0) << a.path << " and " << b.path;
            }
        }
    }
}

// At a height of 720 these widths give the shapes 4:3, 16:9 and 21:9.
INSTANTIATE_TEST_SUITE_P(ScreenWidths, HudLayout, testing::Values(960, 1280, 1680));

}  // namespace

}  // namespace ct
