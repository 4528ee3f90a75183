/*
 * Changes settings through the buttons or the stored values and checks what they do to sound,
 * picture quality, controls, traffic and camera. The tests share the static SettingsController,
 * which reports changes through OnSettingsChanged, and the global Graphics and Audio state that
 * they read back. Choices must work at once in a running scene, and stored ones once the menu has
 * loaded.
 */
#include "game/foundation/AudioListenerManager.h"
#include "game/foundation/SaveManager.h"
#include "game/gameplay/GameplayCamera.h"
#include "game/gameplay/Gameplay_UI.h"
#include "game/menu/SettingsController.h"
#include "game/world/TrafficManager.h"
#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "support/MapGame.h"

namespace ct {
namespace {

TEST(Settings, TakeEffectAtOnceAndAMapRefusesANewName) {
    TestGame game;
    SceneObject::Create("Ears").Add<AudioListenerManager>();
    int changes = 0;
    SettingsController::OnSettingsChanged.Subscribe(Referent::Process(), [&] { ++changes; });
    SettingsController::ShowUp(SettingsScreenState::Home);
    game.Frames();
    EXPECT_EQ(Audio::MasterVolume(), 1);
    // Each press picks one choice by its place in the row and raises the change event once, so the
    // six presses give the six changes counted below.
    for (const char* choice : {"Sound/0", "Antialiasing/2", "Resolution/0", "Shadows/2", "Textures/0", "Units/1"})
        game.Press(choice);
    // Held by reference, and read after the last press so that it shows all the choices together.
    const Quality& quality = Graphics::CurrentQuality();
    EXPECT_EQ(Audio::MasterVolume(), 0);
    EXPECT_EQ(quality.samples, 8);
    EXPECT_EQ(quality.resolutionScale, 0.7f);
    EXPECT_FALSE(quality.smoothScaling);
    EXPECT_GT(quality.shadowMapSize, 0);
    // The lowest texture choice gives the highest limit, because the limit counts the largest mip
    // levels left out.
    EXPECT_EQ(quality.textureMipLimit, 2);
    EXPECT_EQ(SettingsController::SpeedUnits(), SpeedUnits::MPH);
    EXPECT_EQ(changes, 6);

    // Any scene without the menu counts as a map.
    const std::string name = SaveManager::PlayerName();
    // The region is locked outside the menu in the same way as the name, here by disabling its
    // button.
    EXPECT_FALSE(SettingsController::Instance->changeRegionButton->interactable);
    SettingsController::Instance->nicknameField->SetText("Somebody");
    game.Press("Save");
    EXPECT_TRUE(game.Shows("only in the menu"));
    EXPECT_EQ(SaveManager::PlayerName(), name);
}

TEST(Settings, TheStoredOnesTakeEffectWhenTheGameStarts) {
    TestGame game;
    // The values go into the store before the scene is loaded, and no setting is pressed, so
    // whatever changes below comes from reading them at the start.
    for (const auto& [key, value] :
         {std::pair{"MusicEnabled", 0}, {"AA", 2}, {"Resolution", 2}, {"ShadowsQuality", 1}, {"TexturesQuality", 0}})
        SaveManager::SetInt(key, value);
    game.LoadScene("Menu");
    game.Run(0.5f);
    const Quality& quality = Graphics::CurrentQuality();
    EXPECT_EQ(quality.samples, 8);
    EXPECT_EQ(quality.resolutionScale, 1.5f);
    EXPECT_GT(quality.shadowMapSize, 0);
    EXPECT_EQ(quality.textureMipLimit, 2);
    EXPECT_EQ(Audio::MasterVolume(), 0);
}

TEST(Settings, ControlsTrafficAndViewDistanceChangeTheRunningMap) {
    MapGame game;
    game.StartFreePlay();
    game.StartDriving();
    const HudCarControls& controls = Gameplay_UI::Instance->carUi;
    const Camera& camera = *GameplayCamera::Instance->cam();
    const TrafficManager& traffic = *TrafficManager::Instance;
    // These two are copies taken before the change, while camera and traffic are references, so
    // the checks at the end compare old values with live ones.
    const float farClip = camera.farClip, spawnInterval = traffic.ProcessInterval();
    EXPECT_TRUE(controls.arrowSteerControls->ActiveInHierarchy());

    // The order matters: Pause opens the way to Settings, and the choices can be pressed once that
    // screen is up. Two frames after each press let the screen and the map follow.
    for (const char* button : {"Pause", "Settings", "Controls/1", "Traffic/0", "ViewDistance/0"}) {
        game.Press(button);
        game.Frames(2);
    }
    EXPECT_TRUE(controls.steeringWheelSteerControls->ActiveSelf());
    // ActiveSelf asks for the control's own switch, so the answer does not depend on whether its
    // parents are hidden behind the settings screen.
    EXPECT_FALSE(controls.arrowSteerControls->ActiveSelf());
    EXPECT_GT(traffic.ProcessInterval(), spawnInterval);
    EXPECT_LT(camera.farClip, farClip);
    EXPECT_LT(Graphics::CurrentQuality().detailScale, 1);
    EXPECT_LT(Graphics::CurrentQuality().drawDistanceScale, 1);
}

}  // namespace
}  // namespace ct
