#include "game/foundation/AudioListenerManager.h"
#include "game/foundation/SaveManager.h"
#include "game/menu/SettingsController.h"
#include "platform/audio/Audio.h"
#include "platform/render/Graphics.h"
#include "support/TestGame.h"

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
    for (const char* choice : {"Sound/0", "Antialiasing/2", "Resolution/0", "Shadows/2", "Textures/0", "Units/1"})
        game.Press(choice);
    const Quality& quality = Graphics::CurrentQuality();
    EXPECT_EQ(Audio::MasterVolume(), 0);
    EXPECT_EQ(quality.samples, 8);
    EXPECT_EQ(quality.resolutionScale, 0.7f);
    EXPECT_GT(quality.shadowMapSize, 0);
    EXPECT_EQ(quality.textureMipLimit, 2);
    EXPECT_EQ(SettingsController::SpeedUnits(), SpeedUnits::MPH);
    EXPECT_EQ(changes, 6);

    // Any scene without the menu counts as a map.
    const std::string name = SaveManager::PlayerName();
    EXPECT_FALSE(SettingsController::Instance->changeRegionButton->interactable);
    SettingsController::Instance->nicknameField->SetText("Somebody");
    game.Press("Save");
    EXPECT_TRUE(game.Shows("only in the menu"));
    EXPECT_EQ(SaveManager::PlayerName(), name);
}

}  // namespace
}  // namespace ct
